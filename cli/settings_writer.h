#pragma once

#include "cli/exit_code.h"
#include "cli/servoctl_text.h"
#include "config/servo_session.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <utility>

class ServoLine;
class Terminal;

/// Writes \a writes to the attached servo one after another, each saved and
/// read back before the next is sent (a WriteChain of the session's write
/// replies), and reports what became of each: the settings file  name, or
/// the settings given to servoctl set ( kind), which print the value each
/// read-back shows as a result. Ends with the link still running, unless it
/// failed.
ExitCode write_in_turn(ServoLine &line, Terminal &terminal, const QString &name,
    const QList<std::pair<std::uint8_t, int>> &writes, ServoctlText::Writes kind);

/// What a refused request means for the exit code.
ExitCode refused_code(ServoSession::Refusal refusal);
