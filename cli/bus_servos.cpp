/*
 * Works out which servos a command for several of them acts on, and turns what was read from them
 * into settings entries. The choice is made on the IDs the session heard, the entries on the
 * servos the reader holds, and silent slots are left out of both. A refused choice is reported on
 * the terminal here, with the exit code set, so the caller has only to pass that code on. Slot
 * order is kept throughout, until the entries are sorted by ID at the end.
 */
#include "cli/bus_servos.h"

#include "cli/command_line.h"
#include "cli/servoctl_text.h"
#include "cli/terminal.h"
#include "config/servo_session.h"

#include <algorithm>

// The code is left untouched on success, so it means something only when the result is empty.
std::optional<QList<std::uint16_t>> chosen_servos(
    const Invocation &invocation, const ServoSession &session, Terminal &terminal, ExitCode &code)
{
    QList<std::uint16_t> heard;
    for (const ServoSession::HeardServo &servo : session.servos_heard())
        if (!servo.silent && !heard.contains(servo.app_id))
            heard << servo.app_id;
    if (invocation.all_servos) {
        if (heard.isEmpty()) {
            terminal.problem(ServoctlText::none_answered(session.port_name()));
            code = ExitCode::NoServo;
            return std::nullopt;
        }
        return heard;
    }
    QList<std::uint16_t> missing;
    for (std::uint16_t app_id : invocation.app_ids)
        if (!heard.contains(app_id))
            missing << app_id;
    // One absent ID refuses the whole command, and the absent ones are gathered first so that a
    // single message names them all.
    if (!missing.isEmpty()) {
        terminal.problem(ServoctlText::ids_not_answering(missing, session.port_name(), true));
        code = ExitCode::NoServo;
        return std::nullopt;
    }
    // A write to a shared ID reaches every slot that answers to it: only
    // when the whole bus is asked for is that what the user meant.
    const QMap<std::uint16_t, QList<int>> shared = session.shared_ids();
    for (std::uint16_t app_id : invocation.app_ids)
        if (shared.contains(app_id)) {
            terminal.problem(ServoctlText::shared_id_write_refused(app_id, shared.value(app_id)));
            code = ExitCode::Usage;
            return std::nullopt;
        }
    // Walking the heard IDs, not the typed ones, gives slot order: "--ids 258,257" with 257 in the
    // earlier slot yields 257, 258.
    QList<std::uint16_t> chosen;
    for (std::uint16_t app_id : heard)
        if (invocation.app_ids.contains(app_id))
            chosen << app_id;
    return chosen;
}

QList<BusReader::Servo> servos_read(const BusReader &reader)
{
    QList<BusReader::Servo> servos;
    for (const BusReader::Servo &servo : reader.servos())
        if (!servo.silent && servo.complete() && reader.is_wanted(servo.app_id))
            servos << servo;
    return servos;
}

void report_shared_ids(
    const ServoSession &session, const QList<std::uint16_t> &app_ids, Terminal &terminal)
{
    const QMap<std::uint16_t, QList<int>> clashes = session.shared_ids();
    for (auto clash = clashes.cbegin(); clash != clashes.cend(); ++clash)
        if (app_ids.contains(clash.key()))
            terminal.problem(ServoctlText::id_clash(clash.key(), clash.value()));
}

QList<std::uint16_t> ids_of(const QList<BusReader::Servo> &servos)
{
    QList<std::uint16_t> ids;
    for (const BusReader::Servo &servo : servos)
        if (!ids.contains(servo.app_id))
            ids << servo.app_id;
    return ids;
}

QList<ServoSettings> settings_by_id(const QList<BusReader::Servo> &servos)
{
    QList<ServoSettings> kept;
    QList<std::uint16_t> ids;
    for (const BusReader::Servo &servo : servos) {
        // Of slots sharing an ID the first is kept, so each ID gives one entry.
        if (ids.contains(servo.app_id))
            continue;
        ids << servo.app_id;
        ServoSettings settings;
        settings.app_id = servo.app_id;
        settings.slot = servo.slot;
        settings.saved_at = QDateTime::currentDateTimeUtc();
        settings.tool_version = QStringLiteral(SERVO_CONFIG_VERSION);
        settings.values = servo.values;
        kept << settings;
    }
    // The IDs are unique by now, so an unstable sort still has only one possible outcome.
    std::sort(kept.begin(), kept.end(),
        [](const ServoSettings &a, const ServoSettings &b) { return a.app_id < b.app_id; });
    return kept;
}
