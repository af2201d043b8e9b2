/*
 * Times connecting as the user sees it, from just before the click to the paint that shows the
 * last value read. Each repetition has a fresh session, watches the field that is filled last and
 * runs the event loop until that paint or the time limit. Failed repetitions leave no sample, so
 * the result can be shorter than asked.
 */
#include "bench/connect_bench.h"

#include "app/servo_window.h"
#include "bench/bench_session.h"
#include "bench/painted_values.h"
#include "config/parameter_items.h"

#include <QEventLoop>
#include <QLineEdit>
#include <QTimer>

namespace {

constexpr int GIVE_UP_MS = 20000;
constexpr int SHOWN_BEFORE_CONNECT_MS = 100;
constexpr std::uint16_t APP_ID = 0x0102;

// The last field the read sequence fills shows what the servo holds.
bool last_value_shown(BenchSession &session)
{
    const auto *field = session.window().findChild<QLineEdit *>(QStringLiteral("edit_right"));
    // The raw 16-bit word is compared as signed, so 65526 has to show as -10.
    const int held = session.bus().servo(0).live_value(RIGHT_POINT_OFFSET);
    return field && field->text() == QString::number(std::int16_t(held));
}

} // namespace

std::vector<double> measure_connect(int slot, int repetitions)
{
    std::vector<double> times;
    for (int repetition = 0; repetition < repetitions; ++repetition) {
        BenchSession session({{slot, APP_ID}});
        if (!session.ok())
            continue;
        BenchSession::pump_for(SHOWN_BEFORE_CONNECT_MS);

        auto *field = session.window().findChild<QLineEdit *>(QStringLiteral("edit_right"));
        if (!field)
            continue;
        QEventLoop loop;
        PaintWatch shown(field, [&session] {
            return session.window().session().read_position() == READ_SEQUENCE_END
                && last_value_shown(session);
        });
        // Set before the click, so that the awaited paint cannot be missed.
        shown.on_painted = [&loop] { loop.quit(); };
        const std::int64_t pressed = session.press_connect();
        // The loop is the timer's receiver, so a timer still pending goes with it and cannot reach
        // the next repetition.
        QTimer::singleShot(GIVE_UP_MS, &loop, &QEventLoop::quit);
        loop.exec();
        if (shown.painted_ns())
            times.push_back(double(shown.painted_ns() - pressed) / 1e6);
    }
    return times;
}
