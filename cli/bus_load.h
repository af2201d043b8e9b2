#pragma once

#include "cli/exit_code.h"
#include "config/bus_settings.h"

class Terminal;
struct Invocation;

/// servoctl load --all or --ids: \a file, checked whole already, into every
/// servo chosen (one servo's settings) or into each its own entry (a bus
/// file). Every servo chosen is read and compared, the differences shown
/// for all at once and asked about once; then each servo's differing
/// settings are written side by side, each confirmed by its own read-back.
ExitCode load_on_bus(
    const Invocation &invocation, Terminal &terminal, const bus_settings::LoadedFile &file);
