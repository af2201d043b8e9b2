// servoctl set: settings given on the command line, each written, saved and
// read back.

#include "cli/commands.h"
#include "cli/servo_line.h"
#include "cli/settings_writer.h"

ExitCode set_settings(const Invocation &invocation, Terminal &terminal)
{
    ServoLine line(invocation, terminal);
    ExitCode code = line.reach_servo();
    if (code == ExitCode::Ok)
        code = write_in_turn(
            line, terminal, QStringLiteral("the settings given"), invocation.settings, true);
    return first_failure(code, line.finish());
}
