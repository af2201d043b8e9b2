#include "bench/pick_bench.h"

#include "app/servo_window.h"
#include "bench/nominal.h"
#include "bench/painted_values.h"
#include "bench/process_usage.h"
#include "bench/user_actions.h"
#include "config/parameter_items.h"

#include <QEventLoop>
#include <QLineEdit>
#include <QTimer>

#include <random>

namespace {

constexpr int START_TIMEOUT_MS = 15000;
constexpr int GIVE_UP_MS = 10000;
/// A right end offset of its own for each servo, so that the window's fields
/// tell which servo's values they show.
constexpr std::uint16_t FIRST_RIGHT_OFFSET = 1000;

bool holds(const servoWindow &window, const ServoPlace &servo)
{
    return window.attached_app_id() == servo.app_id
        && window.session().attached_slot() == servo.slot
        && window.session().read_position() == READ_SEQUENCE_END;
}

// The last field the read sequence fills shows what the picked servo holds.
bool own_value_shown(BenchSession &session, int index)
{
    const auto *field = session.window().findChild<QLineEdit *>(QStringLiteral("edit_right"));
    const int held = session.bus().servo(index).live_value(RIGHT_POINT_OFFSET);
    return field && field->text() == QString::number(std::int16_t(held));
}

} // namespace

PickRun measure_picks(const std::vector<ServoPlace> &servos, int picks)
{
    PickRun run;
    BenchSession session(servos);
    if (!session.ok() || servos.size() < 2)
        return run;
    for (int index = 0; index < int(servos.size()); ++index)
        session.bus().with_servo(index, [index](ServoModel &servo) {
            servo.set_value(RIGHT_POINT_OFFSET, std::uint16_t(FIRST_RIGHT_OFFSET + index));
        });
    session.press_connect();
    servoWindow &window = session.window();
    // Every servo heard, so every slot is in the active round.
    if (!BenchSession::pump_until(
            [&] {
                return holds(window, servos.front())
                    && UserAction::servos_listed(window) == int(servos.size());
            },
            START_TIMEOUT_MS))
        return run;

    // Up to the length of a poll round: each servo's slot, then an empty one.
    const int phase_spread_ms = int(double(servos.size() + 1) * Nominal::cycle_ms(true));
    std::mt19937 random(24680);
    size_t attached = 0;
    auto *field = window.findChild<QLineEdit *>(QStringLiteral("edit_right"));
    if (!field)
        return run;
    for (int pick = 0; pick < picks; ++pick) {
        BenchSession::pump_for(int(random() % phase_spread_ms));
        const size_t next = (attached + 1) % servos.size();
        const ServoPlace &picked = servos[next];
        QEventLoop loop;
        PaintWatch shown(
            field, [&] { return holds(window, picked) && own_value_shown(session, int(next)); });
        shown.on_painted = [&loop] { loop.quit(); };
        QTimer::singleShot(GIVE_UP_MS, &loop, &QEventLoop::quit);
        const std::int64_t pressed = ProcessUsage::now_ns();
        if (!UserAction::pick_servo(window, picked.app_id, picked.slot))
            break;
        ++run.trials;
        loop.exec();
        if (!shown.painted_ns())
            break;
        attached = next;
        run.shown_ms.push_back(double(shown.painted_ns() - pressed) / 1e6);
    }
    return run;
}
