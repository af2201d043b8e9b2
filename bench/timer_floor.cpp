/*
 * Runs chains of sleeps to absolute deadlines on a thread of its own and records how long each
 * took, until stop() joins the thread and returns the lengths.
 */
#include "bench/timer_floor.h"

#include "bench/process_usage.h"

#include <sys/prctl.h>
#include <time.h>

namespace {

constexpr int WAIT_MS = 10;

} // namespace

TimerFloor::TimerFloor(int waits)
    : worker(&TimerFloor::run, this, waits)
{
    // Waits for run() to publish its tid, so that thread_id() is not 0 once the object is built.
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
    // joinable() lets the destructor call stop() a second time; after the join, chains has no
    // other user and needs no lock.
    if (worker.joinable())
        worker.join();
    return chains;
}

void TimerFloor::run(int waits)
{
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
    tid = ProcessUsage::current_tid();
    timespec start{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    std::int64_t previous = ProcessUsage::now_ns();
    while (running) {
        // The first sleep ends with the first read window, as the worker's does.
        for (int step = 2; step <= waits; ++step) {
            timespec end = start;
            // With waits 3 the deadlines are start + 20 ms and start + 30 ms.
            end.tv_nsec += long(step) * WAIT_MS * 1000000L;
            end.tv_sec += end.tv_nsec / 1000000000L;
            end.tv_nsec %= 1000000000L;
            clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &end, nullptr);
        }
        clock_gettime(CLOCK_MONOTONIC, &start);
        const std::int64_t now = ProcessUsage::now_ns();
        chains.push_back(double(now - previous) / 1e6);
        previous = now;
    }
}
