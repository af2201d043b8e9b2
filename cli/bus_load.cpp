/*
 * Loads settings from a file into the servos on one bus: it reads the bus, works out which
 * settings differ, shows them, asks, writes them and prints what the servos then hold. One Planned
 * per application ID carries the work from plan() through the preview, the question, the orders
 * and the final table, so all of them rest on the same reading of the bus. Writes go to an ID and
 * not to a slot, so slots that share an ID are compared one by one but written together. Each way
 * out of load_on_bus() calls line.finish() and merges its exit code with the others.
 */
#include "cli/bus_load.h"

#include "cli/bus_servos.h"
#include "cli/command_line.h"
#include "cli/load_question.h"
#include "cli/servo_line.h"
#include "cli/servoctl_text.h"
#include "cli/settings_lines.h"
#include "cli/terminal.h"
#include "config/bus_reader.h"
#include "config/bus_writer.h"
#include "link/echoed_text.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

namespace {

/// One ID to load: the slots that answer to it, as read, and what the file
/// holds for it.
struct Planned
{
    std::uint16_t app_id = 0;
    // Never empty in a plan: plan() drops IDs without a slot, and preview(), held_after() and
    // question() call first() on this list unchecked.
    QList<BusReader::Servo> slots_read;
    /// Nothing when a bus file holds no entry for the servo.
    std::optional<ServoSettings> wanted;
    /// The settings that differ on any of its slots, in the order they are
    /// written: a write to the ID reaches every one of them.
    QList<std::pair<std::uint8_t, int>> writes;

