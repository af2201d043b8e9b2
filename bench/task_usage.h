#pragma once

#include <QString>

#include <sys/types.h>

#include <cstdint>
#include <vector>

/// What the threads of a process have used so far, from /proc/<pid>/task:
/// CPU time, and how often each thread gave up its core (it went to sleep
/// and had to be woken) or lost it (the scheduler took it away). Read from
/// outside, so the process measured runs nothing for the measurement.
struct TaskSample
{
    pid_t tid = 0;
    QString name;
    std::int64_t cpu_ns = 0;
    std::int64_t voluntary = 0; ///< voluntary context switches: wake-ups
    std::int64_t involuntary = 0; ///< involuntary context switches: preemptions
};

/// Every thread of \a pid now.
std::vector<TaskSample> sample_tasks(pid_t pid);

/// Thread \a tid of \a pid now; a sample of zeros when it is gone.
TaskSample sample_task(pid_t pid, pid_t tid);

/// What threads used between two samplings, over \a seconds.
struct TaskRates
{
    double cpu_percent = 0; ///< share of one core
    double wakeups = 0; ///< per second
    double preemptions = 0; ///< per second
};

/// The change from \a before to \a after of the threads in both for which
/// \a chosen holds, over \a seconds.
template<typename Chosen>
TaskRates rates_between(const std::vector<TaskSample> &before, const std::vector<TaskSample> &after,
    double seconds, Chosen chosen)
{
    TaskRates rates;
    if (seconds <= 0)
        return rates;
    for (const TaskSample &now : after) {
        if (!chosen(now))
            continue;
        for (const TaskSample &then : before)
            if (then.tid == now.tid) {
                rates.cpu_percent += 100.0 * double(now.cpu_ns - then.cpu_ns) / (seconds * 1e9);
                rates.wakeups += double(now.voluntary - then.voluntary) / seconds;
                rates.preemptions += double(now.involuntary - then.involuntary) / seconds;
            }
    }
    return rates;
}
