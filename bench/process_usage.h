#pragma once

#include <sys/types.h>

#include <cstdint>
#include <map>
#include <vector>

/// What this process costs: CPU time of the whole process and of single
/// threads, resident memory. Linux only (getrusage and /proc/self).
namespace ProcessUsage {

/// Steady clock, the same as CLOCK_MONOTONIC, in nanoseconds.
std::int64_t now_ns();

/// The calling thread's id.
pid_t current_tid();

/// Threads of this process whose name is \a name (as the system shows it).
std::vector<pid_t> threads_named(const char *name);

/// Resident set now and its peak, in kilobytes (VmRSS and VmHWM).
long resident_kb();
long peak_resident_kb();

/// CPU time used so far by the whole process and by some of its threads.
struct CpuSnapshot
{
    std::int64_t wall_ns = 0;
    std::int64_t process_ns = 0;
    std::map<pid_t, std::int64_t> thread_ns;
};

/// Takes a snapshot; \a threads are the threads whose own time is wanted.
CpuSnapshot cpu_snapshot(const std::vector<pid_t> &threads);

/// Share of one core, in percent, used between \a from and \a to by the whole
/// process, less the time of the threads in \a excluded.
double process_percent(
    const CpuSnapshot &from, const CpuSnapshot &to, const std::vector<pid_t> &excluded = {});

/// Share of one core, in percent, used between \a from and \a to by \a threads alone.
double threads_percent(
    const CpuSnapshot &from, const CpuSnapshot &to, const std::vector<pid_t> &threads);

} // namespace ProcessUsage
