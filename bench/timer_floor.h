#pragma once

#include <sys/types.h>

#include <atomic>
#include <thread>
#include <vector>

/// The machine's own share of a cycle's overshoot, measured while the cycle
/// runs: the worker's chain of timed waits (a 10 ms sleep, then 10 ms polls
/// of nothing) on a thread of its own, without Qt, a line or any work in
/// between, with the same timer slack as the worker.
class TimerFloor
{
public:
    /// Starts the chain; \a waits: the sleep and the read windows of the cycle it stands beside.
    explicit TimerFloor(int waits);
    ~TimerFloor();
    TimerFloor(const TimerFloor &) = delete;
    TimerFloor &operator=(const TimerFloor &) = delete;

    /// Stops the chain and returns each chain's length in milliseconds.
    std::vector<double> stop();

    /// The chain's thread, so that its cost is not counted as the tool's.
    pid_t thread_id() const { return tid.load(); }

private:
    void run(int waits);

    std::atomic_bool running{true};
    std::atomic<pid_t> tid{0};
    std::vector<double> chains;
    // Last: the chain's thread starts once everything it uses is in place.
    std::thread worker;
};
