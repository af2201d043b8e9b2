/*
 * Tops up the virtual bus from a worker thread, about once a millisecond, to the byte total that
 * elapsed time calls for.
 */
#include "bench/noise_source.h"

#include "bench/process_usage.h"
#include "link/serial_thread.h"
#include "sim/virtual_bus.h"

#include <chrono>

namespace {

constexpr std::int64_t BYTES_PER_SECOND = SerialThread::LINE_RATE / 10;
constexpr char NOISE_BYTE = 0x55;

} // namespace

void NoiseSource::start()
{
    // Assigning to a thread that is still joinable would terminate the program.
    stop();
    running = true;
    worker = std::thread(&NoiseSource::run, this);
    while (tid.load() == 0)
        std::this_thread::yield();
}

void NoiseSource::stop()
{
    running = false;
    if (worker.joinable())
        worker.join();
    // Cleared so that the next start() waits for the new thread's id.
    tid = 0;
}

void NoiseSource::run()
{
    tid = ProcessUsage::current_tid();
    const std::int64_t began = ProcessUsage::now_ns();
    std::int64_t sent = 0;
    while (running) {
        // Paced by the clock, so that the stream keeps the line rate however
        // late this thread wakes.
        const std::int64_t due = (ProcessUsage::now_ns() - began) * BYTES_PER_SECOND / 1000000000;
        // Totals run from the start, so fractions carry over: 25 ms makes 1152 bytes, not 25 times
        // 46.
        if (due > sent) {
            line.inject(QByteArray(int(due - sent), NOISE_BYTE));
            sent = due;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}
