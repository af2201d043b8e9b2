#pragma once

#include "bench/bus_log.h"
#include "sim/virtual_bus.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class SerialThread;
class servoWindow;

/// Where a virtual servo sits and what it is called.
struct ServoPlace
{
    int slot;
    std::uint16_t app_id;
};

/// Servos in slots 0, 1, ... with application IDs 0x0101, 0x0102, ...
std::vector<ServoPlace> servos_in_slots(int count);

/// The real window, offscreen, as the user would have it: the port list holds
/// the virtual bus's line, "Connect" starts the real link worker on it.
/// Each session starts as a fresh program run would (the shared tick counts
/// are put back first).
class BenchSession
{
public:
    explicit BenchSession(const std::vector<ServoPlace> &servos, bool echo = true);
    ~BenchSession();
    BenchSession(const BenchSession &) = delete;
    BenchSession &operator=(const BenchSession &) = delete;

    /// False when the pseudo-terminal could not be opened.
    bool ok() const { return started; }

    /// Clicks "Connect"; returns the steady-clock time just before the click.
    std::int64_t press_connect();

    servoWindow &window() { return *win; }
    SerialThread *worker() const;
    VirtualBus &bus() { return line; }
    BusLog &log() { return heard; }

    /// Waits (running the event loop) until the bus has heard \a count frames in all.
    bool wait_for_frames(size_t count, int timeout_ms);
    /// Waits until the attached servo's nine values are all shown.
    bool wait_for_nine_values(int timeout_ms);

    /// Runs the event loop for \a ms without doing anything else.
    static void pump_for(int ms);
    /// Runs the event loop until \a done holds, checking every few
    /// milliseconds; false when \a timeout_ms passed first.
    static bool pump_until(const std::function<bool()> &done, int timeout_ms);

private:
    BusLog heard;
    VirtualBus line;
    std::unique_ptr<servoWindow> win;
    bool started = false;
};
