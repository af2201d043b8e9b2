/*
 * Runs the programs one at a time, each to its end, and turns the probe's clock readings into
 * milliseconds since that run's spawn. Readings are fetched only after wait_for_end() has
 * returned, and the results keep the order of the programs.
 */
#include "bench/startup_bench.h"

#include "bench/program_run.h"

namespace {

constexpr int GIVE_UP_MS = 20000;

// Takes nanoseconds of the same clock: 1500000 ns apart gives 1.5.
double ms_between(std::int64_t from, std::int64_t to)
{
    return double(to - from) / 1e6;
}

} // namespace

std::vector<StartupRun> measure_startup(const QStringList &programs, const QString &probe,
    const QString &platform, const QString &display, int repetitions)
{
    std::vector<StartupRun> runs(std::size_t(programs.size()));
    // Warm-up: the libraries into the page cache, as on a desktop in use.
    for (const QString &program : programs)
        ProgramRun({program, {}, probe, platform, display, false}).wait_for_end(GIVE_UP_MS);
    for (int repetition = 0; repetition < repetitions; ++repetition) {
        for (int index = 0; index < programs.size(); ++index) {
            StartupRun &run = runs[std::size_t(index)];
            ProgramRun start({programs.at(index), {}, probe, platform, display, false});
            start.wait_for_end(GIVE_UP_MS);
            // One bad end keeps this false for the program's remaining runs. It is updated before
            // the check below, so a run whose times are dropped still counts here.
            run.closed_normally = run.closed_normally && start.closed_normally();
            const std::int64_t loaded = start.reported("loaded");
            const std::int64_t shown = start.reported("shown");
            const std::int64_t mapped = start.reported("mapped");
            const std::int64_t painted = start.reported("painted");
            // A moment that was not reported reads as 0. Skipping the whole run keeps the five
            // lists equally long, with one entry per counted run.
            if (!loaded || !shown || !mapped || !painted)
                continue;
            ++run.runs;
            const std::int64_t spawned = start.spawned_ns();
            run.loaded_ms.push_back(ms_between(spawned, loaded));
            run.shown_ms.push_back(ms_between(spawned, shown));
            run.mapped_ms.push_back(ms_between(spawned, mapped));
            run.painted_ms.push_back(ms_between(spawned, painted));
            run.exit_ms.push_back(ms_between(spawned, start.ended_ns()));
            run.peak_rss_kb = std::max(run.peak_rss_kb, start.peak_rss_kb());
            // Used as a yes or no: any value but 0 adds one run.
            run.gl_runs += start.reported("gl") ? 1 : 0;
        }
    }
    return runs;
}
