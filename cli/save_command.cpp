// servoctl save: a servo's nine settings kept in a settings file.

#include "cli/commands.h"
#include "cli/servo_line.h"
#include "cli/settings_lines.h"
#include "cli/terminal.h"

#include <QFileInfo>
#include <QSaveFile>

ExitCode save_settings(const Invocation &invocation, Terminal &terminal)
{
    const QString name = QFileInfo(invocation.file).fileName();
    // Opened first, so that a file that cannot be written is known before
    // the line is opened; written whole or not at all.
    QSaveFile file(invocation.file);
    if (!file.open(QIODevice::WriteOnly)) {
        terminal.problem(QStringLiteral("Not saved: %1: %2.").arg(name, file.errorString()));
        return ExitCode::FileRefused;
    }
    ServoLine line(invocation, terminal);
    const ExitCode reached = line.reach_servo();
    const ServoSettings settings = held_settings(line.session());
    const ExitCode code = first_failure(reached, line.finish());
    if (reached != ExitCode::Ok)
        return code;
    if (file.write(settings.to_json()) < 0 || !file.commit()) {
        terminal.problem(QStringLiteral("Not saved: %1: %2.").arg(name, file.errorString()));
        return ExitCode::FileRefused;
    }
    terminal.note(QStringLiteral("Saved the settings of servo ID %1 in slot %2 to %3.")
                      .arg(settings.app_id)
                      .arg(settings.slot)
                      .arg(name));
    return code;
}
