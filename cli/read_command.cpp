// servoctl read: a servo's nine settings, or every servo's on the line, as a
// table or as a settings file.

#include "cli/commands.h"
#include "cli/servo_line.h"
#include "cli/settings_lines.h"
#include "cli/terminal.h"
#include "config/bus_reader.h"
#include "config/bus_settings.h"
#include "config/status_text.h"

#include <QDateTime>

namespace {

// Reads the servos side by side through a BusReader, then stops the link before it prints. The
// lists come from the reader and the session, which both outlive the link.
ExitCode read_bus_settings(const Invocation &invocation, Terminal &terminal)
{
    ServoLine line(invocation, terminal);
    BusReader reader(line.session());
    const ExitCode read = line.read_bus(reader);
    const ExitCode code = first_failure(read, line.finish());
    // Only servos that are still answering, were asked for and have been read completely are
    // printed; a half-read one would show gaps as values.
    QList<BusReader::Servo> servos;
    for (const BusReader::Servo &servo : reader.servos())
        if (!servo.silent && servo.complete() && reader.is_wanted(servo.app_id))
            servos << servo;
    const QMap<std::uint16_t, QList<int>> clashes = line.session().shared_ids();
    for (auto clash = clashes.cbegin(); clash != clashes.cend(); ++clash)
        if (reader.is_wanted(clash.key()))
            terminal.problem(status_text::id_clash(clash.key(), clash.value()));
    // NoServo does not return here: if one of three servos stalls, the other two are still printed
    // and the exit code is 4. A lost port or an interruption prints no settings at all.
    if (read == ExitCode::Port || read == ExitCode::Interrupted || servos.isEmpty())
        return code;
    if (!invocation.json) {
        for (const QString &row : bus_table(servos))
            terminal.result(row);
        return code;
    }
    // One entry per ID: of servos that share one, the file keeps the first.
    QList<ServoSettings> kept;
    // With ID 258 in slots 1 and 4, the entry kept is the one that comes first in the reader's
    // list; the clash itself was reported above.
    QList<std::uint16_t> ids;
    for (const BusReader::Servo &servo : servos) {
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
    // IDs are unique by now, so sorting by ID alone gives one definite order, whatever order the
    // servos were heard in.
    std::sort(kept.begin(), kept.end(),
        [](const ServoSettings &a, const ServoSettings &b) { return a.app_id < b.app_id; });
    terminal.result(QString::fromUtf8(bus_settings::to_json(kept)).trimmed());
    return code;
}

} // namespace

ExitCode read_settings(const Invocation &invocation, Terminal &terminal)
{
    if (invocation.whole_bus())
        return read_bus_settings(invocation, terminal);
    ServoLine line(invocation, terminal);
    const ExitCode reached = line.reach_servo();
    // Taken before finish() stops the link, while the session still stands as reach_servo() left
    // it. After a failed reach the copy is simply dropped.
    const ServoSettings settings = ServoSettings::held_by(line.session());
    const ExitCode code = first_failure(reached, line.finish());
    if (reached != ExitCode::Ok)
        return code;
    if (invocation.json) {
        terminal.result(QString::fromUtf8(settings.to_json()).trimmed());
    } else {
        for (const Setting &setting : SERVO_SETTINGS)
            terminal.result(setting_line(setting.item, settings.values.value(setting.item)));
    }
    return code;
}
