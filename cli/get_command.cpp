// servoctl get: one setting's value alone on a line, for $(...) in a script.

#include "cli/commands.h"
#include "cli/servo_line.h"
#include "cli/settings_lines.h"
#include "cli/terminal.h"

ExitCode get_setting(const Invocation &invocation, Terminal &terminal)
{
    ServoLine line(invocation, terminal);
    const ExitCode reached = line.reach_servo();
    if (reached == ExitCode::Ok)
        line.report_shared_id();
    const int value = line.session().values().value(invocation.item);
    const ExitCode code = first_failure(reached, line.finish());
    if (reached == ExitCode::Ok)
        terminal.result(value_word(invocation.item, value));
    return code;
}
