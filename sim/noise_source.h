#pragma once

#include <atomic>
#include <cstdint>
#include <thread>

class VirtualBus;

/// Bytes put on a virtual line at a steady rate, from a thread of its own,
/// the way a motor's interference reaches the adapter: the program hears
/// them; the servos do not.
class NoiseSource
{
public:
    /// At 460800 baud, ten bits a byte, a line carries 46080 bytes a second.
    static constexpr int FULL_LINE_RATE = 46080;

    /// What the noise is made of.
    enum class Bytes {
        Random, ///< any byte, now and then one that starts a block
        NeverAFrame, ///< one byte that never starts a frame: noise and nothing else
    };

    explicit NoiseSource(VirtualBus &bus, int bytes_per_second = FULL_LINE_RATE,
        Bytes bytes = Bytes::Random, std::uint32_t seed = 1);
    ~NoiseSource();
    NoiseSource(const NoiseSource &) = delete;
    NoiseSource &operator=(const NoiseSource &) = delete;

    /// Starts the noise; returns once its thread runs.
    void start();
    /// Stops the noise and returns once no more bytes will come.
    void stop();

    /// Bytes put on the line so far.
    std::int64_t bytes_sent() const { return sent.load(); }

    /// The kernel's ID of the noise thread (0 where there is none), so that
    /// its cost can be told apart from the program's.
    long thread_id() const { return tid.load(); }

private:
    void emit_noise();

    VirtualBus &line;
    const int rate;
    const Bytes kind;
    const std::uint32_t seed;
    std::atomic_bool noisy{false};
    std::atomic<std::int64_t> sent{0};
    std::atomic_long tid{0};
    std::thread worker;
};
