// servoctl set: settings given on the command line, each written, saved and
// read back; to one servo, or to several at once.

#include "cli/commands.h"
#include "cli/servo_line.h"
#include "cli/settings_lines.h"
#include "cli/settings_writer.h"
#include "cli/terminal.h"
#include "config/bus_writer.h"
#include "config/status_text.h"
#include "link/echoed_text.h"

namespace {

/// The servos --all or --ids names among those heard, each ID once; nothing,
/// with the problem reported, when one asked for is not there or shares its
/// ID with another slot and the whole bus was not asked for.
std::optional<QList<std::uint16_t>> chosen_servos(
    const Invocation &invocation, const ServoSession &session, Terminal &terminal, ExitCode &code)
{
    // Silent slots are left out and an ID is listed once, so 258 answering in slots 1 and 4 gives
    // a single entry here. The slots behind a shared ID are looked up separately further down.
    QList<std::uint16_t> heard;
    for (const ServoSession::HeardServo &servo : session.servos_heard())
        if (!servo.silent && !heard.contains(servo.app_id))
            heard << servo.app_id;
    // With --all, whatever answered is the choice: no ID can be missing and shared IDs pass, so an
    // empty list is the one failure.
    if (invocation.all_servos) {
        if (heard.isEmpty()) {
            terminal.problem(QStringLiteral("No servo answered on %1. Check the servos' power "
                                            "and wiring.")
                                 .arg(echoed(session.port_name())));
            code = ExitCode::NoServo;
            return std::nullopt;
        }
        return heard;
    }
    // The missing IDs are gathered before anything is reported, so one message names them all. A
    // single missing ID refuses the whole request, even for the servos that did answer, so the bus
    // is not left half changed.
    QList<std::uint16_t> missing;
    for (std::uint16_t app_id : invocation.app_ids)
        if (!heard.contains(app_id))
            missing << app_id;
    if (!missing.isEmpty()) {
        terminal.problem(status_text::ids_not_answering(missing, session.port_name())
            + QStringLiteral(": nothing was written."));
        code = ExitCode::NoServo;
        return std::nullopt;
    }
    // A write to a shared ID reaches every slot that answers to it: only
    // when the whole bus is asked for is that what the user meant.
    const QMap<std::uint16_t, QList<int>> shared = session.shared_ids();
    for (std::uint16_t app_id : invocation.app_ids)
        if (shared.contains(app_id)) {
            terminal.problem(QStringLiteral("%1 Nothing was written; give --all to write to "
                                            "every servo on the line, those that share an ID "
                                            "included.")
                                 .arg(status_text::id_clash(app_id, shared.value(app_id))));
            code = ExitCode::Usage;
            return std::nullopt;
        }
    return invocation.app_ids;
}

// Listens first, because the targets are picked from the servos that answered, then lets a
// BusWriter do the writing while wait() runs the event loop. From here on every return passes
// through line.finish(), which is called as an argument and so stops the link even when code
// already holds a failure.
ExitCode set_on_bus(const Invocation &invocation, Terminal &terminal)
{
    ServoLine line(invocation, terminal);
    ExitCode code = line.listen();
    std::optional<QList<std::uint16_t>> chosen;
    // chosen stays empty both when listening failed and when chosen_servos() refused. In either
    // case code already holds the reason, so the one exit below serves both.
    if (code == ExitCode::Ok)
        chosen = chosen_servos(invocation, line.session(), terminal, code);
    if (!chosen)
        return first_failure(code, line.finish());

    // Declared after line, the writer is destroyed before the session it was given.
    BusWriter writer(line.session());
    writer.start(*chosen, QStringLiteral("the settings given"), invocation.settings);
    code = line.wait(
        [&writer]() -> std::optional<ExitCode> {
            // Ok here means that the writer came to its end, not that the values were taken. How
            // each write ended is judged from the reports below.
            if (writer.finished())
                return ExitCode::Ok;
            return std::nullopt;
        },
        [&writer] {
            // An entry in done may have any outcome, so this counts writes that ended. Two targets
            // with a total of 3 each and 4 entries between them read "4 of 6 written".
            int done = 0;
            int all = 0;
            for (const BusWriter::Target &target : writer.targets()) {
                done += int(target.report.done.size());
                all += target.report.total;
            }
            return QStringLiteral("Writing the settings given to %1 servos: %2 of %3 written…")
                .arg(writer.targets().size())
                .arg(done)
                .arg(all);
        });
    // Stopped early, the link ends what is in flight: a write that left is
    // followed by its save.
    code = first_failure(code, line.finish());

    // The reports are read only after finish(), so they include what stopping the link brought to
    // an end. The table is printed after an interrupted wait too, showing how far each servo got.
    QList<QStringList> rows{{QStringLiteral("id"), QStringLiteral("slot")}};
    for (const auto &[item, value] : invocation.settings)
        rows.first() << ServoSettings::key(item);
    bool all_confirmed = true;
    int confirmed_servos = 0;
    for (const BusWriter::Target &target : writer.targets()) {
        // A shared ID is one target but sits in several slots, which are joined into one cell such
        // as "1,4". Slots that have fallen silent since are listed as well.
        QStringList slot_numbers;
        for (const ServoSession::HeardServo &servo : line.session().servos_heard())
            if (servo.app_id == target.app_id)
                slot_numbers << QString::number(servo.slot);
        QStringList row{QString::number(target.app_id), slot_numbers.join(QLatin1Char(','))};
        // Starts false when some writes never ended: 2 entries out of a total of 3 are not enough,
        // even if both were confirmed. The loop after the cells then requires each entry to be
        // Confirmed.
        bool confirmed = target.report.done.size() == target.report.total;
        for (const auto &[item, value] : invocation.settings) {
            // The cell shows what the read-back found, not what was asked for. A write that ended
            // HeldOtherwise therefore shows the value the servo kept, though it counts against the
            // servo below; the dash stays where there was no read-back.
            QString cell = QStringLiteral("-");
            for (const ServoSession::WriteReport &write : target.report.done)
                if (write.item == item
                    && (write.outcome == ServoSession::Outcome::Confirmed
                        || write.outcome == ServoSession::Outcome::HeldOtherwise))
                    cell = value_word(item, write.held);
            row << cell;
        }
        for (const ServoSession::WriteReport &write : target.report.done)
            confirmed = confirmed && write.outcome == ServoSession::Outcome::Confirmed;
        rows << row;
        if (confirmed) {
            ++confirmed_servos;
        } else {
            terminal.problem(QStringLiteral("Servo ID %1: %2")
                                 .arg(QString::number(target.app_id),
                                     status_text::load_finished(target.report)));
            all_confirmed = false;
        }
    }
    if (confirmed_servos > 0)
        terminal.note(QStringLiteral("Written, saved and confirmed by their read-backs on %1 of "
                                     "%2 servos.")
                          .arg(confirmed_servos)
                          .arg(writer.targets().size()));
    // Column widths depend on all the rows, so nothing of the table can be printed until the last
    // target has been gone through.
    for (const QString &line_text : aligned(rows))
        terminal.result(line_text);
    return first_failure(code, all_confirmed ? ExitCode::Ok : ExitCode::NotHeld);
}

} // namespace

// One servo is attached and written through the session's own load; several go through
// set_on_bus() instead. write_in_turn() may already have called finish() when its load did not end
// during the wait, so the call here can be the second on the same line.
ExitCode set_settings(const Invocation &invocation, Terminal &terminal)
{
    if (invocation.whole_bus())
        return set_on_bus(invocation, terminal);
    ServoLine line(invocation, terminal);
    ExitCode code = line.reach_servo();
    if (code == ExitCode::Ok)
        code = write_in_turn(
            line, terminal, QStringLiteral("the settings given"), invocation.settings, true);
    return first_failure(code, line.finish());
}
