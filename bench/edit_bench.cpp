#include "bench/edit_bench.h"

#include "app/servo_window.h"
#include "bench/bench_session.h"
#include "bench/process_usage.h"
#include "bench/user_actions.h"
#include "config/parameter_items.h"
#include "link/bus_frame.h"
#include "link/serial_thread.h"

#include <QLineEdit>

#include <random>

namespace {

constexpr int START_TIMEOUT_MS = 15000;
/// Far beyond the few cycles a read-back takes.
constexpr int READ_BACK_TIMEOUT_MS = 2000;
constexpr int SLOT = 3;
constexpr std::uint16_t APP_ID = 0x0102;
/// The pause after a read-back before the next Return: up to the length of a
/// poll round with one servo (its slot, then an empty one), at 30 ms a cycle.
constexpr int PHASE_SPREAD_MS = 60;
/// A frame that the bus hears this soon after the write was queued may have
/// been built before: it was on its way (worker, pseudo-terminal, bus thread).
constexpr std::int64_t IN_FLIGHT_NS = 1000000;

struct Entry
{
    std::int64_t pressed_ns; ///< just before the key press
    std::int64_t queued_ns; ///< the handler has queued the write, the save and the read
    int value;
    std::int64_t saved_ns; ///< the status line said saved and read back; 0 when it never did
};

bool is_write(const QByteArray &frame, std::uint8_t item)
{
    return BusFrame::byte_at(frame, BusFrame::OFFSET_PRIM) == BusFrame::PRIM_WRITE
        && frame_item(frame) == item;
}

} // namespace

EditRun measure_edits(int trials)
{
    EditRun run;
    BenchSession session({{SLOT, APP_ID}});
    if (!session.ok())
        return run;
    session.press_connect();
    if (!session.wait_for_nine_values(START_TIMEOUT_MS))
        return run;
    BenchSession::pump_for(200);

    servoWindow &window = session.window();
    auto *field = window.findChild<QLineEdit *>(QStringLiteral("edit_p1"));
    std::mt19937 random(12345);
    std::vector<Entry> entries;
    QString awaited;
    // Connected after the window's own slot, so it runs right after the
    // window has handled the same reply.
    QObject context;
    QObject::connect(session.worker(), &SerialThread::rx_packet, &context, [&] {
        if (!entries.empty() && !entries.back().saved_ns && window.status_text() == awaited)
            entries.back().saved_ns = ProcessUsage::now_ns();
    });
    int value = session.bus().servo(0).live_value(P1);
    for (int trial = 0; trial < trials; ++trial) {
        value = (value + 1 + int(random() % 200)) % 256;
        awaited = UserAction::saved_status(P1, value);
        const std::int64_t pressed = ProcessUsage::now_ns();
        UserAction::enter_value(field, value);
        entries.push_back({pressed, ProcessUsage::now_ns(), value, 0});
        // The next Return only once this one's write, save and read have all
        // been answered: it would otherwise wait behind them.
        BenchSession::pump_until(
            [&] { return entries.back().saved_ns != 0; }, READ_BACK_TIMEOUT_MS);
        BenchSession::pump_for(int(random() % PHASE_SPREAD_MS));
    }
    BenchSession::pump_for(100);

    const std::vector<HeardEntry> heard = session.log().entries();
    for (const Entry &entry : entries) {
        if (entry.saved_ns)
            run.saved_ms.push_back(double(entry.saved_ns - entry.pressed_ns) / 1e6);
        int position = 0, write_at = -1;
        for (const HeardEntry &frame : heard) {
            if (frame.mono_ns <= entry.pressed_ns)
                continue;
            if (write_at < 0 && is_write(frame.bytes, P1)
                && value_unsigned_byte(frame.bytes) == entry.value) {
                write_at = position;
                run.write_ms.push_back(double(frame.mono_ns - entry.pressed_ns) / 1e6);
                run.write_next_cycle += position == 0;
            } else if (write_at >= 0 && is_write(frame.bytes, SAVE_FILE)) {
                run.save_ms.push_back(double(frame.mono_ns - entry.pressed_ns) / 1e6);
                run.save_cycle_after += position == write_at + 1;
                break;
            } else if (write_at < 0 && frame.mono_ns <= entry.queued_ns + IN_FLIGHT_NS) {
                ++run.in_flight;
                continue;
            }
            if (write_at < 0)
                run.extra_frame_ms.push_back(double(frame.mono_ns - entry.queued_ns) / 1e6);
            ++position;
        }
    }
    run.trials = int(entries.size());
    const ServoModel servo = session.bus().servo(0);
    run.servo_holds_last = !entries.empty() && servo.live_value(P1) == entries.back().value
        && servo.saved_value(P1) == entries.back().value;
    return run;
}
