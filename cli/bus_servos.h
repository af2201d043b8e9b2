#pragma once

#include "cli/exit_code.h"
#include "config/bus_reader.h"
#include "config/settings_file.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

class ServoSession;
class Terminal;
struct Invocation;

/// What the commands for a whole robot share: the servos a command is to
/// write, the servos read, and their settings as a bus file keeps them.

/// The servos --all or --ids names among those heard, each ID once, in slot
/// order; nothing, with the problem reported and \a code set, when none
/// answers, when one asked for is not there, or when one asked for shares
/// its ID with another slot and the whole bus was not asked for.
std::optional<QList<std::uint16_t>> chosen_servos(
    const Invocation &invocation, const ServoSession &session, Terminal &terminal, ExitCode &code);

/// The servos \a reader read whole among those it wanted, in slot order.
QList<BusReader::Servo> servos_read(const BusReader &reader);

/// Reports each ID among \a app_ids that more than one slot answers to.
void report_shared_ids(
    const ServoSession &session, const QList<std::uint16_t> &app_ids, Terminal &terminal);

/// The IDs of \a servos, each once, in slot order.
QList<std::uint16_t> ids_of(const QList<BusReader::Servo> &servos);

/// The settings of \a servos as a bus file keeps them: one entry per ID, of
/// slots that share one the first, in the order of the IDs.
QList<ServoSettings> settings_by_id(const QList<BusReader::Servo> &servos);
