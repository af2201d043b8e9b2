/*
 * Times whole runs of servoctl against virtual buses and sets each median beside a computed floor.
 * Both measurements start their buses with bus_of() and take their times from time_run(); the two
 * copying commands share add_copy_row(), which also looks at what the servos hold afterwards. A
 * run that fails leaves no sample, so the summary's count falls short of the runs asked for and
 * the row is not met.
 */
#include "bench/bus_read_bench.h"

#include "bench/nominal.h"
#include "bench/report.h"
#include "config/item_codes.h"
#include "config/parameter_items.h"
#include "config/settings_file.h"
#include "config/settings_table.h"
#include "link/bus_frame.h"
#include "link/serial_thread.h"
#include "sim/virtual_bus.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>
#include <optional>

#include <vector>

namespace {

// The limit for one process, not for a whole row; a run still going then is killed when its
// QProcess is destroyed.
constexpr int GIVE_UP_MS = 120000;
// Only the rows of read --all are judged by this: with a floor of 4000 ms the median may reach
// 4600. The copy rows just show their ratio.
constexpr double GOAL_RATIO = 1.15;
/// One after another takes minutes for a full bus; it is timed where it is short.
constexpr int MOST_SERVOS_ONE_BY_ONE = 8;

/// Milliseconds from the start of servoctl with \a arguments to its exit,
/// or nothing when it did not exit with 0.
std::optional<double> time_run(const QString &program, const QStringList &arguments)
{
    QProcess servoctl;
    QElapsedTimer clock;
    clock.start();
    servoctl.start(program, arguments);
    // Also false when the program could not be started at all, so that case needs no check of its
    // own.
    const bool ended = servoctl.waitForFinished(GIVE_UP_MS);
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    if (!ended || servoctl.exitStatus() != QProcess::NormalExit || servoctl.exitCode() != 0)
        return std::nullopt;
    return ms;
}

/// A bus with \a servos servos in the lowest slots, started; nothing when
/// it did not start.
std::unique_ptr<VirtualBus> bus_of(int servos)
{
    // Slot n gets ID 257 + n, so 18 servos are 257 to 274. The commands below build their ID
    // arguments by the same rule; the two have to change together.
    auto bus = std::make_unique<VirtualBus>();
    for (int slot = 0; slot < servos; ++slot)
        bus->add_servo(slot, std::uint16_t(257 + slot));
    if (!bus->start())
        return nullptr;
    return bus;
}

/// The settling, one sweep of the 32 slots, then one answer a cycle for
/// the nine reads of each servo.
double floor_ms(int servos)
{
    // For 8 servos that is 32 + 9 * 8 = 104 cycles on top of the settling time.
    return SerialThread::SETTLE_MS
        + (BusFrame::SLOT_COUNT + READ_SEQUENCE_END * servos) * Nominal::cycle_ms(true);
}

/// The copy: servo 0's settings, of which these differ from a new servo's.
const QList<std::pair<std::uint8_t, int>> TUNED{{P1, 150}, {TD, 12}, {RIGHT_POINT_OFFSET, 345}};
// Servo 0 stands for the source, which leaves 17 to be written.
constexpr int COPY_SERVOS = 18;
/// Each written setting: its write, its save and its read-back.
constexpr int FRAMES_PER_WRITE = 3;

/// The settings file of servo 0 of bus_of(), tuned.
ServoSettings tuned_settings()
{
    // A model on no bus, used only to ask what a new servo holds.
    const ServoModel fresh(0, 257);
    ServoSettings settings;
    settings.app_id = 257;
    settings.saved_at = QDateTime::currentDateTimeUtc();
    for (std::uint8_t item : servo_param_prims) {
        const int raw = fresh.saved_value(item);
        // The servo's value is a raw 16-bit word. A setting whose range goes below zero is read as
        // signed, so 65526 becomes -10; the others stay as they are.
        settings.values.insert(item, value_range(item).minimum < 0 ? int(std::int16_t(raw)) : raw);
    }
    // After the defaults, so that these values replace them.
    for (const auto &[item, value] : TUNED)
        settings.values.insert(item, value);
    return settings;
}

/// Every servo of \a bus but the first holds the tuned settings, saved once
/// each; the first was never written.
bool copied(const VirtualBus &bus)
{
    for (int index = 0; index < bus.servo_count(); ++index) {
        const ServoModel servo = bus.servo(index);
        // Three tuned settings mean exactly three saves for each target. More would mean that a
        // setting was saved twice or that one which did not differ was written too, so the count
        // catches what comparing the values cannot.
        if (servo.save_count() != (index == 0 ? 0 : int(TUNED.size())))
            return false;
        for (const auto &[item, value] : TUNED)
            if (index > 0 && servo.saved_value(item) != std::uint16_t(value))
                return false;
    }
    return true;
}

/// One way of copying, timed \a runs times on fresh buses.
void add_copy_row(Report &report, const QString &program, int runs, const QString &figure,
    const QStringList &arguments, int floor_cycles, const QString &floor_text)
{
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        // A new bus for each run, because copied() counts saves from zero and the targets must
        // start out with a new servo's values.
        const std::unique_ptr<VirtualBus> bus = bus_of(COPY_SERVOS);
        if (!bus)
            continue;
        // The port path goes in right after the command's name: "load", file, ... becomes "load",
        // path, file, ... The list therefore must not be empty.
        const std::optional<double> ms = time_run(
            program, QStringList{arguments.first(), bus->port_path()} + arguments.mid(1));
        // Exit code 0 is not enough; the time counts only if the servos really hold the copy.
        if (ms && copied(*bus))
            times.push_back(*ms);
    }
    const Summary summary = summarize(times);
    const double floor = SerialThread::SETTLE_MS + floor_cycles * Nominal::cycle_ms(true);
    ReportRow &row = report.add(figure, QStringLiteral("ms"), summary, 0);
    row.nominal = QStringLiteral("floor %1 (2 s + %2 cycles: %3)")
                      .arg(number(floor, 0))
                      .arg(floor_cycles)
                      .arg(floor_text);
    row.goal = QStringLiteral("median %1 times the floor; copied whole and exited 0 %2 of %3")
                   .arg(number(summary.median / floor, 2))
                   .arg(summary.count)
                   .arg(runs);
    // Judged by completeness alone, not by time. Without the first test, zero runs would pass as
    // met.
    row.met = runs > 0 && summary.count == runs;
}

} // namespace

