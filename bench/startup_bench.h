#pragma once

#include <QString>

#include <vector>

/// The real program started as a user starts it, offscreen, and closed as
/// soon as its window has been painted.
struct StartupRun
{
    int runs = 0;
    /// Milliseconds from the spawn to: libraries loaded (before main), window
    /// shown, window first painted, process ended after the close.
    std::vector<double> loaded_ms, shown_ms, painted_ms, exit_ms;
    /// Largest peak resident set of a run, kilobytes.
    long peak_rss_kb = 0;
    /// Every run ended through the window's close ("Thank you", exit status 0).
    bool closed_normally = true;
};

/// Spawns \a program with "-platform offscreen" \a repetitions times (after one
/// warm-up run that is not counted), with \a probe preloaded to report its moments.
StartupRun measure_startup(const QString &program, const QString &probe, int repetitions);
