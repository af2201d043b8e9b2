// servoctl set: settings given on the command line, each written, saved and
// read back; to one servo, or to several at once.

#include "cli/bus_servos.h"
#include "cli/commands.h"
#include "cli/servo_line.h"
#include "cli/servoctl_text.h"
#include "cli/settings_lines.h"
#include "cli/settings_writer.h"
#include "cli/terminal.h"
#include "config/bus_writer.h"

#include <QCoreApplication>

namespace {

// Listens first to learn which servos are there, writes to the chosen ones, ends the link and only
// then reports, so the results include what finish() still completes.
ExitCode set_on_bus(const Invocation &invocation, Terminal &terminal)
{
    ServoLine line(invocation, terminal);
    ExitCode code = line.listen();
    std::optional<QList<std::uint16_t>> chosen;
    if (code == ExitCode::Ok)
        chosen = chosen_servos(invocation, line.session(), terminal, code);
    // Empty if listening failed or no servos could be chosen; code tells which, and the line is
    // still finished.
    if (!chosen)
        return first_failure(code, line.finish());

    BusWriter writer(line.session());
    writer.start(*chosen, QString(), invocation.settings);
    // The first function ends the wait by returning a code, the second words the progress. Both
    // hold writer by reference, so it has to outlive the wait.
    code = line.wait(
        [&writer]() -> std::optional<ExitCode> {
            if (writer.finished())
                return ExitCode::Ok;
            return std::nullopt;
        },
        [&writer] {
            // Sums over all servos: three servos with 2 settings each, of which 2 and 1 and 0 are
            // done, read "3 of 6".
            int done = 0;
            int all = 0;
            for (const BusWriter::Target &target : writer.targets()) {
                done += int(target.report.done.size());
                all += target.report.total;
            }
            const int servos = int(writer.targets().size());
            return (servos == 1 ? QCoreApplication::translate(
                        "servoctl", "Writing the settings given to 1 servo: %1 of %2 written…")
                                : QCoreApplication::translate("servoctl",
                                    "Writing the settings given to %n servos: %1 of %2 written…",
                                    nullptr, servos))
                .arg(QString::number(done), QString::number(all));
        });
    // Stopped early, the link ends what is in flight: a write that left is
    // followed by its save.
    code = first_failure(code, line.finish());

    QList<std::uint8_t> items;
    for (const auto &[item, value] : invocation.settings)
        items << item;
    QList<HeldRow> rows;
    bool all_confirmed = true;
    int confirmed_servos = 0;
    for (const BusWriter::Target &target : writer.targets()) {
        HeldRow row{target.app_id, {}, {}};
        // Several servos can answer to one ID, so the row collects every slot: 1 and 4 are shown
        // as "1,4".
        for (const ServoSession::HeardServo &servo : line.session().servos_heard())
            if (servo.app_id == target.app_id)
                row.slots_answering << servo.slot;
        // Fewer reports than settings means the series stopped: 2 of 3 is not confirmed, even if
        // both were.
        bool confirmed = target.report.done.size() == target.report.total;
        for (const ServoSession::WriteReport &write : target.report.done) {
            // Other outcomes add no value to the row, and held_table() shows "-" for a setting
            // without one.
            if (write.outcome == ServoSession::Outcome::Confirmed
                || write.outcome == ServoSession::Outcome::HeldOtherwise)
                row.values.insert(write.item, write.held);
            confirmed = confirmed && write.outcome == ServoSession::Outcome::Confirmed;
        }
        rows << row;
        if (confirmed) {
            ++confirmed_servos;
        } else {
            terminal.problem(ServoctlText::servo_report(
                target.app_id, ServoctlText::written(target.report, ServoctlText::Writes::Set)));
            all_confirmed = false;
        }
    }
    if (confirmed_servos > 0)
        terminal.note(
            QCoreApplication::translate(
                "servoctl", "Set, saved and confirmed by their read-backs on %1 of %2 servos.")
                .arg(QString::number(confirmed_servos), QString::number(writer.targets().size())));
    // Printed even when some servos failed, so the user sees what each one holds.
    for (const QString &line_text : held_table(rows, items))
        terminal.result(line_text);
    // NotHeld covers a run that ended normally but left a servo unconfirmed.
    return first_failure(code, all_confirmed ? ExitCode::Ok : ExitCode::NotHeld);
}

} // namespace

// Each step runs only while code is still Ok, and every way out after the line exists passes
// through finish().
ExitCode set_settings(const Invocation &invocation, Terminal &terminal)
{
    if (invocation.whole_bus())
        return set_on_bus(invocation, terminal);
    ServoLine line(invocation, terminal);
    ExitCode code = line.reach_servo_to_write();
    // Checked before the write because servos sharing an ID would all take it.
    if (code == ExitCode::Ok)
        if (const QList<int> shared = line.slots_sharing_id(); !shared.isEmpty()) {
            terminal.problem(
                ServoctlText::shared_id_write_refused(line.session().attached_app_id(), shared));
            code = ExitCode::Usage;
        }
    if (code == ExitCode::Ok)
        code = write_in_turn(
            line, terminal, QString(), invocation.settings, ServoctlText::Writes::Set);
    return first_failure(code, line.finish());
}
