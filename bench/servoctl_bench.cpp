#include "bench/servoctl_bench.h"

#include "bench/nominal.h"
#include "bench/report.h"
#include "config/bus_reader.h"
#include "config/parameter_items.h"
#include "config/servo_session.h"
#include "config/settings_file.h"
#include "link/bus_frame.h"
#include "link/serial_thread.h"
#include "link/serial_thread_p.h"
#include "sim/servo_model.h"
#include "sim/virtual_bus.h"
#include "support/held_link.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <thread>

namespace {

constexpr int SLOT = 3;
constexpr std::uint16_t APP_ID = 0x0102;
constexpr int GIVE_UP_MS = 60000;
constexpr int MAX_CYCLES = 2000;
constexpr double TOLERANCE = 0.05;

/// The three settings the file changes, and what it changes them to.
const QList<std::pair<std::uint8_t, int>> CHANGES{{P1, 150}, {TD, 12}, {RIGHT_POINT_OFFSET, 345}};

/// The session servoctl drives, on a held line whose servo hears every
/// frame as it leaves: one cycle at a time, as on the live line.
class PlayedSession
{
public:
    PlayedSession()
        : session(HeldLink::maker())
        , servo(SLOT, APP_ID)
    {
        session.start_link(QStringLiteral("held-line"));
        link = session.worker();
        while (session.link_state() != ServoSession::LinkState::Polling)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    }
    ~PlayedSession() { session.stop_link(); }

    ServoSession &conversation() { return session; }

    /// The nominal length of every cycle played so far.
    double played_ms() const { return played; }

    /// Cycles until \a done holds after one of them, and their nominal
    /// length in all; nothing when it never does.
    std::optional<std::pair<int, double>> play_until(const std::function<bool()> &done)
    {
        int cycles = 0;
        double ms = 0;
        while (cycles < MAX_CYCLES) {
            ms += cycle();
            ++cycles;
            if (done())
                return std::make_pair(cycles, ms);
        }
        return std::nullopt;
    }

private:
    double cycle()
    {
        const double length = Nominal::cycle_ms(!input.isEmpty());
        QByteArray sent;
        // Off this thread, so that replies reach the session as queued
        // deliveries, as they do from the running worker.
        std::thread([&] {
            SerialThreadSteps::take_input(*link, input);
            sent = SerialThreadSteps::next_frame(*link);
        }).join();
        QCoreApplication::processEvents();
        input = sent;
        if (const auto answer = servo.hear(sent))
            input += *answer;
        played += length;
        return length;
    }

    ServoSession session;
    SerialThread *link = nullptr;
    ServoModel servo;
    QByteArray input;
    double played = 0;
};

struct Bound
{
    int cycles = 0;
    double ms = 0;
    bool done = false;
};

/// The settling wait, the read sequence and, with \a load, the sweep before
/// it and the three transactions of the load, at the protocol's pace.
Bound nominal(bool load)
{
    PlayedSession played;
    ServoSession &session = played.conversation();
    // Before it writes, servoctl polls every other slot once, for a servo
    // that answers to the same ID, and waits a little for late answers.
    std::optional<double> swept_at;
    QObject scope;
    QObject::connect(&session, &ServoSession::sweep_finished, &scope,
        [&swept_at, &played] { swept_at = played.played_ms(); });
    if (load)
        session.sweep();
    const auto read = played.play_until([&] {
        return session.all_values_read()
            && (!load
                || (swept_at && played.played_ms() - *swept_at >= BusReader::SWEEP_MARGIN_MS));
    });
    if (!read)
        return {};
    Bound bound{read->first, SerialThread::SETTLE_MS + read->second, true};
    if (!load)
        return bound;
    bool finished = false;
    QObject::connect(&session, &ServoSession::load_finished, [&finished] { finished = true; });
    if (session.start_load(QStringLiteral("bench.json"), CHANGES) != ServoSession::Refusal::None)
        return {};
    const auto written = played.play_until([&finished] { return finished; });
    if (!written)
        return {};
    bound.cycles += written->first;
    bound.ms += written->second;
    return bound;
}

/// A settings file of a new servo with the three changes made.
QByteArray changed_settings()
{
    const ServoModel fresh(SLOT, APP_ID);
    ServoSettings settings;
    settings.app_id = APP_ID;
    settings.slot = SLOT;
    for (std::uint8_t item : servo_param_prims)
        settings.values.insert(item,
            response_value(
                BusFrame::make(BusFrame::PRIM_RESPONSE, APP_ID, item, fresh.saved_value(item))));
    for (const auto &[item, value] : CHANGES)
        settings.values.insert(item, value);
    return settings.to_json();
}

int settings_writes(const VirtualBus &bus)
{
    int writes = 0;
    for (const HeardFrame &frame : bus.heard())
        if (BusFrame::byte_at(frame.bytes, BusFrame::OFFSET_PRIM) == BusFrame::PRIM_WRITE
            && setting_of(frame_item(frame.bytes)))
            ++writes;
    return writes;
}

/// Milliseconds from the start of \a program with \a arguments (PORT stands
/// for the servo's line) to its exit, for each run that exited with 0 and
/// wrote \a writes settings.
std::vector<double> time_runs(
    const QString &program, const QStringList &arguments, int runs, int writes)
{
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        VirtualBus bus;
        bus.add_servo(SLOT, APP_ID);
        if (!bus.start())
            continue;
        QStringList placed = arguments;
        placed.replaceInStrings(QStringLiteral("PORT"), bus.port_path());
        QProcess servoctl;
        QElapsedTimer clock;
        clock.start();
        servoctl.start(program, placed);
        const bool ended = servoctl.waitForFinished(GIVE_UP_MS);
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        if (ended && servoctl.exitStatus() == QProcess::NormalExit && servoctl.exitCode() == 0
            && settings_writes(bus) == writes)
            times.push_back(ms);
    }
    return times;
}

void add_row(Report &report, const QString &figure, const std::vector<double> &times, int runs,
    const Bound &bound)
{
    const Summary summary = summarize(times);
    ReportRow &row = report.add(figure, QStringLiteral("ms"), summary, 0);
    row.nominal = bound.done
        ? QStringLiteral("%1 (2 s + %2 cycles)").arg(number(bound.ms, 0)).arg(bound.cycles)
        : QStringLiteral("**not played to the end**");
    row.goal = QStringLiteral("within ± %1 %; exited 0 %2 of %3")
                   .arg(TOLERANCE * 100, 0, 'f', 0)
                   .arg(summary.count)
                   .arg(runs);
    row.met = bound.done && runs > 0 && summary.count == runs
        && summary.median >= bound.ms * (1 - TOLERANCE)
        && summary.p99 <= bound.ms * (1 + TOLERANCE);
}

} // namespace

void measure_servoctl(Report &report, const QString &program, int runs)
{
    add_row(report, QStringLiteral("servoctl read, start to exit, servo in slot %1").arg(SLOT),
        time_runs(program, {QStringLiteral("read"), QStringLiteral("PORT")}, runs, 0), runs,
        nominal(false));

    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("bench.json")));
    if (!folder.isValid() || !file.open(QIODevice::WriteOnly) || file.write(changed_settings()) < 0)
        return;
    file.close();
    add_row(report,
        QStringLiteral("servoctl load, 3 settings differ, start to exit, servo in slot %1")
            .arg(SLOT),
        time_runs(program,
            {QStringLiteral("load"), QStringLiteral("PORT"), file.fileName(),
                QStringLiteral("--yes")},
            runs, int(CHANGES.size())),
        runs, nominal(true));
}
