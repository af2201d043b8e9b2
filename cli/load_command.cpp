// servoctl load: a settings file checked whole, compared with the servo, and
// only the settings that differ written, after asking on a terminal.

#include "cli/commands.h"
#include "cli/interruption.h"
#include "cli/servo_line.h"
#include "cli/settings_lines.h"
#include "cli/settings_writer.h"
#include "cli/terminal.h"
#include "config/status_text.h"
#include "link/echoed_text.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// Anything but "y" or "yes" in either case counts as no, so a bare Enter, an empty answer,
// declines as the [y/N] of the question promises.
bool is_yes(const QString &answer)
{
    const QString word = answer.toLower();
    return word == QLatin1String("y") || word == QLatin1String("yes");
}

} // namespace

ExitCode load_settings(const Invocation &invocation, Terminal &terminal)
{
    const QString name = QFileInfo(invocation.file).fileName();
    // Settled before the file is read or the port opened, so a script that forgot --yes fails the
    // same way whether or not a servo is there.
    if (!invocation.yes && !invocation.dry_run && !Terminal::input_is_terminal()) {
        terminal.problem(QStringLiteral("Not loaded: standard input is not a terminal, so "
                                        "nobody can be asked. Add --yes to write, or --dry-run "
                                        "to compare only. Nothing was written. "
                                        "Try 'servoctl load --help'."));
        return ExitCode::Usage;
    }
    QString error;
    // The file is judged while the link does not exist yet: a refused file leaves the port
    // unopened.
    const std::optional<ServoSettings> settings = ServoSettings::load(invocation.file, error);
    if (!settings) {
        terminal.problem(
            QStringLiteral("Not loaded: %1: %2. Nothing was written.").arg(echoed(name), error));
        return ExitCode::FileRefused;
    }

    // From here on each return goes through line.finish(), so that a port lost while closing still
    // reaches the exit code.
    ServoLine line(invocation, terminal);
    ServoSession &session = line.session();
    ExitCode code = line.reach_servo();
    if (code != ExitCode::Ok)
        return first_failure(code, line.finish());

    // The values as read are the baseline of the comparison. With p1 held at 120 and 150 in the
    // file, the loop prints "p1  120 -> 150" and queues the pair p1, 150; equal settings are never
    // queued.
    const QMap<std::uint8_t, int> held = session.values();
    QList<std::pair<std::uint8_t, int>> writes;
    for (std::uint8_t item : settings->differing_from(held)) {
        writes.append({item, settings->values.value(item)});
        terminal.result(change_line(item, held.value(item), settings->values.value(item)));
    }
    if (writes.isEmpty()) {
        terminal.note(
            QStringLiteral("%1 holds what the servo holds: nothing to write.").arg(echoed(name)));
        return line.finish();
    }
    // As diff says it: 1, something would be written.
    if (invocation.dry_run) {
        terminal.note(QStringLiteral("Dry run: nothing was written."));
        // The order of the arguments matters: a lost port gives 3, and only a good finish lets the
        // 1 for differing settings through.
        return first_failure(line.finish(), ExitCode::Differs);
    }

    if (!invocation.yes) {
        // Remembers which attachment the differences were worked out for. The question can wait
        // for minutes, and the check after it compares this number to make sure the answer is
        // applied to that same attachment.
        const quint64 compared = session.attachment();
        const std::optional<QString> answer = terminal.ask(
            QStringLiteral("Write %1 to %2 and save %3? [y/N] ")
                .arg(writes.size() == 1 ? QStringLiteral("this setting")
                                        : QStringLiteral("these %1 settings").arg(writes.size()),
                    line.servo_name(),
                    writes.size() == 1 ? QStringLiteral("it") : QStringLiteral("them")));
        // Looked at before the answer, because a signal ends the blocking read without a yes:
        // tested the other way round, Ctrl+C would exit with 1 for declined instead of 130.
        if (interruption::requested()) {
            terminal.problem(QStringLiteral("Interrupted. Nothing was written."));
            return first_failure(ExitCode::Interrupted, line.finish());
        }
        if (!answer || !is_yes(*answer)) {
            terminal.problem(QStringLiteral("Nothing was written."));
            return first_failure(ExitCode::Declined, line.finish());
        }
        // What the link reported while the question waited.
        QCoreApplication::processEvents();
        if (const ServoSession::LinkState state = session.link_state();
            state == ServoSession::LinkState::Lost) {
            terminal.problem(
                status_text::standing(session) + QStringLiteral(" Nothing was written."));
            return first_failure(ExitCode::Port, line.finish());
        }
        // The differences hold only for the servo they were compared with, so a changed attachment
        // or values that are no longer all read stop the load before the first write.
        if (session.attachment() != compared || !session.all_values_read()) {
            terminal.problem(QStringLiteral("The servo stopped answering or another took its "
                                            "place while you were asked. Nothing was written."));
            return first_failure(ExitCode::NoServo, line.finish());
        }
    }
    // Only the differing settings are passed on. A failure in writing outranks one in closing the
    // port.
    code = write_in_turn(line, terminal, name, writes, false);
    return first_failure(code, line.finish());
}
