#pragma once

#include <QString>
#include <QStringList>

#include <vector>

/// The real program started as a user starts it and closed as soon as its
/// window has been painted.
struct StartupRun
{
    int runs = 0;
    /// Milliseconds from the spawn to: libraries loaded (before main), window
    /// shown, window mapped by the window system, window first painted,
    /// process ended after the close.
    std::vector<double> loaded_ms, shown_ms, mapped_ms, painted_ms, exit_ms;
    /// Largest peak resident set of a run, kilobytes.
    long peak_rss_kb = 0;
    /// Every run ended through the window's close ("Thank you", exit status 0).
    bool closed_normally = true;
    /// Runs that had a GL implementation mapped when the window was first painted.
    int gl_runs = 0;
};

/// Spawns each of \a programs on \a platform ("offscreen", or "xcb" on the X
/// server at \a display) \a repetitions times, after one warm-up run each
/// that is not counted, with \a probe preloaded to report its moments. The
/// programs take turns, so that a change in the machine's load meets them
/// alike. One run each, in their order.
std::vector<StartupRun> measure_startup(const QStringList &programs, const QString &probe,
    const QString &platform, const QString &display, int repetitions);
