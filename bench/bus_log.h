#pragma once

#include <QByteArray>

#include <sys/types.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

class VirtualBus;

/// One frame the tool sent, as the virtual bus heard it.
struct HeardEntry
{
    std::int64_t bus_ns; ///< the bus's own time stamp
    std::int64_t mono_ns; ///< steady clock when the bus passed it on, comparable across threads
    QByteArray bytes;
    int answers; ///< how many servos answered it
};

/// Records every frame the virtual bus hears, through its observer, so that
/// cycle periods and latencies can be read off afterwards.
class BusLog
{
public:
    /// Becomes \a bus's observer; call before the bus starts.
    void attach(VirtualBus &bus);

    std::vector<HeardEntry> entries() const;
    size_t size() const;
    void clear();

    /// The bus's thread, known once it has heard a frame; 0 before.
    pid_t bus_thread() const { return bus_tid.load(); }

private:
    mutable std::mutex mutex;
    std::vector<HeardEntry> log;
    std::atomic<pid_t> bus_tid{0};
};

/// Periods between consecutive frames heard in [\a from_ns, \a to_ns) (steady
/// clock), in milliseconds, from the bus's own time stamps.
std::vector<double> cycle_periods_ms(
    const std::vector<HeardEntry> &entries, std::int64_t from_ns, std::int64_t to_ns);
