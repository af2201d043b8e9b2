// servoctl load: a settings file checked whole, compared with the servo, and
// only the settings that differ written, after asking on a terminal; with
// --all or --ids, into many servos at once.

#include "cli/bus_load.h"
#include "cli/bus_servos.h"
#include "cli/commands.h"
#include "cli/load_question.h"
#include "cli/servo_line.h"
#include "cli/servoctl_text.h"
#include "cli/settings_lines.h"
#include "cli/settings_writer.h"
#include "cli/terminal.h"
#include "config/bus_settings.h"
#include "link/echoed_text.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// Takes one servo from reading to writing: reach it, refuse a shared ID, compare, ask, check that
// it is still the same servo, then write. Every way out calls line.finish() and merges its result
// into the exit code, and a new early return has to do the same.
ExitCode load_into_servo(
    const Invocation &invocation, Terminal &terminal, const ServoSettings &settings)
{
    const QString name = QFileInfo(invocation.file).fileName();
    ServoLine line(invocation, terminal);
    ServoSession &session = line.session();
    ExitCode code = line.reach_servo_to_write();
    // Both arguments are evaluated before first_failure runs, so the line is finished even when
    // code is already a failure; that earlier failure is the one returned.
    if (code != ExitCode::Ok)
        return first_failure(code, line.finish());
    // This comes before the comparison and the question, because the values read describe one slot
    // while a write to the ID would reach all the slots that share it.
    if (const QList<int> shared = line.slots_sharing_id(); !shared.isEmpty()) {
        terminal.problem(ServoctlText::shared_id_write_refused(session.attached_app_id(), shared));
        return first_failure(ExitCode::Usage, line.finish());
    }

    // A copy, so the differences printed and the writes queued come from one set of values even if
    // the session's values change later.
    const QMap<std::uint8_t, int> held = session.values();
    QList<std::pair<std::uint8_t, int>> writes;
    // If the servo holds 120 for an item and the file says 150, {item, 150} is queued and the
    // change from 120 to 150 is printed. An item with equal values is neither printed nor written.
    for (std::uint8_t item : settings.differing_from(held)) {
        writes.append({item, settings.values.value(item)});
        terminal.result(change_line(item, held.value(item), settings.values.value(item)));
    }
    // Tested before dry_run, so a dry run that finds no difference ends with the result of
    // finish(), 0 when that is Ok, and not with 1.
    if (writes.isEmpty()) {
        terminal.note(ServoctlText::nothing_to_load(name));
        return line.finish();
    }
    // As diff says it: 1, something would be written.
    if (invocation.dry_run) {
        terminal.note(ServoctlText::dry_run());
        // Here finish() comes first: a lost port gives 3, and only a clean finish gives 1. With
        // the arguments the other way round, Differs would hide every failure.
        return first_failure(line.finish(), ExitCode::Differs);
    }

    if (!invocation.yes) {
        // Remembered before the question, since the servo can drop out or be replaced while the
        // user thinks. The comparison after the answer shows whether the values just printed still
        // belong to the servo attached.
        const quint64 compared = session.attachment();
        const QString id = QString::number(session.attached_app_id());
        const QString slot = QString::number(session.attached_slot());
        // An empty result means go on; a value is the exit code to end with.
        const std::optional<ExitCode> end = ask_before_loading(terminal,
            writes.size() == 1
                ? QCoreApplication::translate(
                    "servoctl", "Write this setting to servo ID %1 in slot %2 and save it? [y/N] ")
                      .arg(id, slot)
                : QCoreApplication::translate("servoctl",
                    "Write these %n settings to servo ID %1 in slot %2 and save them? [y/N] ",
                    nullptr, int(writes.size()))
                      .arg(id, slot));
        if (end)
            return first_failure(*end, line.finish());
        // What the link reported while the question waited.
        QCoreApplication::processEvents();
        // The lost link is tested before the servo, so that a failed port is reported as such and
        // exits with 3 instead of being put down to a servo that stopped answering. The failure is
        // dereferenced only in this state.
        if (const ServoSession::LinkState state = session.link_state();
            state == ServoSession::LinkState::Lost) {
            terminal.problem(ServoctlText::then(
                ServoctlText::standing(session), ServoctlText::nothing_written()));
            return first_failure(port_exit_code(*session.link_failure()), line.finish());
        }
        // Both conditions matter: a changed attachment means the differences were worked out
        // against another attachment, and missing values mean there is nothing complete to rely
        // on.
        if (session.attachment() != compared || !session.all_values_read()) {
            terminal.problem(QCoreApplication::translate("servoctl",
                "The servo stopped answering or another took its place while you were asked. "
                "Nothing was written."));
            return first_failure(ExitCode::NoServo, line.finish());
        }
    }
    // Reached directly with --yes, otherwise only after the question and the two checks that
    // follow it. The writes go in the order in which they were printed.
    code = write_in_turn(line, terminal, name, writes, ServoctlText::Writes::Load);
    return first_failure(code, line.finish());
}

} // namespace

// Settles everything that needs no servo first: whether the load may go ahead unasked, whether the
// file is accepted, and whether its kind fits the options. Only then does it hand over to the bus
// or the single-servo path, so a refusal here happens before this function has a line opened.
ExitCode load_settings(const Invocation &invocation, Terminal &terminal)
{
    const QString name = QFileInfo(invocation.file).fileName();
    if (const std::optional<ExitCode> refused = refuse_unasked_load(invocation, terminal))
        return *refused;
    QString error;
    const std::optional<bus_settings::LoadedFile> file
        = bus_settings::load_any(invocation.file, error);
    if (!file) {
        terminal.problem(ServoctlText::file_refused(name, error));
        return ExitCode::FileRefused;
    }
    // Tested before bus_file because the bus path takes both kinds of file: a plain settings file
    // for each servo chosen, or a bus file with settings by ID.
    if (invocation.whole_bus())
        return load_on_bus(invocation, terminal, *file);
    if (file->bus_file) {
        terminal.problem(QCoreApplication::translate("servoctl",
            "Not loaded: %1 holds the settings of several servos, each under its ID: give --all "
            "or --ids to load it. Nothing was written.")
                             .arg(echoed(name)));
        // Usage (2) and not FileRefused (6): the file itself was read and accepted, and it is the
        // options that do not suit it.
        return ExitCode::Usage;
    }
    // Only a plain settings file gets this far, so its settings are the first entry; first() needs
    // the list not to be empty.
    return load_into_servo(invocation, terminal, file->servos.first());
}
