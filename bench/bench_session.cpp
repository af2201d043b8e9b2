/*
 * Drives the real window against a virtual bus while a log notes the frames. The constructor joins
 * log, bus and window in that order, and callers ask ok() before going on. The waits for frames
 * and for values both go through pump_until(), which keeps the event loop running, so the window
 * goes on handling replies meanwhile.
 */
#include "bench/bench_session.h"

#include "app/serial_ports.h"
#include "app/servo_window.h"
#include "bench/process_usage.h"
#include "config/parameter_items.h"
#include "link/serial_thread.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr int CONDITION_POLL_MS = 5;

} // namespace

std::vector<ServoPlace> servos_in_slots(int count)
{
    std::vector<ServoPlace> places;
    for (int slot = 0; slot < count; ++slot)
        places.push_back({slot, std::uint16_t(0x0101 + slot)});
    return places;
}

BenchSession::BenchSession(const std::vector<ServoPlace> &servos, bool echo)
{
    // The observer has to be in place before start(), and the window needs the port path of the
    // started bus.
    heard.attach(line);
    line.set_echo(echo);
    for (const ServoPlace &place : servos)
        line.add_servo(place.slot, place.app_id);
    started = line.start();
    win = std::make_unique<servoWindow>(fixed_ports({line.port_path()}));
}

BenchSession::~BenchSession()
{
    // The window goes first, while the bus still runs, so that it does not outlive its line.
    win.reset();
    line.stop();
}

std::int64_t BenchSession::press_connect()
{
    auto *connect = win->findChild<QPushButton *>(QStringLiteral("button_connect"));
    // Read before click(), so that the handler's own work counts in the latency.
    const std::int64_t pressed = ProcessUsage::now_ns();
    connect->click();
    return pressed;
}

SerialThread *BenchSession::worker() const
{
    return win->worker();
}

bool BenchSession::wait_for_frames(size_t count, int timeout_ms)
{
    return pump_until([this, count] { return heard.size() >= count; }, timeout_ms);
}

bool BenchSession::wait_for_nine_values(int timeout_ms)
{
    return pump_until(
        [this] { return win->session().read_position() == READ_SEQUENCE_END; }, timeout_ms);
}

void BenchSession::pump_for(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

bool BenchSession::pump_until(const std::function<bool()> &done, int timeout_ms)
{
    const QDeadlineTimer deadline(timeout_ms);
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done() || deadline.hasExpired())
            loop.quit();
    });
    check.start(CONDITION_POLL_MS);
    if (!done())
        loop.exec();
    // Asked once more, so a condition met just at the deadline still counts.
    return done();
}
