#pragma once

#include <atomic>
#include <cstdint>
#include <thread>

class VirtualBus;

/// Random bytes put on a virtual line at a steady rate, from a thread of its
/// own, the way a motor's interference reaches the adapter: the program hears
/// them; the servos do not.
class NoiseSource
{
public:
    /// At 460800 baud a line carries 46080 bytes a second.
    static constexpr int FULL_LINE_RATE = 46080;

    NoiseSource(VirtualBus &bus, int bytes_per_second = FULL_LINE_RATE, std::uint32_t seed = 1);
    ~NoiseSource();
    NoiseSource(const NoiseSource &) = delete;
    NoiseSource &operator=(const NoiseSource &) = delete;

    void start();
    /// Stops the noise and returns once no more bytes will come.
    void stop();

    /// Bytes put on the line so far.
    std::int64_t bytes_sent() const { return sent.load(); }

private:
    void emit_noise();

    VirtualBus &line;
    const int rate;
    const std::uint32_t seed;
    std::atomic_bool noisy{false};
    std::atomic<std::int64_t> sent{0};
    std::thread worker;
};
