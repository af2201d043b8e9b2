/*
 * Reads each thread's counters as text from /proc and turns them into samples. The figures are
 * running totals, so usage over a period is the difference of two samples. A tid of 0 marks a
 * thread that could not be read.
 */
#include "bench/task_usage.h"

#include <QDir>
#include <QFile>

namespace {

QByteArray read_file(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The name must start the line and be followed by a colon, so voluntary_ctxt_switches does not
// match the nonvoluntary line. The tab after the colon is trimmed before the number is parsed; a
// missing field gives 0.
std::int64_t status_field(const QByteArray &status, const QByteArray &field)
{
    for (const QByteArray &line : status.split('\n'))
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().toLongLong();
    return 0;
}

} // namespace

TaskSample sample_task(pid_t pid, pid_t tid)
{
    const QString folder = QStringLiteral("/proc/%1/task/%2/").arg(pid).arg(tid);
    TaskSample sample;
    // The first field of schedstat is the time on a CPU in nanoseconds, exact
    // where the tick-based figures of stat are 10 ms coarse.
    const QByteArray schedstat = read_file(folder + QStringLiteral("schedstat"));
    // Returning before tid is set is what tells callers that there is no sample.
    if (schedstat.isEmpty())
        return sample;
    sample.tid = tid;
    sample.cpu_ns = schedstat.split(' ').value(0).toLongLong();
    sample.name = QString::fromLocal8Bit(read_file(folder + QStringLiteral("comm")).trimmed());
    const QByteArray status = read_file(folder + QStringLiteral("status"));
    sample.voluntary = status_field(status, "voluntary_ctxt_switches");
    sample.involuntary = status_field(status, "nonvoluntary_ctxt_switches");
    return sample;
}

std::vector<TaskSample> sample_tasks(pid_t pid)
{
    std::vector<TaskSample> samples;
    const QStringList tasks = QDir(QStringLiteral("/proc/%1/task").arg(pid))
                                  .entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &task : tasks) {
        const TaskSample sample = sample_task(pid, pid_t(task.toInt()));
        // A thread can end between the listing of the folder and the reading of its files; such a
        // one is left out.
        if (sample.tid)
            samples.push_back(sample);
    }
    return samples;
}
