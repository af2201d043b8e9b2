#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <sys/types.h>

#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

/// One of our programs started as a user starts it, with the benchmark's
/// probe (bench/program_probe.cpp) preloaded to report its moments.
class ProgramRun
{
public:
    struct Setup
    {
        QString program;
        QStringList arguments;
        QString probe;
        /// "offscreen", or "xcb" for the X server in \a display.
        QString platform;
        QString display;
        /// Click "Connect" once the window is painted instead of closing it.
        bool click_connect = false;
    };

    explicit ProgramRun(const Setup &setup);
    /// Kills the program if it still runs.
    ~ProgramRun();
    ProgramRun(const ProgramRun &) = delete;
    ProgramRun &operator=(const ProgramRun &) = delete;

    bool started() const { return pid > 0; }
    pid_t process() const { return pid; }
    /// Steady clock just before the spawn, nanoseconds.
    std::int64_t spawned_ns() const { return spawned; }

    /// Waits until the probe has reported \a event; false when the program
    /// ended or \a timeout_ms passed first.
    bool wait_for(const QByteArray &event, int timeout_ms);
    /// The value the probe reported for \a event (a time for the moments);
    /// 0 when it has not.
    std::int64_t reported(const QByteArray &event) const;

    /// Asks the program to close (SIGTERM, which the demo takes as closing
    /// its window) and waits for its end.
    void close(int timeout_ms);
    /// Waits for the program's end, killing it after \a timeout_ms.
    void wait_for_end(int timeout_ms);

    /// Once ended: steady clock at the end, its peak resident set, whether it
    /// ended through its window's close ("Thank you", exit status 0), and the
    /// frames it wrote (steady clock, in order).
    std::int64_t ended_ns() const { return ended; }
    long peak_rss_kb() const { return peak_kb; }
    bool closed_normally() const { return normal_end; }
    std::vector<std::int64_t> frames() const;

private:
    void read_reports();

    pid_t pid = 0;
    std::int64_t spawned = 0, ended = 0;
    long peak_kb = 0;
    bool normal_end = false;
    bool waited = false;
    int probe_fd = -1, output_fd = -1;

    mutable std::mutex mutex;
    std::condition_variable changed;
    std::map<QByteArray, std::int64_t> moments;
    std::vector<std::int64_t> frame_times;
    QByteArray output;
    bool reports_ended = false;
    std::thread reader;
};
