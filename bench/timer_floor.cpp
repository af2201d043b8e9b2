#include "bench/timer_floor.h"

#include "bench/process_usage.h"

#include <poll.h>
#include <sys/prctl.h>
#include <time.h>

namespace {

constexpr int WAIT_MS = 10;

} // namespace

TimerFloor::TimerFloor(int waits)
    : worker(&TimerFloor::run, this, waits)
{
    while (tid.load() == 0)
        std::this_thread::yield();
}

TimerFloor::~TimerFloor()
{
    stop();
}

std::vector<double> TimerFloor::stop()
{
    running = false;
    if (worker.joinable())
        worker.join();
    return chains;
}

void TimerFloor::run(int waits)
{
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
    tid = ProcessUsage::current_tid();
    std::int64_t previous = ProcessUsage::now_ns();
    while (running) {
        const timespec sleep{0, WAIT_MS * 1000000L};
        nanosleep(&sleep, nullptr);
        for (int window = 1; window < waits; ++window)
            poll(nullptr, 0, WAIT_MS);
        const std::int64_t now = ProcessUsage::now_ns();
        chains.push_back(double(now - previous) / 1e6);
        previous = now;
    }
}
