/*
 * Keeps one atomic poll count per slot, raised by polled() and zeroed by heard(); relaxed order
 * suffices, as no count publishes other data.
 */
#include "link/tick_counters.h"

namespace {

std::size_t index_of(int slot)
{
    // Masking to the low five bits keeps the index inside the array: 33 becomes 1, -1 becomes 31.
    return static_cast<unsigned>(slot) & BusFrame::SLOT_MASK;
}

} // namespace

TickCounters::TickCounters()
{
    // Before C++20 a default-constructed atomic holds no usable value.
    for (std::atomic<std::uint64_t> &count : counts)
        count.store(INITIAL_TICKS, std::memory_order_relaxed);
}

std::uint64_t TickCounters::count(int slot) const
{
    return counts[index_of(slot)].load(std::memory_order_relaxed);
}

void TickCounters::polled(int slot)
{
    counts[index_of(slot)].fetch_add(1, std::memory_order_relaxed);
}

void TickCounters::heard(int slot)
{
    counts[index_of(slot)].store(0, std::memory_order_relaxed);
}

std::array<std::uint64_t, BusFrame::SLOT_COUNT> TickCounters::snapshot() const
{
    std::array<std::uint64_t, BusFrame::SLOT_COUNT> now{};
    for (std::size_t slot = 0; slot < now.size(); ++slot)
        now[slot] = counts[slot].load(std::memory_order_relaxed);
    return now;
}
