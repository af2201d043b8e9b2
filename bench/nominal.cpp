#include "bench/nominal.h"

#include "app/serial_ports.h"
#include "app/servo_window.h"
#include "bench/bench_session.h"
#include "bench/user_actions.h"
#include "config/parameter_items.h"
#include "link/serial_thread.h"
#include "link/serial_thread_p.h"
#include "sim/servo_model.h"
#include "support/held_link.h"

#include <QCoreApplication>
#include <QLineEdit>

#include <algorithm>
#include <functional>
#include <memory>
#include <thread>

namespace Nominal {

namespace {

/// Long enough for the servo list's redraw, which comes at most four times a second.
constexpr int LIST_REDRAW_WAIT_MS = 2000;

constexpr int MAX_CYCLES = 2000;

/// A stretch of played cycles: each one's nominal length, and whether what
/// was awaited came about.
struct Played
{
    std::vector<double> cycle_ms; ///< each cycle's nominal length, in order
    bool done = false;

    int cycles() const { return int(cycle_ms.size()); }
    double ms() const
    {
        double sum = 0;
        for (double length : cycle_ms)
            sum += length;
        return sum;
    }
};

/// A window on a held line, with virtual servos that hear every frame as it
/// leaves: the worker holds no port, and its cycle steps are driven here by
/// hand, one cycle at a time.
class PlayedLine
{
public:
    explicit PlayedLine(const std::vector<ServoPlace> &places)
        : window(fixed_ports({QStringLiteral("held-line")}), HeldLink::maker())
    {
        for (const ServoPlace &place : places)
            servos.emplace_back(place.slot, place.app_id);
        window.get_servoes();
        while (window.session().link_state() != ServoSession::LinkState::Polling)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    }

    servoWindow &shown() { return window; }

    /// Plays cycles until \a done holds after one of them.
    Played play_until(const std::function<bool()> &done)
    {
        Played played;
        while (played.cycles() < MAX_CYCLES && !played.done) {
            played.cycle_ms.push_back(cycle());
            played.done = done();
        }
        return played;
    }

    /// Plays \a count cycles.
    void play(int count)
    {
        for (int played = 0; played < count; ++played)
            cycle();
    }

private:
    /// One cycle: the worker takes what the line brought and sends its
    /// frame, then the window handles the replies. Returns its nominal length.
    double cycle()
    {
        const double length = cycle_ms(!input.isEmpty());
        SerialThread *worker = window.worker();
        QByteArray sent;
        // Off the window's thread, so that the replies reach the window as
        // queued deliveries, as they do from the running worker.
        std::thread([&] {
            SerialThreadSteps::take_input(*worker, input);
            sent = SerialThreadSteps::next_frame(*worker);
        }).join();
        QCoreApplication::processEvents();
        input = sent; // our own echo
        for (ServoModel &servo : servos)
            if (const auto answer = servo.hear(sent))
                input += *answer;
        return length;
    }

