#include "cli/servoctl.h"

#include "cli/commands.h"
#include "cli/interruption.h"
#include "cli/terminal.h"
#include "link/console.h"
#include "link/standard_output.h"

int run_servoctl(const QStringList &arguments)
{
    const ParsedCommandLine parsed = parse_command_line(arguments, servoctl_commands());
    switch (parsed.kind) {
    case ParsedCommandLine::Kind::Help:
    case ParsedCommandLine::Kind::Version:
        write_standard_output(parsed.text.toLocal8Bit());
        return int(ExitCode::Ok);
    case ParsedCommandLine::Kind::Usage:
        Terminal().problem(parsed.text);
        return int(ExitCode::Usage);
    case ParsedCommandLine::Kind::Run:
        break;
    }
    // Standard output carries results only: the link's own lines ("Opening
    // ... at 460800 baud") are not among them, and whatever they would tell
    // is reported by the command itself.
    set_console_sink([](const QString &) {});
    interruption::catch_signals();
    Terminal terminal(parsed.invocation.quiet);
    return int(parsed.invocation.command->run(parsed.invocation, terminal));
}
