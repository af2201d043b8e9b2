#pragma once

#include "cli/command_line.h"

#include <QList>

/// servoctl's commands, in the order its help lists them.
const QList<Command> &servoctl_commands();

// What each command does, one source file each.
ExitCode list_ports(const Invocation &invocation, Terminal &terminal);
ExitCode scan_line(const Invocation &invocation, Terminal &terminal);
ExitCode read_settings(const Invocation &invocation, Terminal &terminal);
ExitCode get_setting(const Invocation &invocation, Terminal &terminal);
ExitCode set_settings(const Invocation &invocation, Terminal &terminal);
ExitCode save_settings(const Invocation &invocation, Terminal &terminal);
ExitCode load_settings(const Invocation &invocation, Terminal &terminal);
ExitCode compare_files(const Invocation &invocation, Terminal &terminal);
ExitCode move_servo(const Invocation &invocation, Terminal &terminal);
