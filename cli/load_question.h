#pragma once

#include "cli/exit_code.h"

#include <QString>

#include <optional>

class Terminal;
struct Invocation;

/// The question before a load writes, and who may be asked it.

/// A load that nobody can be asked about, since standard input is not a
/// terminal, is refused unless --yes or --dry-run is given: ExitCode::Usage,
/// reported. Nothing when the load may go on.
std::optional<ExitCode> refuse_unasked_load(const Invocation &invocation, Terminal &terminal);

/// Asks \a question on the terminal. Nothing when the answer is yes; else
/// how the load ends, reported with the fact that nothing was written: the
/// question declined, or interrupted.
std::optional<ExitCode> ask_before_loading(Terminal &terminal, const QString &question);
