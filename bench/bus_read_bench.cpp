/*
 * Times servoctl as a child process reading virtual buses of four sizes, and reports each median
 * against a computed floor. On the smaller buses it also times one read per servo, in sequence,
 * for comparison. A run that fails gives no time, and the shortfall in the count is what makes the
 * goal unmet.
 */
#include "bench/bus_read_bench.h"

#include "bench/nominal.h"
#include "bench/report.h"
#include "config/settings_table.h"
#include "link/bus_frame.h"
#include "link/serial_thread.h"
#include "sim/virtual_bus.h"

#include <QElapsedTimer>
#include <QProcess>

#include <memory>
#include <optional>

#include <vector>

namespace {

constexpr int GIVE_UP_MS = 120000;
// With a floor of 4000 ms the median may reach 4600 ms.
constexpr double GOAL_RATIO = 1.15;
/// One after another takes minutes for a full bus; it is timed where it is short.
constexpr int MOST_SERVOS_ONE_BY_ONE = 8;

/// Milliseconds from the start of servoctl with \a arguments to its exit,
/// or nothing when it did not exit with 0.
std::optional<double> time_run(const QString &program, const QStringList &arguments)
{
    QProcess servoctl;
    QElapsedTimer clock;
    // Started before the process, so that launching it is part of the time.
    clock.start();
    servoctl.start(program, arguments);
    const bool ended = servoctl.waitForFinished(GIVE_UP_MS);
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    // A run that outlasts GIVE_UP_MS is still going here; QProcess kills it when servoctl is
    // destroyed on return.
    if (!ended || servoctl.exitStatus() != QProcess::NormalExit || servoctl.exitCode() != 0)
        return std::nullopt;
    return ms;
}

/// A bus with \a servos servos in the lowest slots, started; nothing when
/// it did not start.
std::unique_ptr<VirtualBus> bus_of(int servos)
{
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
    // Two servos need 32 + 9 * 2 = 50 cycles, 32 servos need 320, each at the nominal cycle time
    // with an answer.
    return SerialThread::SETTLE_MS
        + (BusFrame::SLOT_COUNT + READ_SEQUENCE_END * servos) * Nominal::cycle_ms(true);
}

} // namespace

void measure_bus_read(Report &report, const QString &program, int runs)
{
    for (int servos : {2, 8, 18, 32}) {
        std::vector<double> times;
        for (int run = 0; run < runs; ++run) {
            // Each run gets a bus of its own, so nothing carries over from the run before.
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
        // Every run has to succeed, not just those that were timed. Without the test for runs > 0,
        // asking for no runs would pass the count check as 0 == 0.
        row.met = runs > 0 && summary.count == runs && summary.median <= floor * GOAL_RATIO;

        if (servos > MOST_SERVOS_ONE_BY_ONE)
            continue;
        const std::unique_ptr<VirtualBus> bus = bus_of(servos);
        double total = 0;
        bool all = bus != nullptr;
        // One bus serves all these reads, and the IDs match those bus_of() gave out. The first
        // failure ends the loop, and the total is then reported as 0 rather than as a partial sum.
        for (int slot = 0; all && slot < servos; ++slot) {
            const std::optional<double> ms = time_run(program,
                {QStringLiteral("read"), bus->port_path(), QStringLiteral("--id"),
                    QString::number(257 + slot), QStringLiteral("--quiet")});
            all = ms.has_value();
            total += ms.value_or(0);
        }
        ReportRow &one_by_one = report.add_value(
            QStringLiteral("servoctl read --id, %1 servos one after another, in all").arg(servos),
            QStringLiteral("ms"), all ? total : 0, 0);
        // A median of 0, as when no run succeeded, gives a ratio of 0 instead of a division by
        // zero.
        one_by_one.nominal = QStringLiteral("%1 times read --all's median")
                                 .arg(number(summary.median > 0 ? total / summary.median : 0, 1));
        one_by_one.goal = QStringLiteral("for comparison");
        if (!all)
            one_by_one.met = false;
    }
}
