#include "bench/connect_bench.h"

#include "app/servo_window.h"
#include "bench/bench_session.h"
#include "bench/process_usage.h"
#include "config/parameter_items.h"
#include "link/serial_thread.h"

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

        const std::int64_t pressed = session.press_connect();
        std::int64_t shown = 0;
        QEventLoop loop;
        // Connected after the window's own slot, so it runs right after the
        // window has handled the same reply.
        QObject::connect(session.worker(), &SerialThread::rx_packet, &loop, [&] {
            if (!shown && session.window().read_position() == READ_SEQUENCE_END) {
                shown = ProcessUsage::now_ns();
                loop.quit();
            }
        });
        QTimer::singleShot(GIVE_UP_MS, &loop, &QEventLoop::quit);
        loop.exec();
        if (shown && last_value_shown(session))
            times.push_back(double(shown - pressed) / 1e6);
    }
    return times;
}
