#include "bench/soak.h"

#include "bench/bench_session.h"
#include "bench/polling_bench.h"
#include "bench/process_usage.h"
#include "bench/stats.h"
#include "link/serial_thread.h"

#include <QString>

#include <algorithm>

namespace {

constexpr int SERVOS = 32;
constexpr int START_TIMEOUT_MS = 15000;
/// Growth of the resident set, first third of the samples to the last, that still counts as flat.
constexpr double FLAT_RSS_MB = 2.0;
/// Rise of the tool's CPU share, first third of the samples to the last, that still counts as flat.
constexpr double FLAT_CPU_POINTS = 0.2;

/// Rise of the most requests waiting at once in a line, first third of the
/// lines to the last, that still counts as flat. The most itself may never
/// pass QUEUE_MOST_WITHOUT_ACTIONS: the soak makes no edit.
constexpr double FLAT_QUEUE_FRAMES = 0.5;

struct SoakSample
{
    double resident_mb;
    double tool_cpu;
    int queue_most; ///< the most requests waiting at once during the line's interval
    int queued; ///< requests waiting as the line is written
};

double mb(long kb)
{
    return double(kb) / 1024.0;
}

} // namespace

int run_soak(int seconds, int interval_seconds, bool shared_app_id, std::FILE *out)
{
    std::vector<ServoPlace> servos = servos_in_slots(SERVOS);
    if (shared_app_id)
        for (ServoPlace &servo : servos)
            servo.app_id = servos.front().app_id;
    BenchSession session(servos);
    if (!session.ok() || (session.press_connect(), !session.wait_for_frames(1, START_TIMEOUT_MS))) {
        std::fprintf(out, "soak: the virtual bus could not be started\n");
        return 2;
    }
    std::fprintf(out,
        "Soak: %d servos (%s) for %d s, one line per %d s. CPU in percent of one core: the "
        "tool (window and worker), the worker alone, the whole process with the virtual bus. "
        "Requests waiting in the worker's queue: the most at once over the line's interval, "
        "counted every few milliseconds, and how many wait as the line is written.\n\n",
        SERVOS, shared_app_id ? "one shared application ID" : "each its own application ID",
        seconds, interval_seconds);
    std::fprintf(out,
        "| t (s) | RSS (MB) | peak RSS (MB) | CPU tool | CPU worker | CPU process | cycles | "
        "cycle median (ms) | cycle p99 (ms) | requests waiting, most | requests waiting now |\n"
        "|--:|--:|--:|--:|--:|--:|--:|--:|--:|--:|--:|\n");
    std::fflush(out);

    const std::vector<pid_t> worker = ProcessUsage::threads_named("SerialThread");
    QueueWatch queue(session.worker());
    std::vector<SoakSample> samples;
    for (int elapsed = 0; elapsed < seconds;) {
        const int step = std::min(interval_seconds, seconds - elapsed);
        const std::int64_t from = ProcessUsage::now_ns();
        CpuSeries cpu({session.log().bus_thread()}, worker, {queue.thread_id()});
        cpu.run(step);
        elapsed += step;
        const std::vector<double> periods
            = cycle_periods_ms(session.log().entries(), from, ProcessUsage::now_ns());
        // Neither record may grow over the hours: only the tool's memory is of interest.
        session.log().clear();
        session.bus().clear_heard();

        const Summary cycle = summarize(periods);
        const SoakSample sample{
            mb(ProcessUsage::resident_kb()), cpu.tool_mean, queue.take_most(), queue.waiting()};
        samples.push_back(sample);
        std::fprintf(out,
            "| %d | %.1f | %.1f | %.2f | %.2f | %.2f | %d | %.2f | %.2f | %d | %d |\n", elapsed,
            sample.resident_mb, mb(ProcessUsage::peak_resident_kb()), cpu.tool_mean,
            cpu.worker_mean, cpu.process_mean, cycle.count, cycle.median, cycle.p99,
            sample.queue_most, sample.queued);
        std::fflush(out);
    }

    if (samples.size() < 2) {
        std::fprintf(out, "\nsoak: too short to judge; run at least two intervals\n");
        return 1;
    }
    // Averages over the first and the last third of the lines, so that one
    // busy minute of the machine does not decide.
    const size_t third = std::max<size_t>(1, samples.size() / 3);
    const auto mean_of = [&samples, third](bool last, auto field) {
        double sum = 0;
        for (size_t i = 0; i < third; ++i)
            sum += field(samples[last ? samples.size() - third + i : i]);
        return sum / double(third);
    };
    const auto rss = [](const SoakSample &sample) { return sample.resident_mb; };
    const auto cpu = [](const SoakSample &sample) { return sample.tool_cpu; };
    const auto queue_most = [](const SoakSample &sample) { return double(sample.queue_most); };
    const double rss_growth = mean_of(true, rss) - mean_of(false, rss);
    const double cpu_rise = mean_of(true, cpu) - mean_of(false, cpu);
    const double queue_growth = mean_of(true, queue_most) - mean_of(false, queue_most);
    int most_waiting = 0;
    for (const SoakSample &sample : samples)
        most_waiting = std::max(most_waiting, sample.queue_most);
    const bool flat = rss_growth <= FLAT_RSS_MB && cpu_rise <= FLAT_CPU_POINTS
        && queue_growth <= FLAT_QUEUE_FRAMES && most_waiting <= QUEUE_MOST_WITHOUT_ACTIONS;
    std::fprintf(out,
        "\nFrom the first third of the lines to the last: resident set %+.2f MB, tool CPU "
        "%+.2f points, most requests waiting %+.2f; at most %d waiting at once over the whole "
        "run (flat: at most %+.1f MB, %+.2f points, %+.1f requests, and %d at once): %s\n",
        rss_growth, cpu_rise, queue_growth, most_waiting, FLAT_RSS_MB, FLAT_CPU_POINTS,
        FLAT_QUEUE_FRAMES, QUEUE_MOST_WITHOUT_ACTIONS, flat ? "flat" : "NOT flat");
    return flat ? 0 : 1;
}
