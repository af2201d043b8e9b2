/*
 * Times how long stop() holds the calling thread while noise runs on the virtual bus. One session
 * and one noise source serve all repetitions.
 */
#include "bench/stop_bench.h"

#include "bench/bench_session.h"
#include "bench/process_usage.h"
#include "link/serial_thread.h"
#include "sim/noise_source.h"

#include <random>

namespace {

constexpr int START_TIMEOUT_MS = 15000;
constexpr size_t CYCLES_BEFORE_STOP = 5;

} // namespace

std::vector<double> measure_stop_under_noise(int repetitions)
{
    std::vector<double> times;
    BenchSession session({{3, 0x0102}});
    if (!session.ok())
        return times;
    NoiseSource noise(session.bus(), NoiseSource::FULL_LINE_RATE, NoiseSource::Bytes::NeverAFrame);
    noise.start();
    // The fixed seed repeats the same sequence of waits in every call.
    std::mt19937 random(54321);
    for (int repetition = 0; repetition < repetitions; ++repetition) {
        // "Connect" again: the previous worker has finished, a new one starts.
        session.press_connect();
        // The log keeps earlier repetitions' entries, so the target is relative: at 40 entries it
        // waits for 45. A timeout adds no time, leaving the result shorter.
        if (!session.wait_for_frames(session.log().size() + CYCLES_BEFORE_STOP, START_TIMEOUT_MS))
            continue;
        BenchSession::pump_for(int(random() % 60));
        const std::int64_t from = ProcessUsage::now_ns();
        session.worker()->stop();
        times.push_back(double(ProcessUsage::now_ns() - from) / 1e6);
    }
    return times;
}