void measure_bus_read(Report &report, const QString &program, int runs)
{
    for (int servos : {2, 8, 18, 32}) {
        std::vector<double> times;
        for (int run = 0; run < runs; ++run) {
            const std::unique_ptr<VirtualBus> bus = bus_of(servos);
            if (!bus)
                continue;
            if (const std::optional<double> ms = time_run(program,
                    {QStringLiteral("read"), bus->port_path(), QStringLiteral("--all"),
                        QStringLiteral("--quiet")}))
                times.push_back(*ms);
        }
        const Summary summary = summarize(times);
        const double floor = floor_ms(servos);
        ReportRow &row = report.add(
            QStringLiteral("servoctl read --all, %1 servos, start to exit").arg(servos),
            QStringLiteral("ms"), summary, 0);
        row.nominal = QStringLiteral("floor %1 (2 s + %2 cycles)")
                          .arg(number(floor, 0))
                          .arg(BusFrame::SLOT_COUNT + READ_SEQUENCE_END * servos);
        row.goal = QStringLiteral("median within %1 times the floor (%2); exited 0 %3 of %4")
                       .arg(number(GOAL_RATIO, 2), number(summary.median / floor, 2))
                       .arg(summary.count)
                       .arg(runs);
        // One failed run is enough to miss the goal, however good the median of the others.
        row.met = runs > 0 && summary.count == runs && summary.median <= floor * GOAL_RATIO;

        if (servos > MOST_SERVOS_ONE_BY_ONE)
            continue;
        // One bus serves all these reads, and each servo is read once whatever the number of runs.
        const std::unique_ptr<VirtualBus> bus = bus_of(servos);
        double total = 0;
        // False without a bus, which also keeps the loop from using the null pointer.
        bool all = bus != nullptr;
        for (int slot = 0; all && slot < servos; ++slot) {
            const std::optional<double> ms = time_run(program,
                {QStringLiteral("read"), bus->port_path(), QStringLiteral("--id"),
                    QString::number(257 + slot), QStringLiteral("--quiet")});
            // The first failure ends the loop, and the row's figure is then 0.
            all = ms.has_value();
            total += ms.value_or(0);
        }
        ReportRow &one_by_one = report.add_value(
            QStringLiteral("servoctl read --id, %1 servos one after another, in all").arg(servos),
            QStringLiteral("ms"), all ? total : 0, 0);
        // The median is not above zero when no run of read --all succeeded; the test avoids
        // dividing by it.
        one_by_one.nominal = QStringLiteral("%1 times read --all's median")
                                 .arg(number(summary.median > 0 ? total / summary.median : 0, 1));
        one_by_one.goal = QStringLiteral("for comparison");
        // Only a failure is marked here, since a comparison has no goal to meet.
        if (!all)
            one_by_one.met = false;
    }
}

