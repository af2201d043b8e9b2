#include "bench/timer_floor.h"

#include "bench/process_usage.h"

#include <poll.h>
#include <sys/prctl.h>
#include <thread>
#include <time.h>

namespace {

constexpr int WAIT_MS = 10;
constexpr int CHAIN_MS = 3 * WAIT_MS;

} // namespace

std::vector<double> measure_timer_floor(int seconds)
{
    std::vector<double> chains;
    std::thread([&chains, seconds] {
        prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
        const int count = seconds * 1000 / CHAIN_MS;
        std::int64_t previous = ProcessUsage::now_ns();
        for (int chain = 0; chain < count; ++chain) {
            const timespec sleep{0, WAIT_MS * 1000000L};
            nanosleep(&sleep, nullptr);
            poll(nullptr, 0, WAIT_MS);
            poll(nullptr, 0, WAIT_MS);
            const std::int64_t now = ProcessUsage::now_ns();
            chains.push_back(double(now - previous) / 1e6);
            previous = now;
        }
    }).join();
    return chains;
}
