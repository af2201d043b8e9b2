/*
 * Collects frames in the bus's observer and hands out copies, with a mutex between the recording
 * and the reading side.
 */
#include "bench/bus_log.h"

#include "bench/process_usage.h"
#include "sim/virtual_bus.h"

void BusLog::attach(VirtualBus &bus)
{
    bus.set_observer([this](const HeardFrame &frame, const QList<QByteArray> &answers) {
        // Taken before the lock, so that waiting for a reader does not delay the stamp.
        const std::int64_t now = ProcessUsage::now_ns();
        if (bus_tid.load() == 0)
            bus_tid = ProcessUsage::current_tid();
        std::lock_guard<std::mutex> lock(mutex);
        log.push_back({frame.time_ns, now, frame.bytes, int(answers.size())});
    });
}

std::vector<HeardEntry> BusLog::entries() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return log;
}

size_t BusLog::size() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return log.size();
}

void BusLog::clear()
{
    std::lock_guard<std::mutex> lock(mutex);
    log.clear();
}

std::vector<double> cycle_periods_ms(
    const std::vector<HeardEntry> &entries, std::int64_t from_ns, std::int64_t to_ns)
{
    std::vector<double> periods;
    const HeardEntry *previous = nullptr;
    for (const HeardEntry &entry : entries) {
        // The steady clock picks the frames, the bus's stamps give the periods: frames at 10, 30
        // and 55 ms yield 20 and 25, a single frame none.
        if (entry.mono_ns < from_ns || entry.mono_ns >= to_ns)
            continue;
        if (previous)
            periods.push_back(double(entry.bus_ns - previous->bus_ns) / 1e6);
        previous = &entry;
    }
    return periods;
}