    // Above 1 when several slots answer to the same ID.
    int slot_count() const { return int(slots_read.size()); }
};

// A file that is not a bus file gives its one set of settings to whichever ID is asked for,
// without comparing IDs; its list of servos must not be empty. In a bus file the first entry with
// the ID counts.
std::optional<ServoSettings> entry_for(std::uint16_t app_id, const bus_settings::LoadedFile &file)
{
    if (!file.bus_file)
        return file.servos.first();
    for (const ServoSettings &servo : file.servos)
        if (servo.app_id == app_id)
            return servo;
    return std::nullopt;
}

// Keeps the order of the chosen IDs. An ID without an entry in a bus file still gets a plan, with
// wanted unset and no writes, so that preview() can report it.
QList<Planned> plan(const QList<std::uint16_t> &chosen, const QList<BusReader::Servo> &read,
    const bus_settings::LoadedFile &file)
{
    QList<Planned> plans;
    for (std::uint16_t app_id : chosen) {
        Planned planned;
        planned.app_id = app_id;
        for (const BusReader::Servo &servo : read)
            if (servo.app_id == app_id)
                planned.slots_read << servo;
        if (planned.slots_read.isEmpty())
            continue;
        planned.wanted = entry_for(app_id, file);
        if (planned.wanted)
            for (std::uint8_t item : servo_param_prims) {
                const int value = planned.wanted->values.value(item);
                // One slot that differs is enough. If slots 2 and 5 share an ID and hold 100 and
                // 150 while the file says 150, a single write of 150 is planned, and it reaches
                // slot 5 as well.
                if (std::any_of(planned.slots_read.begin(), planned.slots_read.end(),
                        [&](const BusReader::Servo &servo) {
                            return servo.values.value(item) != value;
                        }))
                    planned.writes.append({item, value});
            }
        plans << planned;
    }
    return plans;
}

/// What \a planned's slots are known to hold after the writes of \a target:
/// what they all held when read, with each write's read-back in its place;
/// a write whose read-back never came leaves its setting unknown.
HeldRow held_after(const Planned &planned, const BusWriter::Target *target)
{
    HeldRow row{planned.app_id, {}, {}};
    for (const BusReader::Servo &servo : planned.slots_read)
        row.slots_answering << servo.slot;
    for (std::uint8_t item : servo_param_prims) {
        const int value = planned.slots_read.first().values.value(item);
        // A setting on which the slots disagreed is left out of the row, since no single value
        // would be true for all of them. A later read-back can still fill it in.
        if (std::all_of(planned.slots_read.begin(), planned.slots_read.end(),
                [&](const BusReader::Servo &servo) { return servo.values.value(item) == value; }))
            row.values.insert(item, value);
    }
    if (!target)
        return row;
    for (const ServoSession::WriteReport &write : target->report.done) {
        // HeldOtherwise counts as known too: the servo answered, only with a value other than the
        // one written, and write.held is that answer.
        if (write.outcome == ServoSession::Outcome::Confirmed
            || write.outcome == ServoSession::Outcome::HeldOtherwise)
            row.values.insert(write.item, write.held);
        else
            row.values.remove(write.item);
    }
    // A write still under way when the run ended is not in the done list. The servo may or may not
    // have taken it, so the value read before is no longer certain.
    if (target->report.in_flight)
        row.values.remove(target->report.in_flight->first);
    return row;
}

// The count is compared first because all_of is true for an empty list: a target stopped at 0 of 3
// writes would otherwise pass as confirmed.
bool all_confirmed(const BusWriter::Target &target)
{
    return target.report.done.size() == target.report.total
        && std::all_of(target.report.done.begin(), target.report.done.end(),
            [](const ServoSession::WriteReport &write) {
                return write.outcome == ServoSession::Outcome::Confirmed;
            });
}

/// Prints what would change on each servo; servos without an entry in a bus
/// file and servos that hold everything already are said so. False when a
/// servo asked for by --ids has no entry.
bool preview(const Invocation &invocation, Terminal &terminal, const QList<Planned> &plans,
    const QString &name)
{
    bool every_entry = true;
    for (const Planned &planned : plans) {
        if (!planned.wanted) {
            const BusReader::Servo &servo = planned.slots_read.first();
            // With --all a servo missing from the file is merely noted, but an ID the user named
            // is a problem and makes the function return false.
            if (invocation.all_servos) {
                terminal.note(QCoreApplication::translate(
                    "servoctl", "Servo ID %1 in slot %2 is not in %3: it is left as it is.")
                                  .arg(QString::number(servo.app_id), QString::number(servo.slot),
                                      echoed(name)));
            } else {
                terminal.problem(QCoreApplication::translate(
                    "servoctl", "%1 holds no settings for servo ID %2: it was not written.")
                                     .arg(echoed(name), QString::number(servo.app_id)));
                every_entry = false;
            }
            continue;
        }
        for (const BusReader::Servo &servo : planned.slots_read) {
            // Compared per slot, unlike the planned writes: of two slots with one ID, one can be
            // listed with changes and the other as having nothing to write.
            const QList<std::uint8_t> differing = planned.wanted->differing_from(servo.values);
            if (differing.isEmpty()) {
                terminal.note(QCoreApplication::translate(
                    "servoctl", "Servo ID %1 in slot %2 holds what %3 holds: nothing to write.")
                                  .arg(QString::number(servo.app_id), QString::number(servo.slot),
                                      echoed(name)));
                continue;
            }
            terminal.result(QCoreApplication::translate("servoctl", "Servo ID %1 in slot %2:")
                                .arg(QString::number(servo.app_id), QString::number(servo.slot)));
            for (std::uint8_t item : differing)
                terminal.result(QStringLiteral("  ")
                    + change_line(
                        item, servo.values.value(item), planned.wanted->values.value(item)));
        }
    }
    return every_entry;
}

/// The bus file's entries for servos that did not answer, said so.
void note_unheard_entries(Terminal &terminal, const bus_settings::LoadedFile &file,
    const QList<Planned> &plans, const QString &name)
{
    if (!file.bus_file)
        return;
    for (const ServoSettings &entry : file.servos)
        if (std::none_of(plans.begin(), plans.end(),
                [&entry](const Planned &planned) { return planned.app_id == entry.app_id; }))
            terminal.note(QCoreApplication::translate(
                "servoctl", "%1 holds servo ID %2, which did not answer: it was not written.")
                              .arg(echoed(name), QString::number(entry.app_id)));
}

// Counts slots, not IDs: one ID in two slots and another in one slot make 3 servos. The pointer is
// used only when the count is 1, where it is the single slot to be written.
QString question(const QList<Planned> &plans)
{
    int servos = 0;
    const BusReader::Servo *only = nullptr;
    for (const Planned &planned : plans)
        if (!planned.writes.isEmpty()) {
            servos += planned.slot_count();
            only = &planned.slots_read.first();
        }
    if (servos == 1)
        return QCoreApplication::translate(
            "servoctl", "Write the settings shown to servo ID %1 in slot %2 and save them? [y/N] ")
            .arg(QString::number(only->app_id), QString::number(only->slot));
    return QCoreApplication::translate(
        "servoctl", "Write the settings shown to %n servos and save them? [y/N] ", nullptr, servos);
}

} // namespace

