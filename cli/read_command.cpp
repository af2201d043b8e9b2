// servoctl read: a servo's nine settings, as a table or as a settings file.

#include "cli/commands.h"
#include "cli/servo_line.h"
#include "cli/settings_lines.h"
#include "cli/terminal.h"

ExitCode read_settings(const Invocation &invocation, Terminal &terminal)
{
    ServoLine line(invocation, terminal);
    const ExitCode reached = line.reach_servo();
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
