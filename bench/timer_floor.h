#pragma once

#include <sys/types.h>

#include <atomic>
#include <thread>
#include <vector>

/// The machine's own share of a cycle's overshoot and cost, measured while
/// the cycle runs: the worker's chain of timed waits on a thread of its own,
/// on the same timeline (the tick and the first read window as one sleep,
/// then one sleep to the end of each further window, every end counted from
/// the cycle's start), without Qt, a line or any work in between, with the
/// same timer slack as the worker.
class TimerFloor
{
public:
    /// Starts the chain; \a waits: the 10 ms steps of the cycle it stands
    /// beside, the tick and its read windows (3 for a cycle of 30 ms).
    explicit TimerFloor(int waits);
    ~TimerFloor();
    TimerFloor(const TimerFloor &) = delete;
    TimerFloor &operator=(const TimerFloor &) = delete;

    /// Stops the chain and returns each chain's length in milliseconds.
    std::vector<double> stop();

    /// The chain's thread, so that its cost is not counted as the tool's, and
    /// can be set beside the worker's.
    pid_t thread_id() const { return tid.load(); }

private:
    void run(int waits);

    std::atomic_bool running{true};
    std::atomic<pid_t> tid{0};
    std::vector<double> chains;
    // Last: the chain's thread starts once everything it uses is in place.
    std::thread worker;
};