    servoWindow window;
    std::vector<ServoModel> servos;
    QByteArray input;
};

bool nine_values_read(const servoWindow &window)
{
    return window.session().read_position() == READ_SEQUENCE_END;
}

/// Plays \a act in \a phases consecutive cycles, each on a fresh line made
/// ready by \a prepare, and follows each until \a done.
ActionBound over_phases(const std::vector<ServoPlace> &servos, int phases,
    const std::function<bool(PlayedLine &)> &prepare, const std::function<void(servoWindow &)> &act,
    const std::function<bool(const servoWindow &)> &done)
{
    ActionBound bound;
    bound.done = true;
    for (int phase = 0; phase < phases; ++phase) {
        PlayedLine line(servos);
        if (!prepare(line)) {
            bound.done = false;
            break;
        }
        line.play(phase);
        act(line.shown());
        const Played played = line.play_until([&line, &done] { return done(line.shown()); });
        if (!played.done) {
            bound.done = false;
            break;
        }
        // The action falls anywhere in the first cycle played after it.
        const double longest = played.ms();
        const double shortest = longest - played.cycle_ms.front();
        if (phase == 0) {
            bound.fewest_cycles = bound.most_cycles = played.cycles();
            bound.shortest_ms = shortest;
            bound.longest_ms = longest;
        }
        bound.fewest_cycles = std::min(bound.fewest_cycles, played.cycles());
        bound.most_cycles = std::max(bound.most_cycles, played.cycles());
        bound.shortest_ms = std::min(bound.shortest_ms, shortest);
        bound.longest_ms = std::max(bound.longest_ms, longest);
    }
    return bound;
}

/// Enough consecutive cycles to meet every slot of a poll round of \a servos
/// (each active slot, then one inactive slot) twice.
int phases_of(const std::vector<ServoPlace> &servos)
{
    return 2 * (int(servos.size()) + 1);
}

} // namespace

double cycle_ms(bool input_arrives)
{
    const double windows = input_arrives ? 2 : 1;
    return TICK_INTERVAL * 1000 + windows * SerialThread::READ_WINDOW_MS;
}

double capped_cycle_ms()
{
    return TICK_INTERVAL * 1000 + SerialThread::MAX_READ_WINDOWS * SerialThread::READ_WINDOW_MS;
}

ReadSequenceBound read_sequence(int slot, std::uint16_t app_id)
{
    PlayedLine line({{slot, app_id}});
    const Played played = line.play_until([&line] { return nine_values_read(line.shown()); });
    ReadSequenceBound bound;
    bound.cycles = played.cycles();
    bound.ms = SerialThread::SETTLE_MS + played.ms();
    bound.done = played.done;
    return bound;
}

ActionBound edit_read_back(int slot, std::uint16_t app_id)
{
    const std::vector<ServoPlace> servos{{slot, app_id}};
    const ServoModel fresh(slot, app_id);
    const int value = (fresh.live_value(P1) + 1) % 256;
    return over_phases(
        servos, phases_of(servos),
        [](PlayedLine &line) {
            return line.play_until([&line] { return nine_values_read(line.shown()); }).done;
        },
        [value](servoWindow &window) {
            UserAction::enter_value(
                window.findChild<QLineEdit *>(QStringLiteral("edit_p1")), value);
        },
        [value](const servoWindow &window) {
            return window.status_text() == UserAction::saved_status(P1, value);
        });
}

ActionBound pick_servo(const std::vector<ServoPlace> &servos, size_t from, size_t to)
{
    const ServoPlace start = servos.at(from);
    const ServoPlace picked = servos.at(to);
    const auto holds = [](const servoWindow &window, const ServoPlace &servo) {
        return window.attached_app_id() == servo.app_id
            && window.session().attached_slot() == servo.slot && nine_values_read(window);
    };
    return over_phases(
        servos, phases_of(servos),
        [&](PlayedLine &line) {
            // Every servo heard, so every slot is in the active round.
            const auto all_heard = [&] {
                return nine_values_read(line.shown())
                    && line.shown().session().servos_heard().size() == int(servos.size());
            };
            if (!line.play_until(all_heard).done)
                return false;
            // The played cycles take no time, but the list is redrawn at most
            // a few times a second: it is given the real time for that, off
            // the played clock, so that its entries can be clicked.
            const bool listed = BenchSession::pump_until(
                [&] { return UserAction::servos_listed(line.shown()) == int(servos.size()); },
                LIST_REDRAW_WAIT_MS);
            if (!listed)
                return false;
            if (holds(line.shown(), start))
                return true;
            return UserAction::pick_servo(line.shown(), start.app_id, start.slot)
                && line.play_until([&] { return holds(line.shown(), start); }).done;
        },
        [picked](
            servoWindow &window) { UserAction::pick_servo(window, picked.app_id, picked.slot); },
        [&holds, picked](const servoWindow &window) { return holds(window, picked); });
}

} // namespace Nominal
