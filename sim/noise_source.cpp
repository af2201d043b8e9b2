#include "sim/noise_source.h"

#include "sim/virtual_bus.h"

#include <QByteArray>

#include <chrono>
#include <random>

#ifdef __linux__
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace {

// Far from the frame marker 0x08, so a block that begins with it is never taken.
constexpr char NEVER_A_FRAME = 0x55;

long current_thread_id()
{
#ifdef __linux__
    return static_cast<long>(::syscall(SYS_gettid));
#else
    return 0;
#endif
}

} // namespace

NoiseSource::NoiseSource(VirtualBus &bus, int bytes_per_second, Bytes bytes, std::uint32_t seed)
    : line(bus)
    , rate(bytes_per_second)
    , kind(bytes)
    , seed(seed)
{ }

NoiseSource::~NoiseSource()
{
    stop();
}

void NoiseSource::start()
{
    stop();
    noisy = true;
    worker = std::thread(&NoiseSource::emit_noise, this);
#ifdef __linux__
    while (tid.load() == 0)
        std::this_thread::yield();
#endif
}

void NoiseSource::stop()
{
    noisy = false;
    if (worker.joinable())
        worker.join();
    tid = 0;
}

void NoiseSource::emit_noise()
{
    tid = current_thread_id();
    using clock = std::chrono::steady_clock;
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    const clock::time_point begin = clock::now();
    std::int64_t due_total = 0;
    while (noisy) {
        // Keep to the rate by the clock, so that a late wake-up is made up
        // for instead of thinning the noise.
        const auto elapsed
            = std::chrono::duration_cast<std::chrono::microseconds>(clock::now() - begin).count();
        const std::int64_t due = elapsed * rate / 1000000 - due_total;
        if (due > 0) {
            QByteArray burst(int(due), NEVER_A_FRAME);
            if (kind == Bytes::Random)
                for (char &c : burst)
                    c = static_cast<char>(byte(random));
            line.inject(burst);
            due_total += due;
            sent += due;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}
