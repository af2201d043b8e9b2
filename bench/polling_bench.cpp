/*
 * Connects a session, lets it settle, then measures a stretch of polling while helper threads
 * sample beside it. The samplers start only after the warm-up; once CpuSeries has run for the
 * asked seconds, the session's log is cut to that same stretch. CpuSeries turns pairs of CPU
 * snapshots into shares of one core, while QueueWatch keeps a maximum in an atomic that its thread
 * raises and take_most() resets. A run that cannot start returns early with ok still false.
 */
#include "bench/polling_bench.h"

#include "app/servo_window.h"
#include "bench/process_usage.h"
#include "bench/timer_floor.h"
#include "link/serial_thread.h"
#include "sim/noise_source.h"

#include <algorithm>
#include <chrono>

namespace {

constexpr int START_TIMEOUT_MS = 15000;
constexpr size_t WARM_UP_FRAMES = 20;
/// A cycle lasts 20 to 60 ms: a request that waits for one is seen.
constexpr int QUEUE_SAMPLE_MS = 5;

} // namespace

QueueWatch::QueueWatch(const SerialThread *worker)
    : watched(worker)
    , sampler(&QueueWatch::run, this)
{
    // Waits for the thread to publish its ID, so that thread_id() is usable in CPU accounting as
    // soon as the constructor returns.
    while (tid.load() == 0)
        std::this_thread::yield();
}

QueueWatch::~QueueWatch()
{
    running = false;
    sampler.join();
}

void QueueWatch::run()
{
    tid = ProcessUsage::current_tid();
    while (running) {
        int seen = most.load();
        const int now = waiting();
        // A failed exchange reloads seen and tries again. If now is 2, seen is 1 and take_most()
        // has just reset most to 0, seen becomes 0 and 2 is stored.
        while (now > seen && !most.compare_exchange_weak(seen, now)) { }
        std::this_thread::sleep_for(std::chrono::milliseconds(QUEUE_SAMPLE_MS));
    }
}

int QueueWatch::take_most()
{
    const int now = waiting();
    // Restarts from the present count, not 0, since requests still waiting belong to the next
    // stretch too. The maximum also covers a rise not sampled yet: most 1 and now 2 give 2.
    return std::max(most.exchange(now), now);
}

int QueueWatch::waiting() const
{
    return watched ? watched->queued_count() : 0;
}

CpuSeries::CpuSeries(const std::vector<pid_t> &excluded, const std::vector<pid_t> &worker,
    const std::vector<pid_t> &instruments)
    : excluded_threads(excluded)
    , worker_threads(worker)
    , instrument_threads(instruments)
{
    excluded_threads.insert(excluded_threads.end(), instruments.begin(), instruments.end());
}

void CpuSeries::run(int seconds)
{
    std::vector<pid_t> watched = excluded_threads;
    watched.insert(watched.end(), worker_threads.begin(), worker_threads.end());
    // Shares count a thread only if both snapshots hold it, so one list serves them all.
    const ProcessUsage::CpuSnapshot first = ProcessUsage::cpu_snapshot(watched);
    ProcessUsage::CpuSnapshot previous = first;
    for (int second = 0; second < seconds; ++second) {
        BenchSession::pump_for(1000);
        const ProcessUsage::CpuSnapshot now = ProcessUsage::cpu_snapshot(watched);
        tool.push_back(ProcessUsage::process_percent(previous, now, excluded_threads));
        worker.push_back(ProcessUsage::threads_percent(previous, now, worker_threads));
        process.push_back(ProcessUsage::process_percent(previous, now, instrument_threads));
        previous = now;
    }
    // Taken from the first and last snapshots, so samples of uneven length are weighted by their
    // real duration.
    tool_mean = ProcessUsage::process_percent(first, previous, excluded_threads);
    worker_mean = ProcessUsage::threads_percent(first, previous, worker_threads);
    process_mean = ProcessUsage::process_percent(first, previous, instrument_threads);
}

PollingRun measure_polling(const PollingSetup &setup)
{
    PollingRun run;
    BenchSession session(setup.servos, setup.echo);
    if (!session.ok())
        return run;
    NoiseSource noise(session.bus(), NoiseSource::FULL_LINE_RATE, NoiseSource::Bytes::NeverAFrame);

    session.press_connect();
    if (!session.wait_for_frames(1, START_TIMEOUT_MS))
        return run;
    if (setup.servos.size() == 1 && !session.wait_for_nine_values(START_TIMEOUT_MS))
        return run;
    if (setup.noise)
        noise.start();
    // The target counts on from what the log already holds, so frames from the start-up don't
    // shorten the warm-up.
    if (!session.wait_for_frames(session.log().size() + WARM_UP_FRAMES, START_TIMEOUT_MS))
        return run;

    TimerFloor floor(setup.waits);
    std::vector<pid_t> excluded{session.log().bus_thread()};
    if (setup.noise)
        excluded.push_back(static_cast<pid_t>(noise.thread_id()));
    QueueWatch queue(session.worker());
    CpuSeries cpu(excluded, ProcessUsage::threads_named("SerialThread"),
        {floor.thread_id(), queue.thread_id()});
    const std::int64_t from = ProcessUsage::now_ns();
    cpu.run(setup.seconds);
    const std::int64_t to = ProcessUsage::now_ns();
    run.floor_ms = floor.stop();

    const std::vector<HeardEntry> heard = session.log().entries();
    run.periods_ms = cycle_periods_ms(heard, from, to);
    int frames = 0, replies = 0;
    for (const HeardEntry &entry : heard)
        if (entry.mono_ns >= from && entry.mono_ns < to) {
            ++frames;
            replies += entry.answers;
        }
    // For example, 48 replies to 12 frames give 4; without frames the result is 0, not a division
    // by zero.
    run.replies_per_cycle = frames ? double(replies) / frames : 0;
    run.queue_depth = queue.waiting();
    run.queue_most = queue.take_most();
    run.tool_cpu = cpu.tool;
    run.worker_cpu = cpu.worker;
    run.process_cpu = cpu.process;
    run.tool_cpu_mean = cpu.tool_mean;
    run.worker_cpu_mean = cpu.worker_mean;
    run.process_cpu_mean = cpu.process_mean;
    run.ok = !run.periods_ms.empty();
    return run;
}