void measure_bus_copy(Report &report, const QString &program, int runs)
{
    // Removes the folder and the file in it on return, so it has to live until the runs are over.
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("tuned.json"));
    QString error;
    if (!folder.isValid() || !tuned_settings().save(file, error))
        return;
    // IDs 258 to 274. The source, 257, is left out, as copied() expects it never to be written.
    QStringList ids;
    for (int slot = 1; slot < COPY_SERVOS; ++slot)
        ids << QString::number(257 + slot);
    const int targets = COPY_SERVOS - 1;
    // 17 targets * 3 settings * 3 frames = 153 frames.
    const int writes = targets * int(TUNED.size()) * FRAMES_PER_WRITE;
    // 17 * 9 = 153 reads. The source adds none, because its values come from the file.
    const int reads = targets * READ_SEQUENCE_END;

    // The floor here is 32 + 153 + 153 = 338 cycles.
    add_copy_row(report, program, runs,
        QStringLiteral("servoctl load FILE --ids <%1 IDs> --yes, %2 servos, start to exit")
            .arg(targets)
            .arg(COPY_SERVOS),
        {QStringLiteral("load"), file, QStringLiteral("--ids"), ids.join(QLatin1Char(',')),
            QStringLiteral("--yes"), QStringLiteral("--quiet")},
        BusFrame::SLOT_COUNT + reads + writes,
        QStringLiteral("a sweep, %1 reads, %2 frames of writes").arg(reads).arg(writes));

    // Each NAME=VALUE stays an argument of its own; they are joined with spaces only for the row's
    // title.
    QStringList settings;
    for (const auto &[item, value] : TUNED)
        settings << QStringLiteral("%1=%2").arg(ServoSettings::key(item)).arg(value);
    // No reads in this floor: 32 + 153 = 185 cycles.
    add_copy_row(report, program, runs,
        QStringLiteral("servoctl set --ids <%1 IDs> %2, %3 servos, start to exit")
            .arg(targets)
            .arg(settings.join(QLatin1Char(' ')))
            .arg(COPY_SERVOS),
        QStringList{QStringLiteral("set"), QStringLiteral("--ids"), ids.join(QLatin1Char(',')),
            QStringLiteral("--quiet")}
            + settings,
        BusFrame::SLOT_COUNT + writes, QStringLiteral("a sweep, %1 frames of writes").arg(writes));
}
