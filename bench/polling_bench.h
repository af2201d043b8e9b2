#pragma once

#include "bench/bench_session.h"

#include <sys/types.h>

#include <atomic>
#include <thread>

#include <vector>

class SerialThread;

/// Without a user's action only the window's read sequence queues requests,
/// one read at a time: at most this many wait at once.
constexpr int QUEUE_MOST_WITHOUT_ACTIONS = 1;

/// What a stretch of steady polling is measured under.
struct PollingSetup
{
    std::vector<ServoPlace> servos;
    bool echo = true; ///< the line returns our own bytes, as a single-wire bus does
    bool noise = false; ///< a continuous noise stream at the full line rate
    int seconds = 10; ///< length of the measured stretch
    int waits = 3; ///< timed waits of a cycle: the sleep and the read windows
};

/// Cycle periods and cost of the real window and worker while they poll.
struct PollingRun
{
    bool ok = false;
    std::vector<double> periods_ms;
    /// Shares of one core in percent, one sample a second: the tool (window
    /// and worker threads: the process less the virtual bus and the noise
    /// source), the worker thread alone, and the whole bench process (less
    /// the floor chain that measures the machine).
    std::vector<double> tool_cpu, worker_cpu, process_cpu;
    /// The same shares over the whole stretch.
    double tool_cpu_mean = 0, worker_cpu_mean = 0, process_cpu_mean = 0;
    /// Replies per frame sent.
    double replies_per_cycle = 0;
    /// Requests waiting in the worker's queue at the end.
    int queue_depth = 0;
    /// The most requests waiting at once over the stretch (QueueWatch).
    int queue_most = 0;
    /// The machine's floor over the same stretch: a bare chain of as many
    /// 10 ms waits as the cycle has, in milliseconds.
    std::vector<double> floor_ms;
};

/// Presses "Connect", lets the worker settle (and the servo's values be read,
/// with one servo), then measures \a setup.seconds of polling.
PollingRun measure_polling(const PollingSetup &setup);

/// Counts the requests waiting in \a worker's queue every few milliseconds,
/// on a thread of its own, and keeps the most seen. The thread is the
/// benchmark's: its cost is left out of the tool's (thread_id()), and the
/// window's thread wakes no more often than in the real program.
class QueueWatch
{
public:
    explicit QueueWatch(const SerialThread *worker);
    ~QueueWatch();
    QueueWatch(const QueueWatch &) = delete;
    QueueWatch &operator=(const QueueWatch &) = delete;

    /// The most that waited at once since the watch started or since the
    /// last call; starts counting afresh.
    int take_most();
    /// How many wait now.
    int waiting() const;
    pid_t thread_id() const { return tid.load(); }

private:
    void run();

    const SerialThread *watched;
    std::atomic_int most{0};
    std::atomic_bool running{true};
    std::atomic<pid_t> tid{0};
    // Last: the thread starts once everything it uses is in place.
    std::thread sampler;
};

/// Samples CPU shares once a second while the event loop runs.
class CpuSeries
{
public:
    /// \a excluded: threads that stand in for the line, not the tool; \a worker:
    /// the link worker's threads; \a instruments: the benchmark's own measuring
    /// threads, left out of every share.
    CpuSeries(const std::vector<pid_t> &excluded, const std::vector<pid_t> &worker,
        const std::vector<pid_t> &instruments = {});

    /// Runs the event loop for \a seconds, taking one sample a second.
    void run(int seconds);

    std::vector<double> tool, worker, process;
    double tool_mean = 0, worker_mean = 0, process_mean = 0;

private:
    std::vector<pid_t> excluded_threads;
    std::vector<pid_t> worker_threads;
    std::vector<pid_t> instrument_threads;
};
