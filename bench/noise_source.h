#pragma once

#include <sys/types.h>

#include <atomic>
#include <thread>

class VirtualBus;

/// A line that never falls silent: puts bytes on the virtual bus from a
/// thread of its own at the full line rate (460800 baud, ten bits a byte).
/// The bytes never begin a frame, so they are noise and nothing else.
class NoiseSource
{
public:
    explicit NoiseSource(VirtualBus &bus)
        : line(bus)
    { }
    ~NoiseSource() { stop(); }
    NoiseSource(const NoiseSource &) = delete;
    NoiseSource &operator=(const NoiseSource &) = delete;

    void start();
    void stop();

    /// The source's thread, so that its cost can be told apart from the tool's.
    pid_t thread_id() const { return tid.load(); }

private:
    void run();

    VirtualBus &line;
    std::thread worker;
    std::atomic_bool running{false};
    std::atomic<pid_t> tid{0};
};
