#pragma once

#include "link/bus_frame.h"

#include <array>
#include <atomic>
#include <cstdint>

/// Polls of each slot since a block from it was last seen.
///
/// The counts outlive a single worker: the window keeps one set for the
/// program's lifetime and hands it to every worker it makes, so a new worker
/// carries on where the previous one stopped. Only the worker that runs
/// writes them; any thread may read them.
class TickCounters
{
public:
    /// A slot never seen starts here: it only grows and never times out.
    static constexpr std::uint64_t INITIAL_TICKS = 10;

    TickCounters();
    TickCounters(const TickCounters &) = delete;
    TickCounters &operator=(const TickCounters &) = delete;

    /// The count of \a slot; only the low five bits of \a slot count.
    std::uint64_t count(int slot) const;

    /// \a slot has just been polled.
    void polled(int slot);

    /// A block from \a slot has been seen.
    void heard(int slot);

    /// Every slot's count at one moment.
    std::array<std::uint64_t, BusFrame::SLOT_COUNT> snapshot() const;

private:
    std::array<std::atomic<std::uint64_t>, BusFrame::SLOT_COUNT> counts;
};
