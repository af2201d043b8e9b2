#pragma once

#include "bench/bench_session.h"
#include "bench/task_usage.h"

#include <QString>

#include <vector>

/// A stretch of polling by the real program in a process of its own, as a
/// desktop runs it: the demo's window (the tool's own, with the line given
/// on its command line) on the virtual bus, "Connect" clicked by the probe.
/// Nothing of the benchmark runs inside it but the probe, which only notes
/// the time of each frame written; everything is read from outside.
struct DesktopSetup
{
    QString program; ///< servo-config-demo, which takes a line with --port
    QString probe;
    QString platform; ///< "offscreen", or "xcb" on the X server at display
    QString display;
    std::vector<ServoPlace> servos;
    bool echo = true;
    int seconds = 30;
    int waits = 3; ///< 10 ms steps of a cycle, for the machine's floor
};

struct DesktopRun
{
    bool ok = false;
    QString problem; ///< what went wrong, when not ok
    /// Periods between frames as the bus heard them and as the program wrote
    /// them (its write() calls), and the bare chain of waits beside them.
    std::vector<double> bus_periods_ms, program_periods_ms, floor_ms;
    /// The program's share of one core, one sample a second, and over the stretch.
    std::vector<double> program_cpu;
    double program_cpu_mean = 0;
    /// The link worker's thread, the window's (main) thread, the program's
    /// other threads, and the bare chain of waits, over the stretch.
    TaskRates worker, window, others, floor;
};

/// Starts the program, connects, lets the line settle and the attached
/// servo's values be read, then measures \a setup.seconds of polling.
DesktopRun measure_desktop_polling(const DesktopSetup &setup);
