// servoctl save: a servo's nine settings kept in a settings file, or every
// servo's on the line in one bus file.

#include "cli/bus_servos.h"
#include "cli/commands.h"
#include "cli/servo_line.h"
#include "cli/servoctl_text.h"
#include "cli/terminal.h"
#include "config/bus_reader.h"
#include "config/bus_settings.h"
#include "config/settings_file.h"
#include "link/echoed_text.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

ExitCode save_bus_settings(const Invocation &invocation, Terminal &terminal)
{
    const QString name = QFileInfo(invocation.file).fileName();
    ServoLine line(invocation, terminal);
    BusReader reader(line.session());
    const ExitCode read = line.read_bus(reader);
    const ExitCode code = first_failure(read, line.finish());
    const QList<BusReader::Servo> servos = servos_read(reader);
    report_shared_ids(line.session(), ids_of(servos), terminal);
    // A file of some of the servos asked for would pass for the whole robot.
    if (read != ExitCode::Ok) {
        terminal.problem(QCoreApplication::translate("servoctl", "Not saved: %1 was not written.")
                             .arg(echoed(name)));
        return code;
    }
    const QList<ServoSettings> kept = settings_by_id(servos);
    QString error;
    if (!bus_settings::save(invocation.file, kept, error)) {
        terminal.problem(ServoctlText::save_failed(name, error));
        return ExitCode::FileRefused;
    }
    terminal.note(kept.size() == 1
            ? QCoreApplication::translate("servoctl", "Saved the settings of servo ID %1 to %2.")
                  .arg(QString::number(kept.first().app_id), echoed(name))
            : QCoreApplication::translate(
                "servoctl", "Saved the settings of %n servos to %1.", nullptr, int(kept.size()))
                  .arg(echoed(name)));
    return code;
}

} // namespace

ExitCode save_settings(const Invocation &invocation, Terminal &terminal)
{
    if (invocation.whole_bus())
        return save_bus_settings(invocation, terminal);
    const QString name = QFileInfo(invocation.file).fileName();
    ServoLine line(invocation, terminal);
    const ExitCode reached = line.reach_servo();
    if (reached == ExitCode::Ok)
        line.report_shared_id();
    const ServoSettings settings = ServoSettings::held_by(line.session());
    const ExitCode code = first_failure(reached, line.finish());
    if (reached != ExitCode::Ok)
        return code;
    // Replaces the file whole or not at all: a failed save leaves an earlier file as it was.
    QString error;
    if (!settings.save(invocation.file, error)) {
        terminal.problem(ServoctlText::save_failed(name, error));
        return ExitCode::FileRefused;
    }
    terminal.note(ServoctlText::saved(settings.app_id, settings.slot, name));
    return code;
}
