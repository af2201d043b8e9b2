#pragma once

#include "bench/bench_session.h"

#include <cstdint>
#include <vector>

/// The pace the protocol sets, worked out from the worker's own constants.
namespace Nominal {

/// A cycle: the wait, one read window that brings nothing, and one more
/// window when something arrived. On a single-wire line our own echo always
/// arrives, so every cycle after the first brings something.
double cycle_ms(bool input_arrives);

/// How long the longest read of one cycle may take: the cycle stops reading
/// after this many windows even when the line never falls silent.
double capped_cycle_ms();

/// What "Connect" to all nine values shown takes at the protocol's pace.
struct ReadSequenceBound
{
    int cycles = 0; ///< cycles after the settling wait, up to the one that takes the ninth response
    double ms = 0; ///< the settling wait plus those cycles at their nominal length
    bool done = false; ///< false when the sequence never completed
};

/// Plays the protocol cycle by cycle without a line: the real poll scheduler
/// and the real window's read sequence, one servo in \a slot answering every
/// poll of its slot on an echoing line. A reply taken in one cycle is handled
/// by the window after that cycle's frame has left, so the request it causes
/// goes out in the next cycle, as on the live line.
ReadSequenceBound read_sequence(int slot, std::uint16_t app_id);

/// What a user's action takes at the protocol's pace, over every phase of
/// the poll round the action may fall in.
struct ActionBound
{
    /// Cycles from the one the action falls in (counted) to the one whose
    /// input carries the awaited reply, over the phases tried.
    int fewest_cycles = 0, most_cycles = 0;
    /// The action just before its cycle's frame leaves, at the fewest cycles,
    /// and just after the previous frame left, at the most.
    double shortest_ms = 0, longest_ms = 0;
    bool done = false; ///< false when a phase never completed
};

/// Return pressed in the P1 field of a window holding one servo in \a slot
/// whose nine values are read, until the status line says the value was
/// saved and read back: the write, the save, the read and its response,
/// played as read_sequence() plays the read sequence.
ActionBound edit_read_back(int slot, std::uint16_t app_id);

/// \a servos on the line, all answering their polls; the window holds
/// servos[\a from] with its nine values read when the user picks servos[\a to]
/// in the list, until the window has read the nine values of servos[\a to].
ActionBound pick_servo(const std::vector<ServoPlace> &servos, size_t from, size_t to);

} // namespace Nominal
