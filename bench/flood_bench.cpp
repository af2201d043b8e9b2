#include "bench/flood_bench.h"

#include "app/servo_window.h"
#include "bench/bench_session.h"
#include "link/bus_frame.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

constexpr int START_TIMEOUT_MS = 15000;
constexpr int FLOOD_SLOT = 9;
constexpr int CYCLE_MS = 30;
/// How often the window's thread is asked to run a timer; a stall is the
/// time beyond this between two of its runs.
constexpr int BEAT_MS = 5;

/// The longest gap between two beats of a timer on the window's thread, less
/// the beat itself, over \a ms.
double longest_stall_over(int ms)
{
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
    QTimer beat;
    beat.setTimerType(Qt::PreciseTimer);
    QObject::connect(&beat, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    clock.start();
    beat.start(BEAT_MS);
    BenchSession::pump_for(ms);
    return std::max(0.0, double(longest) / 1e6 - BEAT_MS);
}

} // namespace

FloodRun measure_flood(int seconds, int ids_per_cycle)
{
    FloodRun run;
    BenchSession session({{3, 0x0102}});
    if (!session.ok())
        return run;
    session.press_connect();
    if (!session.wait_for_nine_values(START_TIMEOUT_MS))
        return run;
    run.quiet_stall_ms = longest_stall_over(seconds * 1000);

    // The device answers on one slot with an ID it never used before, as
    // many times a cycle as asked.
    std::atomic_bool flooding{true};
    std::atomic_int made_up{0};
    std::thread device([&] {
        std::uint16_t next_id = 1000;
        while (flooding) {
            QByteArray frames;
            for (int i = 0; i < ids_per_cycle; ++i) {
                QByteArray frame = BusFrame::make(BusFrame::PRIM_DATA, next_id++);
                BusFrame::address(frame, FLOOD_SLOT);
                frames += frame;
            }
            session.bus().inject(frames);
            made_up += ids_per_cycle;
            std::this_thread::sleep_for(std::chrono::milliseconds(CYCLE_MS));
        }
    });
    run.flood_stall_ms = longest_stall_over(seconds * 1000);
    flooding = false;
    device.join();
    run.made_up_ids = made_up;
    run.list_entries
        = session.window().findChild<QComboBox *>(QStringLiteral("servoList"))->count();
    run.ok = true;
    return run;
}
