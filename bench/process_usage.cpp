/*
 * Reads this process's CPU time and memory from getrusage() and /proc/self, and turns pairs of
 * snapshots into percentages of one core. The counters in a snapshot are cumulative, so a caller
 * takes one before and one after a stretch and passes both to threads_percent() or
 * process_percent(). Threads busy on several cores can add up to more than 100.
 */
#include "bench/process_usage.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <chrono>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace ProcessUsage {

namespace {

long status_field_kb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // The colon keeps a field from matching a longer name that begins the same way.
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLong();
    return -1;
}

// The first field of schedstat is the thread's time on a CPU in nanoseconds,
// exact where the tick-based figures of stat are 10 ms coarse.
std::int64_t thread_cpu_ns(pid_t tid)
{
    QFile schedstat(QStringLiteral("/proc/self/task/%1/schedstat").arg(tid));
    if (!schedstat.open(QIODevice::ReadOnly))
        return 0;
    return schedstat.readAll().split(' ').value(0).toLongLong();
}

} // namespace

std::int64_t now_ns()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

pid_t current_tid()
{
    return static_cast<pid_t>(::syscall(SYS_gettid));
}

std::vector<pid_t> threads_named(const char *name)
{
    std::vector<pid_t> found;
    const QStringList tasks
        = QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &task : tasks) {
        QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(task));
        // The kernel ends comm with a newline, which trimmed() removes. Linux keeps at most 15
        // characters of a thread's name, so a longer name finds nothing.
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == name)
            found.push_back(static_cast<pid_t>(task.toInt()));
    }
    return found;
}

long resident_kb()
{
    return status_field_kb("VmRSS");
}

long peak_resident_kb()
{
    return status_field_kb("VmHWM");
}

CpuSnapshot cpu_snapshot(const std::vector<pid_t> &threads)
{
    CpuSnapshot snapshot;
    snapshot.wall_ns = now_ns();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto to_ns = [](const timeval &time) {
        // Microseconds become nanoseconds: 2 s and 500 us give 2,000,500,000.
        return std::int64_t(time.tv_sec) * 1000000000 + std::int64_t(time.tv_usec) * 1000;
    };
    snapshot.process_ns = to_ns(usage.ru_utime) + to_ns(usage.ru_stime);
    for (pid_t tid : threads)
        snapshot.thread_ns[tid] = thread_cpu_ns(tid);
    return snapshot;
}

double threads_percent(
    const CpuSnapshot &from, const CpuSnapshot &to, const std::vector<pid_t> &threads)
{
    const double wall = double(to.wall_ns - from.wall_ns);
    if (wall <= 0)
        return 0;
    std::int64_t used = 0;
    for (pid_t tid : threads) {
        const auto before = from.thread_ns.find(tid);
        const auto after = to.thread_ns.find(tid);
        // A thread absent from either snapshot adds nothing, so it must be in the lists given to
        // cpu_snapshot().
        if (before != from.thread_ns.end() && after != to.thread_ns.end())
            used += after->second - before->second;
    }
    // 250 ms of CPU time within 1000 ms gives 25.
    return 100.0 * double(used) / wall;
}

double process_percent(
    const CpuSnapshot &from, const CpuSnapshot &to, const std::vector<pid_t> &excluded)
{
    const double wall = double(to.wall_ns - from.wall_ns);
    if (wall <= 0)
        return 0;
    const double whole = 100.0 * double(to.process_ns - from.process_ns) / wall;
    // A process at 130 with excluded threads at 50 leaves 80. An excluded thread that was not in
    // both snapshots stays counted in the result.
    return whole - threads_percent(from, to, excluded);
}

} // namespace ProcessUsage
