// servoctl save: a servo's nine settings kept in a settings file.

#include "cli/commands.h"
#include "cli/servo_line.h"
#include "cli/terminal.h"
#include "config/settings_file.h"
#include "link/echoed_text.h"

#include <QFileInfo>

ExitCode save_settings(const Invocation &invocation, Terminal &terminal)
{
    const QString name = QFileInfo(invocation.file).fileName();
    ServoLine line(invocation, terminal);
    const ExitCode reached = line.reach_servo();
    const ServoSettings settings = ServoSettings::held_by(line.session());
    const ExitCode code = first_failure(reached, line.finish());
    if (reached != ExitCode::Ok)
        return code;
    // Replaces the file whole or not at all: a failed save leaves an earlier file as it was.
    QString error;
    if (!settings.save(invocation.file, error)) {
        terminal.problem(QStringLiteral("Not saved: %1: %2.").arg(echoed(name), error));
        return ExitCode::FileRefused;
    }
    terminal.note(
        QStringLiteral("Saved the settings of servo ID %1 in slot %2 to %3.")
            .arg(QString::number(settings.app_id), QString::number(settings.slot), echoed(name)));
    return code;
}
