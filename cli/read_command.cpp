// servoctl read: a servo's nine settings, or every servo's on the line, as a
// table or as a settings file.

#include "cli/bus_servos.h"
#include "cli/commands.h"
#include "cli/servo_line.h"
#include "cli/settings_lines.h"
#include "cli/terminal.h"
#include "config/bus_reader.h"
#include "config/bus_settings.h"

namespace {

/// The IDs of the servos \a reader heard that it was to read.
QList<std::uint16_t> wanted_heard(const BusReader &reader)
{
    QList<std::uint16_t> ids;
    // An ID heard in slots 1 and 4 is listed once.
    for (const BusReader::Servo &servo : reader.servos())
        if (reader.is_wanted(servo.app_id) && !ids.contains(servo.app_id))
            ids << servo.app_id;
    return ids;
}

ExitCode read_bus_settings(const Invocation &invocation, Terminal &terminal)
{
    ServoLine line(invocation, terminal);
    BusReader reader(line.session());
    const ExitCode read = line.read_bus(reader);
    // The link is stopped even after a failed read, and before anything is printed.
    const ExitCode code = first_failure(read, line.finish());
    const QList<BusReader::Servo> servos = servos_read(reader);
    report_shared_ids(line.session(), wanted_heard(reader), terminal);
    // A servo that did not answer does not hold back the others: their values are still printed,
    // and the exit code tells of the failure. A failed port or an interruption prints no values,
    // even if some were read.
    if (read == ExitCode::Port || read == ExitCode::Interrupted || servos.isEmpty())
        return code;
    if (!invocation.json) {
        for (const QString &row : bus_table(servos))
            terminal.result(row);
        return code;
    }
    terminal.result(QString::fromUtf8(bus_settings::to_json(settings_by_id(servos))).trimmed());
    return code;
}

} // namespace

ExitCode read_settings(const Invocation &invocation, Terminal &terminal)
{
    if (invocation.whole_bus())
        return read_bus_settings(invocation, terminal);
    ServoLine line(invocation, terminal);
    const ExitCode reached = line.reach_servo();
    if (reached == ExitCode::Ok)
        line.report_shared_id();
    // Taken while the link is still up, before finish() drops it.
    const ServoSettings settings = ServoSettings::held_by(line.session());
    const ExitCode code = first_failure(reached, line.finish());
    // Judged by reached, not by code: if the port is lost only while the link is being stopped,
    // the values were all read already, so they are printed and code still carries the loss.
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