ExitCode load_on_bus(
    const Invocation &invocation, Terminal &terminal, const bus_settings::LoadedFile &file)
{
    const QString name = QFileInfo(invocation.file).fileName();
    // Declared before the reader and the writer, which work on its session, so that it is
    // destroyed after them.
    ServoLine line(invocation, terminal);
    ServoSession &session = line.session();
    BusReader reader(session);
    ExitCode code = line.read_bus(reader);
    std::optional<QList<std::uint16_t>> chosen;
    if (code == ExitCode::Ok)
        chosen = chosen_servos(invocation, session, terminal, code);
    // Still empty when the bus could not be read, or when chosen_servos() gave no choice.
    if (!chosen)
        return first_failure(code, line.finish());
    // Asked for with --all: a write to a shared ID reaches every slot of it.
    report_shared_ids(session, *chosen, terminal);

    const QList<Planned> plans = plan(*chosen, servos_read(reader), file);
    const bool every_entry = preview(invocation, terminal, plans, name);
    note_unheard_entries(terminal, file, plans, name);
    // A named servo without an entry does not stop the others from being loaded; it only shows in
    // the exit code at the end.
    const ExitCode entries = every_entry ? ExitCode::Ok : ExitCode::FileRefused;
    const bool anything = std::any_of(plans.begin(), plans.end(),
        [](const Planned &planned) { return !planned.writes.isEmpty(); });
    if (!anything) {
        terminal.note(QCoreApplication::translate(
            "servoctl", "Nothing was written: every servo compared holds what %1 holds.")
                          .arg(echoed(name)));
        return first_failure(line.finish(), entries);
    }
    // As diff says it: 1, something would be written.
    if (invocation.dry_run) {
        terminal.note(ServoctlText::dry_run());
        return first_failure(first_failure(line.finish(), entries), ExitCode::Differs);
    }
    if (!invocation.yes) {
        if (const std::optional<ExitCode> end = ask_before_loading(terminal, question(plans)))
            return first_failure(*end, line.finish());
        // What the link reported while the question waited.
        QCoreApplication::processEvents();
        // The question can stay open for long, so the link is looked at again before anything is
        // sent. link_failure() is dereferenced only in this state.
        if (session.link_state() == ServoSession::LinkState::Lost) {
            terminal.problem(ServoctlText::then(
                ServoctlText::standing(session), ServoctlText::nothing_written()));
            return first_failure(port_exit_code(*session.link_failure()), line.finish());
        }
    }

    // One order per ID, however many slots share it; IDs with nothing to change get none.
    QList<BusWriter::Order> orders;
    for (const Planned &planned : plans)
        if (!planned.writes.isEmpty())
            orders << BusWriter::Order{planned.app_id, planned.writes};
    BusWriter writer(session);
    writer.start(orders, name);
    // Ok here means only that the writer has finished, not that the servos took the values. That
    // is judged for each target further down.
    code = line.wait(
        [&writer]() -> std::optional<ExitCode> {
            if (writer.finished())
                return ExitCode::Ok;
            return std::nullopt;
        },
        [&writer, &name] {
            // Summed over all targets: with 3 of 3 done on one and 1 of 2 on the next, the line
            // says 4 of 5.
            int done = 0;
            int all = 0;
            for (const BusWriter::Target &target : writer.targets()) {
                done += int(target.report.done.size());
                all += target.report.total;
            }
            return QCoreApplication::translate("servoctl", "Loading %1: %2 of %3 settings written…")
                .arg(echoed(name), QString::number(done), QString::number(all));
        });
    // Stopped early, the link ends what is in flight: a write that left is
    // followed by its save.
    code = first_failure(code, line.finish());

    bool every_write = true;
    // Fetched after line.finish(), so that the reports include what ended while the link was
    // stopping. The local copy also keeps the iterators of the search below within one list.
    const QList<BusWriter::Target> targets = writer.targets();
    QList<HeldRow> rows;
    for (const Planned &planned : plans) {
        if (!planned.wanted)
            continue;
        const auto target = std::find_if(targets.begin(), targets.end(),
            [&planned](const BusWriter::Target &each) { return each.app_id == planned.app_id; });
        // A servo that needed no write has no target, but still gets a row with the values it held
        // when read.
        rows << held_after(planned, target != targets.end() ? &*target : nullptr);
        if (target == targets.end())
            continue;
        const QString report = ServoctlText::servo_report(
            target->app_id, ServoctlText::written(target->report, ServoctlText::Writes::Load));
        if (all_confirmed(*target)) {
            terminal.note(report);
        } else {
            terminal.problem(report);
            every_write = false;
        }
    }
    terminal.result(QString());
    for (const QString &row :
        held_table(rows, QList<std::uint8_t>(servo_param_prims.begin(), servo_param_prims.end())))
        terminal.result(row);
    // An unconfirmed write gives NotHeld in place of the code for missing entries, which therefore
    // counts only when every write was confirmed.
    return first_failure(code, every_write ? entries : ExitCode::NotHeld);
}
