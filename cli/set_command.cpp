// servoctl set: settings given on the command line, each written, saved and
// read back; to one servo, or to several at once.

#include "cli/bus_servos.h"
#include "cli/commands.h"
#include "cli/servo_line.h"
#include "cli/settings_lines.h"
#include "cli/settings_writer.h"
#include "cli/terminal.h"
#include "config/bus_writer.h"
#include "config/status_text.h"

namespace {

ExitCode set_on_bus(const Invocation &invocation, Terminal &terminal)
{
    ServoLine line(invocation, terminal);
    ExitCode code = line.listen();
    std::optional<QList<std::uint16_t>> chosen;
    if (code == ExitCode::Ok)
        chosen = chosen_servos(invocation, line.session(), terminal, code);
    if (!chosen)
        return first_failure(code, line.finish());

    BusWriter writer(line.session());
    writer.start(*chosen, QStringLiteral("the settings given"), invocation.settings);
    code = line.wait(
        [&writer]() -> std::optional<ExitCode> {
            if (writer.finished())
                return ExitCode::Ok;
            return std::nullopt;
        },
        [&writer] {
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

    QList<std::uint8_t> items;
    for (const auto &[item, value] : invocation.settings)
        items << item;
    QList<HeldRow> rows;
    bool all_confirmed = true;
    int confirmed_servos = 0;
    for (const BusWriter::Target &target : writer.targets()) {
        HeldRow row{target.app_id, {}, {}};
        for (const ServoSession::HeardServo &servo : line.session().servos_heard())
            if (servo.app_id == target.app_id)
                row.slots_answering << servo.slot;
        bool confirmed = target.report.done.size() == target.report.total;
        for (const ServoSession::WriteReport &write : target.report.done) {
            if (write.outcome == ServoSession::Outcome::Confirmed
                || write.outcome == ServoSession::Outcome::HeldOtherwise)
                row.values.insert(write.item, write.held);
            confirmed = confirmed && write.outcome == ServoSession::Outcome::Confirmed;
        }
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
    for (const QString &line_text : held_table(rows, items))
        terminal.result(line_text);
    return first_failure(code, all_confirmed ? ExitCode::Ok : ExitCode::NotHeld);
}

} // namespace

ExitCode set_settings(const Invocation &invocation, Terminal &terminal)
{
    if (invocation.whole_bus())
        return set_on_bus(invocation, terminal);
    ServoLine line(invocation, terminal);
    ExitCode code = line.reach_servo_to_write();
    if (code == ExitCode::Ok)
        if (const QList<int> shared = line.slots_sharing_id(); !shared.isEmpty()) {
            terminal.problem(shared_id_refusal(line.session().attached_app_id(), shared));
            code = ExitCode::Usage;
        }
    if (code == ExitCode::Ok)
        code = write_in_turn(
            line, terminal, QStringLiteral("the settings given"), invocation.settings, true);
    return first_failure(code, line.finish());
}
