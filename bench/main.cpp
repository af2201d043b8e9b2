// servo-bench: measures the real window and link worker against the virtual
// servo and prints one table of figures beside the pace the protocol implies.
//
//   servo-bench            full run, a few minutes
//   servo-bench --quick    short smoke run
//   servo-bench --only noise   one group of figures
//   servo-bench --only desktop,startup   the real program, offscreen and on X
//   servo-bench --soak 600 ten minutes at 32 servos, memory and CPU over time
//
// Exits with 0 when every goal is met, 1 when one is missed, 2 when the
// run could not be made and 7 when the figures could not be written to
// standard output.

#include "bench/bench_session.h"
#include "bench/bus_read_bench.h"
#include "bench/connect_bench.h"
#include "bench/desktop_bench.h"
#include "bench/edit_bench.h"
#include "bench/flood_bench.h"
#include "bench/nominal.h"
#include "bench/pick_bench.h"
#include "bench/polling_bench.h"
#include "bench/process_usage.h"
#include "bench/report.h"
#include "bench/servoctl_bench.h"
#include "bench/soak.h"
#include "bench/startup_bench.h"
#include "bench/stop_bench.h"
#include "bench/x_display.h"
#include "link/bus_frame.h"
#include "link/console.h"
#include "link/serial_thread.h"
#include "link/standard_output.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDateTime>
#include <QSysInfo>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

namespace {

/// How long each measurement runs.
struct Plan
{
    // Plans are filled by position, so the order of these members is the order of the numbers in
    // FULL and QUICK. A member added or moved here shifts every number after it, and as all of
    // them are ints the compiler would not notice.
    int silent_seconds, echo_seconds, one_servo_seconds, two_servo_seconds, many_servo_seconds,
        noise_seconds;
    // Two of these counts serve more than one group: connect_runs is also the number of servoctl
    // read and load runs, and connect_far_runs that of the servoctl bus reads and, divided by
    // three, of the copies.
    int connect_runs, connect_far_runs, picks, edits, stops, starts;
    /// The real program on its own: a silent line, 1, 2 and 32 servos.
    int desktop_silent_seconds, desktop_one_seconds, desktop_two_seconds, desktop_many_seconds;
    /// Quiet, then as long under a flood of made-up IDs.
    int flood_seconds;
};

// Read in the order of the members above: 20 to 20 are the six stretches in seconds, 10 to 20 the
// six run counts (200 of them edits), then the four desktop stretches and the flood.
constexpr Plan FULL{20, 10, 45, 15, 30, 20, 10, 10, 20, 200, 15, 20, 20, 30, 15, 30, 30};
// The same seventeen places, cut down. With a connect_far_runs of 1 the division by three in
// measure_bus_copies gives 0, which is raised to one run there.
constexpr Plan QUICK{4, 3, 6, 3, 4, 4, 2, 1, 4, 20, 3, 3, 4, 6, 4, 6, 5};

// The connect group measures both this slot and FAR_SLOT, because the nominal time is worked out
// from the slot.
constexpr int NEAR_SLOT = 3;
constexpr int FAR_SLOT = 31;
// Groups with two servos give the second one APP_ID + 1, so that the two stay apart by application
// ID as well as by slot.
constexpr std::uint16_t APP_ID = 0x0102;
/// Where the second servo sits when there are two.
constexpr int SECOND_SLOT = 17;
// Applies to both sides of the nominal period: for a nominal of 30 ms the median has to lie from
// 29.5 to 30.5.
constexpr double CYCLE_MEDIAN_TOLERANCE_MS = 0.5;
// Applies upwards alone: for a nominal of 30 ms the p99 may reach 33. It serves as the limit of
// the jitter row too.
constexpr double CYCLE_P99_TOLERANCE_MS = 3.0;
// A fraction of the nominal time, not milliseconds: for a bound of 4000 ms it allows 3800 to 4200.
constexpr double CONNECT_TOLERANCE = 0.05;
/// The real program's share of a core while it polls, mean over the stretch.
constexpr double CPU_GOAL_ONE_SERVO = 0.3;
constexpr double CPU_GOAL_MANY_SERVOS = 0.5;
/// Made-up application IDs put on the line each cycle by the flood, and the
/// longest the window's thread may stall meanwhile.
constexpr int FLOOD_IDS_PER_CYCLE = 9;
// Held against the stall under the flood; the quiet stall is printed beside it without a goal.
constexpr double FLOOD_STALL_GOAL_MS = 100;
/// Spawn to the window mapped, median.
constexpr double MAPPED_GOAL_MS = 60;
/// The real program's window mapped, median, against a bare Qt window's.
constexpr double MAPPED_BESIDE_BARE_GOAL = 1.2;
/// The real program's peak resident set.
constexpr double PROGRAM_RSS_GOAL_MB = 35;
/// The bench process: the window, the worker, 32 virtual servos and their log.
constexpr double BENCH_RSS_GOAL_MB = 60;
constexpr double STOP_GOAL_MS = 150;

// The offscreen platform's remarks about what it cannot do say nothing about the tool.
void quiet_platform_messages(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    // Matches the start of the text, so a reworded message would come through again. Everything
    // else is passed on below.
    if (text.startsWith(QLatin1String("This plugin does not support"))
        || text.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
        return;
    // An installed handler replaces Qt's own output, so whatever is not dropped above has to be
    // printed here. It goes to standard error, which keeps it out of the table.
    std::fputs(
        qFormatLogMessage(type, context, text).toLocal8Bit().append('\n').constData(), stderr);
}

// Progress goes to standard error because standard output carries the table, which can then be
// redirected on its own.
void progress(const char *what)
{
    // Flushed at once so that the line is visible before a measurement that may take half a minute
    // begins.
    std::fprintf(stderr, "servo-bench: %s\n", what);
    std::fflush(stderr);
}

// Called once before the groups and once after them, so that the closing note shows whether the
// machine was busy with something else.
QString load_average()
{
    // getloadavg returns how many averages it filled in, or -1. Anything short of all three gives
    // "unknown" rather than zeros that would look like an idle machine.
    double load[3] = {};
    if (getloadavg(load, 3) != 3)
        return QStringLiteral("unknown");
    return QStringLiteral("%1 %2 %3").arg(number(load[0]), number(load[1]), number(load[2]));
}

// Shared by the groups that poll in the bench process. The row is added even for a run that
// failed, which then counts as missed through run.ok.
void add_cycle_row(Report &report, const QString &figure, const PollingRun &run, double nominal)
{
    // Two summaries of the same run: the periods measured, and what the machine itself manages for
    // such waits. The second is printed beside the nominal figure for comparison and plays no part
    // in the verdict.
    const Summary summary = summarize(run.periods_ms);
    const Summary floor = summarize(run.floor_ms);
    // Here and in the other functions a row's reference is finished with before the next row is
    // added. Keep to that order, so that nothing depends on rows staying in place while the report
    // grows.
    ReportRow &row = report.add(figure, QStringLiteral("ms"), summary);
    row.nominal = QStringLiteral("%1 (machine: %2, p99 %3)")
                      .arg(number(nominal, 1), number(floor.median), number(floor.p99));
    row.goal = QStringLiteral("median %1 ± %2, p99 ≤ %3")
                   .arg(number(nominal, 1), number(CYCLE_MEDIAN_TOLERANCE_MS, 1),
                       number(nominal + CYCLE_P99_TOLERANCE_MS, 1));
    // The median is held from both sides, so a cycle that runs too fast is a miss as well; the p99
    // has an upper limit alone. For a nominal of 30 ms, a median of 30.4 with a p99 of 32 passes
    // and a median of 29.4 does not.
    row.met = run.ok && std::abs(summary.median - nominal) <= CYCLE_MEDIAN_TOLERANCE_MS
        && summary.p99 <= nominal + CYCLE_P99_TOLERANCE_MS;
}

// In the bench process: the goals stand on the real program's rows (desktop group).
void add_cpu_rows(Report &report, const QString &when, const PollingRun &run)
{
    // The row's own columns come from the samples taken during the run. The mean over the whole
    // run is a separate figure and is put in the nominal column, as there is no nominal CPU share
    // to print.
    ReportRow &tool = report.add(QStringLiteral("CPU, tool (window + worker), %1").arg(when),
        QStringLiteral("% of a core"), summarize(run.tool_cpu), 2);
    tool.nominal = QStringLiteral("mean %1").arg(number(run.tool_cpu_mean, 2));
    report
        .add(QStringLiteral("CPU, worker thread alone, %1").arg(when),
            QStringLiteral("% of a core"), summarize(run.worker_cpu), 2)
        .nominal
        = QStringLiteral("mean %1").arg(number(run.worker_cpu_mean, 2));
}

// The nominal time is played for this very slot with APP_ID, so the times handed in have to come
// from a servo in the same place.
void add_connect_row(Report &report, int slot, const std::vector<double> &times)
{
    const Nominal::ReadSequenceBound bound = Nominal::read_sequence(slot, APP_ID);
    const Summary summary = summarize(times);
    ReportRow &row
        = report.add(QStringLiteral("\"Connect\" to nine values shown, servo in slot %1").arg(slot),
            QStringLiteral("ms"), summary, 0);
    row.nominal = QStringLiteral("%1 (2 s + %2 cycles)").arg(number(bound.ms, 0)).arg(bound.cycles);
    // The fraction is printed as a whole percentage, 0.05 as "5". The last percent sign has no
    // digit after it, so arg() leaves it as text.
    row.goal = QStringLiteral("within ± %1 %").arg(CONNECT_TOLERANCE * 100, 0, 'f', 0);
    // The lower limit is put to the median and the upper one to the p99, so a single slow connect
    // can miss the goal while a single quick one does not. An empty list of times or a bound that
    // was not played to its end is a miss.
    row.met = bound.done && summary.count > 0
        && summary.median >= bound.ms * (1 - CONNECT_TOLERANCE)
        && summary.p99 <= bound.ms * (1 + CONNECT_TOLERANCE);
}

/// The span both bounds allow: the fewest and shortest of either, the most and longest.
Nominal::ActionBound combined(const Nominal::ActionBound &a, const Nominal::ActionBound &b)
{
    // For trials that alternate between two actions and land in one list. Bounds of 3 to 5 and 4
    // to 7 cycles become 3 to 7; the result counts as done when both were played to the end.
    Nominal::ActionBound both;
    both.fewest_cycles = std::min(a.fewest_cycles, b.fewest_cycles);
    both.most_cycles = std::max(a.most_cycles, b.most_cycles);
    both.shortest_ms = std::min(a.shortest_ms, b.shortest_ms);
    both.longest_ms = std::max(a.longest_ms, b.longest_ms);
    both.done = a.done && b.done;
    return both;
}

/// A user's action followed to what the window shows: the nominal span is
/// played over every phase of the poll round (\a bound), and the goal allows
/// one cycle more than its longest. \a times holds the trials that got there.
void add_action_row(Report &report, const QString &figure, const QString &action,
    const std::vector<double> &times, int trials, const Nominal::ActionBound &bound, int decimals)
{
    // The cycle with the echo on the line, which is what the extra cycle in the goal is worth.
    const double cycle = Nominal::cycle_ms(true);
    const Summary summary = summarize(times);
    ReportRow &row = report.add(figure, QStringLiteral("ms"), summary, decimals);
    // The bounds count the cycle in which the action falls, and the text names that one
    // separately, hence the subtraction. Bounds of 4 to 6 cycles read "3-5", and 4 to 4 reads "3".
    const QString after = bound.fewest_cycles == bound.most_cycles
        ? QString::number(bound.fewest_cycles - 1)
        : QStringLiteral("%1-%2").arg(bound.fewest_cycles - 1).arg(bound.most_cycles - 1);
    row.nominal = bound.done
        ? QStringLiteral("%1 to %2 (%3's cycle + %4 cycles)")
              .arg(number(bound.shortest_ms, 0), number(bound.longest_ms, 0), action, after)
        : QStringLiteral("**not played to the end**");
    // With a longest nominal span of 300 ms and a cycle of 30 ms the limit is 330 ms.
    const double limit = bound.longest_ms + cycle;
    row.goal = QStringLiteral("p99 ≤ %1 (one cycle more); got there %2 of %3")
                   .arg(number(limit, 0))
                   .arg(summary.count)
                   .arg(trials);
    // Trials that never got there are absent from the times, so the p99 alone would hide them. The
    // count has to equal the trials: 19 quick picks out of 20 still miss the goal.
    row.met = bound.done && trials > 0 && summary.count == trials && summary.p99 <= limit;
}

/// One run of the benchmark: what to measure, where the program is, and the table.
struct Run
{
    // A reference, so the plan has to outlive the run. FULL and QUICK do, being constants at
    // namespace scope.
    const Plan &plan;
    QString program;
    QString demo;
    QString probe;
    /// The bare Qt window the start-up is held against.
    QString bare_window;
    // The groups append to this one report, so the table follows the order in which they run.
    Report report;
    std::unique_ptr<XDisplay> x; ///< made when a group first needs it

    // The display is made once and shared by the groups that start the real program. One that
    // failed is kept as well, so later groups get the same answer without another attempt, and
    // run_benchmark can describe it in a note.
    XDisplay &x_display()
    {
        if (!x)
            x = std::make_unique<XDisplay>();
        return *x;
    }
};

/// Where the real program is started: offscreen as the other groups run, and
/// on X as a desktop runs it.
struct Platform
{
    // Also compared with "xcb" in display_for and measure_desktop, which decide by it whether X is
    // needed.
    QString name; ///< for QT_QPA_PLATFORM
    QString label; ///< in the table
};

// Offscreen comes first, so its rows stand in the table even when there is no X display to go on
// with.
QList<Platform> platforms()
{
    return {{QStringLiteral("offscreen"), QStringLiteral("offscreen")},
        {QStringLiteral("xcb"), QStringLiteral("on X")}};
}

/// The X display for \a platform, or an empty name offscreen; false (with a
/// row saying why) when X is wanted and there is none.
bool display_for(Run &run, const Platform &platform, QString &display)
{
    // Cleared first, so a name left from an earlier platform cannot reach an offscreen start.
    display.clear();
    if (platform.name != QLatin1String("xcb"))
        return true;
    // Asking is what creates the display, so a run that never gets here starts none. The desktop
    // and start-up groups each ask once, so without X a full run holds this row twice.
    if (!run.x_display().ok()) {
        run.report.add_text(QStringLiteral("The real program on X"), QString(),
            QStringLiteral("not measured: %1").arg(run.x_display().description()));
        return false;
    }
    display = run.x_display().display();
    return true;
}

// Goes from the emptiest line to a polled servo, so that a slow cycle can be placed: on the silent
// line, with the echo, or with answers to handle.
void measure_cycles(Run &run)
{
    Report &report = run.report;
    progress("cycle period, line silent");
    // No servos, no echo, no noise. The final 2 matches the waits measure_desktop gives its silent
    // stretch; the next two runs leave that value at its default.
    const PollingRun silent = measure_polling({{}, false, false, run.plan.silent_seconds, 2});
    add_cycle_row(report, QStringLiteral("Cycle period, line silent (no echo, no servo)"), silent,
        Nominal::cycle_ms(false));

    progress("cycle period, own echo only");
    // The echo alone changes the expected period, which is why the nominal is asked for with true
    // from here on.
    const PollingRun echo = measure_polling({{}, true, false, run.plan.echo_seconds});
    add_cycle_row(
        report, QStringLiteral("Cycle period, own echo only"), echo, Nominal::cycle_ms(true));

    progress("cycle period and CPU, one servo");
    // One run feeds all the one-servo rows below: period, jitter and the CPU figures. They
    // therefore describe the same stretch and can be read against each other.
    const PollingRun one
        = measure_polling({{{NEAR_SLOT, APP_ID}}, true, false, run.plan.one_servo_seconds});
    add_cycle_row(report,
        QStringLiteral("Cycle period, 1 servo attached (answers every 2nd cycle)"), one,
        Nominal::cycle_ms(true));
    // Measured from the run's own median and not from the nominal period, so a steady but slow
    // cycle shows no jitter. Periods of 30, 30 and 32 ms deviate by 0, 0 and 2.
    const Summary jitter = summarize(deviations_from_median(one.periods_ms));
    // The bars in the name are escaped because the report is a Markdown table, where a bare one
    // would end the cell.
    ReportRow &row = report.add(
        QStringLiteral("Jitter, 1 servo: \\|period − median\\|"), QStringLiteral("ms"), jitter);
    row.nominal = QStringLiteral("0");
    row.goal = QStringLiteral("p99 ≤ %1").arg(number(CYCLE_P99_TOLERANCE_MS, 1));
    row.met = one.ok && jitter.p99 <= CYCLE_P99_TOLERANCE_MS;
    add_cpu_rows(report, QStringLiteral("1 servo"), one);
    report
        .add(QStringLiteral("CPU, whole bench process incl. virtual bus, 1 servo"),
            QStringLiteral("% of a core"), summarize(one.process_cpu), 2)
        .nominal
        = QStringLiteral("mean %1").arg(number(one.process_cpu_mean, 2));
}

// Both rows use the same application ID and differ in the slot, so the difference between them is
// what the slot costs.
void measure_connects(Run &run)
{
    progress("\"Connect\" to nine values shown");
    add_connect_row(run.report, NEAR_SLOT, measure_connect(NEAR_SLOT, run.plan.connect_runs));
    add_connect_row(run.report, FAR_SLOT, measure_connect(FAR_SLOT, run.plan.connect_far_runs));
}

void measure_pick(Run &run)
{
    progress("pick another servo to nine values shown");
    const std::vector<ServoPlace> two{{NEAR_SLOT, APP_ID}, {SECOND_SLOT, APP_ID + 1}};
    // The picks go back and forth between the two servos.
    const Nominal::ActionBound there = Nominal::pick_servo(two, 0, 1);
    // Played in both directions, as each pick starts from a different servo. The measured times of
    // both directions share one list, so they are held against the span that covers the two.
    const Nominal::ActionBound back = Nominal::pick_servo(two, 1, 0);
    const PickRun picks = measure_picks(two, run.plan.picks);
    add_action_row(run.report,
        QStringLiteral("Pick another servo to nine values shown, 2 servos (slots %1 and %2)")
            .arg(NEAR_SLOT)
            .arg(SECOND_SLOT),
        QStringLiteral("the pick"), picks.shown_ms, picks.trials, combined(there, back), 0);
}

// The write and the save are judged by counting cycles, not by milliseconds: a Return falls
// anywhere in a cycle, so its delay varies even when the write takes the very next frame.
void measure_edit_latency(Run &run)
{
    progress("Return in a field to the servo");
    const EditRun edits = measure_edits(run.plan.edits);
    const double cycle = Nominal::cycle_ms(true);
    ReportRow &write
        = run.report.add(QStringLiteral("Return in P1 to the write reaching the servo"),
            QStringLiteral("ms"), summarize(edits.write_ms));
    write.nominal = QStringLiteral("next cycle, ≤ %1").arg(number(cycle, 0));
    // Frames already on their way when Return was handled are shown for information and do not
    // spoil the count.
    write.goal = QStringLiteral("next cycle every time: %1 of %2 (%3 frame(s) in flight)")
                     .arg(edits.write_next_cycle)
                     .arg(edits.trials)
                     .arg(edits.in_flight);
    // Filled when some write was not the next frame; the gaps then say what the bus carried ahead
    // of it. A run without such a write leaves the text as it is.
    if (!edits.extra_frame_ms.empty()) {
        QStringList gaps;
        for (double gap : edits.extra_frame_ms)
            gaps << number(gap);
        write.goal += QStringLiteral("; frame(s) before the write heard %1 ms after Return")
                          .arg(gaps.join(QStringLiteral(", ")));
    }
    // One write out of 200 that misses its cycle fails the row. The servo must also hold the last
    // value, saved, so fast writes that did not stick do not pass.
    write.met
        = edits.trials > 0 && edits.write_next_cycle == edits.trials && edits.servo_holds_last;
    ReportRow &save = run.report.add(QStringLiteral("Return in P1 to the save reaching the servo"),
        QStringLiteral("ms"), summarize(edits.save_ms));
    // Two cycles at most from Return: one until the write and one more until the save.
    save.nominal = QStringLiteral("the cycle after, ≤ %1").arg(number(2 * cycle, 0));
    save.goal = QStringLiteral("cycle after the write: %1 of %2")
                    .arg(edits.save_cycle_after)
                    .arg(edits.trials);
    save.met = edits.trials > 0 && edits.save_cycle_after == edits.trials;
    // The bound is played for a servo in NEAR_SLOT with APP_ID, so the servo that measure_edits
    // attaches has to match these for the comparison to hold.
    add_action_row(run.report, QStringLiteral("Return in P1 to the status line saying saved"),
        QStringLiteral("Return"), edits.saved_ms, edits.trials,
        Nominal::edit_read_back(NEAR_SLOT, APP_ID), 2);
}

// The same nominal period is used for 2 and for 32 servos: the number attached is not supposed to
// stretch the cycle, and these rows show whether it does.
void measure_scale(Run &run)
{
    progress("scale: 2 and 32 servos");
    const double cycle = Nominal::cycle_ms(true);
    const PollingRun two = measure_polling(
        {{{NEAR_SLOT, APP_ID}, {17, APP_ID + 1}}, true, false, run.plan.two_servo_seconds});
    add_cycle_row(run.report, QStringLiteral("Cycle period, 2 servos"), two, cycle);
    add_cpu_rows(run.report, QStringLiteral("2 servos"), two);
    const PollingRun many
        = measure_polling({servos_in_slots(32), true, false, run.plan.many_servo_seconds});
    add_cycle_row(
        run.report, QStringLiteral("Cycle period, 32 servos (answer every cycle)"), many, cycle);
    add_cpu_rows(run.report, QStringLiteral("32 servos"), many);
    // What was still queued at the end of each run, given without a goal. The row after it holds
    // the peak, which is the figure that is judged.
    run.report.add_text(QStringLiteral("Requests left waiting in the queue, 2 / 32 servos"),
        QStringLiteral("frames"),
        QStringLiteral("%1 / %2").arg(two.queue_depth).arg(many.queue_depth));
    ReportRow &most = run.report.add_text(
        QStringLiteral("Most requests waiting at once, 2 / 32 servos"), QStringLiteral("frames"),
        QStringLiteral("%1 / %2").arg(two.queue_most).arg(many.queue_most));
    most.nominal = QStringLiteral("%1 (the read sequence, one read at a time)")
                       .arg(QUEUE_MOST_WITHOUT_ACTIONS);
    most.goal = QStringLiteral("≤ %1").arg(QUEUE_MOST_WITHOUT_ACTIONS);
    // Both runs must have succeeded, since a run that failed early could show a short queue for
    // want of work.
    most.met = two.ok && many.ok && two.queue_most <= QUEUE_MOST_WITHOUT_ACTIONS
        && many.queue_most <= QUEUE_MOST_WITHOUT_ACTIONS;
}

void measure_noise(Run &run)
{
    progress("continuous noise: cycle period and stop()");
    // The last value counts the waits of a noisy cycle: one for the tick and one for each read
    // window up to the cap.
    const PollingRun noisy = measure_polling({{{NEAR_SLOT, APP_ID}}, true, true,
        run.plan.noise_seconds, 1 + SerialThread::MAX_READ_WINDOWS});
    // Under noise the reads go on to the cap, so the period is held against the capped cycle and
    // not against the usual one.
    add_cycle_row(run.report,
        QStringLiteral("Cycle period under continuous noise (read capped at %1 windows)")
            .arg(SerialThread::MAX_READ_WINDOWS),
        noisy, Nominal::capped_cycle_ms());
    add_cpu_rows(run.report, QStringLiteral("under noise"), noisy);
    // The stops are measured while this row is being built, after the noisy polling has ended, so
    // the two do not disturb each other.
    ReportRow &row = run.report.add(QStringLiteral("stop() under continuous noise"),
        QStringLiteral("ms"), summarize(measure_stop_under_noise(run.plan.stops)));
    // The longest sleep of a cycle: the tick and the first read window.
    row.nominal = QStringLiteral("≤ %1 (the tick and the first read window)")
                      .arg(qRound(TICK_INTERVAL * 1000) + SerialThread::READ_WINDOW_MS);
    row.goal = QStringLiteral("< %1").arg(number(STOP_GOAL_MS, 0));
    // The row keeps its figures as text, so the p99 is read back and judged as printed. Text that
    // is not a number converts to 0 and would pass the limit, which is why the count is checked
    // first.
    row.met = row.count > 0 && row.p99.toDouble() < STOP_GOAL_MS;
}

void measure_id_flood(Run &run)
{
    progress("a flood of made-up application IDs");
    const FloodRun flood = measure_flood(run.plan.flood_seconds, FLOOD_IDS_PER_CYCLE);
    // A run that failed leaves both stalls and the entry count at 0, which would meet the goals
    // below. It is reported as a note instead.
    if (!flood.ok) {
        run.report.add_note(QStringLiteral("The flood was not measured: the servo was not read."));
        return;
    }
    // Both stalls come from stretches of equal length in one session, so the quiet figure shows
    // what the machine adds by itself.
    ReportRow &stall = run.report.add_text(
        QStringLiteral("Window's longest stall, quiet / under %1 new IDs a cycle")
            .arg(FLOOD_IDS_PER_CYCLE),
        QStringLiteral("ms"),
        QStringLiteral("%1 / %2").arg(
            number(flood.quiet_stall_ms, 1), number(flood.flood_stall_ms, 1)));
    stall.goal = QStringLiteral("flood < %1").arg(number(FLOOD_STALL_GOAL_MS, 0));
    stall.met = flood.flood_stall_ms < FLOOD_STALL_GOAL_MS;
    // The made-up IDs all claim one slot. In 30 s at 9 IDs every 30 ms they can reach some 9000,
    // so a list that took an entry for each ID would be far past this limit.
    ReportRow &list
        = run.report.add_text(QStringLiteral("Servo list entries after %1 made-up IDs in %2 s")
                                  .arg(flood.made_up_ids)
                                  .arg(run.plan.flood_seconds),
            QStringLiteral("entries"), QString::number(flood.list_entries));
    list.nominal = QStringLiteral("one a slot");
    list.goal = QStringLiteral("≤ %1").arg(BusFrame::SLOT_COUNT + 1);
    list.met = flood.list_entries <= BusFrame::SLOT_COUNT + 1;
}

// The times are all counted from the spawn, so each row includes the stage before it and they are
// not to be added up. Of the times, the one to the mapped window carries the limit.
void add_start_up_rows(Report &report, const QString &where, const StartupRun &startup)
{
    report.add(QStringLiteral("Start-up %1: spawn to libraries loaded").arg(where),
        QStringLiteral("ms"), summarize(startup.loaded_ms), 1);
    report.add(QStringLiteral("Start-up %1: spawn to window shown").arg(where),
        QStringLiteral("ms"), summarize(startup.shown_ms), 1);
    ReportRow &mapped = report.add(QStringLiteral("Start-up %1: spawn to window mapped").arg(where),
        QStringLiteral("ms"), summarize(startup.mapped_ms), 1);
    mapped.goal = QStringLiteral("median < %1").arg(number(MAPPED_GOAL_MS, 0));
    // Judged on the median as printed. Without any run there is no figure to convert, hence the
    // check of the runs.
    mapped.met = startup.runs > 0 && mapped.median.toDouble() < MAPPED_GOAL_MS;
    report.add(QStringLiteral("Start-up %1: spawn to window first painted").arg(where),
        QStringLiteral("ms"), summarize(startup.painted_ms), 1);
    report
        .add(
            QStringLiteral("Start-up %1: spawn to process ended, closed at first paint").arg(where),
            QStringLiteral("ms"), summarize(startup.exit_ms), 1)
        .goal
        = startup.closed_normally ? QStringLiteral("closed normally")
                                  : QStringLiteral("**did not close normally**");
    // Counts runs and not time: one start with a GL implementation mapped by the first paint is
    // enough to miss the goal.
    ReportRow &gl = report.add_text(
        QStringLiteral("Start-up %1: runs with a GL implementation mapped at first paint")
            .arg(where),
        QStringLiteral("runs"), QStringLiteral("%1 of %2").arg(startup.gl_runs).arg(startup.runs));
    gl.goal = QStringLiteral("none");
    gl.met = startup.runs > 0 && startup.gl_runs == 0;
    // From kilobytes to megabytes by 1024, so the goal of 35 MB stands for 35840 kB. With no run
    // the peak would be 0, which is why the verdict asks for runs as well.
    const double peak_mb = double(startup.peak_rss_kb) / 1024;
    ReportRow &memory
        = report.add_value(QStringLiteral("Peak resident memory, real program %1").arg(where),
            QStringLiteral("MB"), peak_mb);
    memory.goal = QStringLiteral("< %1").arg(number(PROGRAM_RSS_GOAL_MB, 0));
    memory.met = startup.runs > 0 && peak_mb < PROGRAM_RSS_GOAL_MB;
}

/// The bare window's mapping, and the real program's against it.
void add_bare_window_rows(
    Report &report, const QString &where, const StartupRun &startup, const StartupRun &bare)
{
    report.add(QStringLiteral("Start-up %1: bare Qt window (a button and a drop-down list), "
                              "spawn to window mapped")
                   .arg(where),
        QStringLiteral("ms"), summarize(bare.mapped_ms), 1);
    // Summarized again from the raw times, so that the ratio is not taken from figures already
    // rounded for the table.
    const double program = summarize(startup.mapped_ms).median;
    const double floor = summarize(bare.mapped_ms).median;
    // Without runs on both sides, or with a median of 0 to divide by, no ratio is given. The bare
    // window's own row has been added by then and stays.
    if (startup.runs == 0 || bare.runs == 0 || floor <= 0)
        return;
    ReportRow &beside = report.add_value(
        QStringLiteral("Start-up %1: window mapped, real program against the bare window, medians")
            .arg(where),
        QStringLiteral("times"), program / floor, 2);
    beside.nominal = QStringLiteral("%1 against %2 ms").arg(number(program, 1), number(floor, 1));
    beside.goal = QStringLiteral("≤ %1").arg(number(MAPPED_BESIDE_BARE_GOAL, 1));
    // A program mapped after 44 ms against a bare window's 40 gives 1.1 and passes; 50 against 40
    // gives 1.25 and misses.
    beside.met = program / floor <= MAPPED_BESIDE_BARE_GOAL;
}

void measure_start_up(Run &run)
{
    // A platform without a display is passed over and the other is still measured.
    for (const Platform &platform : platforms()) {
        QString display;
        if (!display_for(run, platform, display))
            continue;
        progress(qPrintable(QStringLiteral("start-up of the real program and a bare window %1")
                                .arg(platform.label)));
        // The results are used in the order of the programs given here: the first is the real
        // program, the second the bare window. Swapping the two would turn the comparison round.
        const std::vector<StartupRun> started = measure_startup(
            {run.program, run.bare_window}, run.probe, platform.name, display, run.plan.starts);
        add_start_up_rows(run.report, platform.label, started.at(0));
        add_bare_window_rows(run.report, platform.label, started.at(0), started.at(1));
    }
}

/// One stretch of the real program polling: its cycle beside the machine's,
/// its CPU beside the bare chain's, and how often its threads wake.
void add_desktop_rows(Report &report, const QString &what, const DesktopRun &polled, double nominal,
    std::optional<double> cpu_goal)
{
    // The same cycles seen from two ends: as they arrive at the bus and as the program writes
    // them. The goal is put to the first; the second helps tell a late write from a late delivery.
    const Summary bus = summarize(polled.bus_periods_ms);
    const Summary own = summarize(polled.program_periods_ms);
    const Summary floor = summarize(polled.floor_ms);
    ReportRow &cycle = report.add(QStringLiteral("%1: cycle period as the bus hears it").arg(what),
        QStringLiteral("ms"), bus);
    // The row takes the reason in place of its median and counts as missed. The CPU and wake-up
    // rows are left out, as they would have nothing behind them.
    if (!polled.ok) {
        cycle.median = QStringLiteral("**%1**").arg(polled.problem);
        cycle.met = false;
        return;
    }
    cycle.nominal = QStringLiteral("%1 (as the program writes: %2, p99 %3; machine: %4, p99 %5)")
                        .arg(number(nominal, 1), number(own.median), number(own.p99),
                            number(floor.median), number(floor.p99));
    cycle.goal = QStringLiteral("median %1 ± %2, p99 ≤ %3")
                     .arg(number(nominal, 1), number(CYCLE_MEDIAN_TOLERANCE_MS, 1),
                         number(nominal + CYCLE_P99_TOLERANCE_MS, 1));
    cycle.met = std::abs(bus.median - nominal) <= CYCLE_MEDIAN_TOLERANCE_MS
        && bus.p99 <= nominal + CYCLE_P99_TOLERANCE_MS;

    ReportRow &cpu = report.add(QStringLiteral("%1: CPU, whole program").arg(what),
        QStringLiteral("% of a core"), summarize(polled.program_cpu), 2);
    // The mean is split by thread so that a rise can be traced to the worker, the window or the
    // rest. The bare chain is the cost of the same waits without the program's work.
    cpu.nominal
        = QStringLiteral("mean %1: worker %2, window %3, others %4; bare chain %5")
              .arg(number(polled.program_cpu_mean, 2), number(polled.worker.cpu_percent, 2),
                  number(polled.window.cpu_percent, 2), number(polled.others.cpu_percent, 2),
                  number(polled.floor.cpu_percent, 2));
    // Stretches without a goal still get the row. Where there is one it applies to the mean over
    // the whole stretch, not to the median or p99 in the row's columns.
    if (cpu_goal) {
        cpu.goal = QStringLiteral("mean < %1").arg(number(*cpu_goal, 1));
        cpu.met = polled.program_cpu_mean < *cpu_goal;
    }

    ReportRow &wakeups
        = report.add_text(QStringLiteral("%1: wake-ups").arg(what), QStringLiteral("per second"),
            QStringLiteral("worker %1 (+%2 preempted), window %3 (+%4), others %5")
                .arg(number(polled.worker.wakeups, 1), number(polled.worker.preemptions, 1),
                    number(polled.window.wakeups, 1), number(polled.window.preemptions, 1),
                    number(polled.others.wakeups + polled.others.preemptions, 1)));
    // The frame rate follows from the median period, 30 ms giving 33.3 a second, and is 0 when no
    // period was heard. It shows how many wake-ups fall to each frame.
    wakeups.nominal = QStringLiteral("bare chain %1; %2 frames a second")
                          .arg(number(polled.floor.wakeups, 1))
                          .arg(number(bus.count ? 1000.0 / bus.median : 0, 1));
}

void measure_desktop(Run &run)
{
    const double cycle = Nominal::cycle_ms(true);
    struct Stretch
    {
        // Stands in the row names and in the progress line, after the platform's label.
        QString what;
        std::vector<ServoPlace> servos;
        bool echo;
        int seconds;
        double nominal;
        // Handed on to the measurement: 2 on the silent line and 3 where the echo is on. It has to
        // suit the stretch, or the machine's floor beside the period would be that of another
        // chain of waits.
        int waits;
        std::optional<double> cpu_goal;
        bool x_only; ///< the cases that explain the tails, measured on X alone
    };
    const Plan &plan = run.plan;
    // Offscreen runs two of these and X all four. With the full plan that is 30 + 30 s and 20 + 30
    // + 15 + 30 s, so 155 s of polling.
    const QList<Stretch> stretches{
        {QStringLiteral("line silent (no echo, no servo)"), {}, false, plan.desktop_silent_seconds,
            Nominal::cycle_ms(false), 2, std::nullopt, true},
        {QStringLiteral("1 servo"), {{NEAR_SLOT, APP_ID}}, true, plan.desktop_one_seconds, cycle, 3,
            CPU_GOAL_ONE_SERVO, false},
        {QStringLiteral("2 servos"), {{NEAR_SLOT, APP_ID}, {SECOND_SLOT, APP_ID + 1}}, true,
            plan.desktop_two_seconds, cycle, 3, std::nullopt, true},
        {QStringLiteral("32 servos"), servos_in_slots(32), true, plan.desktop_many_seconds, cycle,
            3, CPU_GOAL_MANY_SERVOS, false},
    };
    for (const Platform &platform : platforms()) {
        QString display;
        if (!display_for(run, platform, display))
            continue;
        for (const Stretch &stretch : stretches) {
            // Tested by the platform's name, and before the progress line, so a stretch that is
            // passed over is not announced.
            if (stretch.x_only && platform.name != QLatin1String("xcb"))
                continue;
            const QString what
                = QStringLiteral("Real program %1, %2").arg(platform.label, stretch.what);
            progress(qPrintable(what));
            // Starts the demo binary, which polls on its own, and not the program that the
            // start-up group uses; nobody has to press "Connect" in it.
            const DesktopRun polled = measure_desktop_polling({run.demo, run.probe, platform.name,
                display, stretch.servos, stretch.echo, stretch.seconds, stretch.waits});
            add_desktop_rows(run.report, what, polled, stretch.nominal, stretch.cpu_goal);
        }
    }
}

void measure_servoctl_runs(Run &run)
{
    progress("servoctl read and load, start to exit");
    // The path is fixed when the bench is built. The --program option does not change it, here or
    // in the two groups below.
    measure_servoctl(run.report, QStringLiteral(SERVOCTL_BINARY), run.plan.connect_runs);
}

void measure_bus_reads(Run &run)
{
    progress("servoctl read --all of 2, 8, 18 and 32 servos, start to exit");
    measure_bus_read(run.report, QStringLiteral(SERVOCTL_BINARY), run.plan.connect_far_runs);
}

void measure_bus_copies(Run &run)
{
    // Each run writes 17 servos for some 12 s: a few tell the pace.
    progress("servoctl copying one servo's settings to 17 others, start to exit");
    // The division drops the remainder: 10 runs become 3, and the quick plan's single run would
    // become 0, so at least one is kept.
    measure_bus_copy(
        run.report, QStringLiteral(SERVOCTL_BINARY), qMax(1, run.plan.connect_far_runs / 3));
}

using Group = void (*)(Run &);

// The one list of groups: it gives the names that --only accepts, the help text and the order of
// the table. A new group needs an entry here and nothing else to be offered.
const QList<QPair<QString, Group>> &groups()
{
    // Static, so that the reference handed out stays valid after the call.
    static const QList<QPair<QString, Group>> all{
        {QStringLiteral("cycles"), measure_cycles},
        {QStringLiteral("connect"), measure_connects},
        {QStringLiteral("pick"), measure_pick},
        {QStringLiteral("edit"), measure_edit_latency},
        {QStringLiteral("scale"), measure_scale},
        {QStringLiteral("noise"), measure_noise},
        {QStringLiteral("flood"), measure_id_flood},
        {QStringLiteral("desktop"), measure_desktop},
        {QStringLiteral("startup"), measure_start_up},
        {QStringLiteral("servoctl"), measure_servoctl_runs},
        {QStringLiteral("bus"), measure_bus_reads},
        {QStringLiteral("copy"), measure_bus_copies},
    };
    return all;
}

// Runs the chosen groups, closes the report with the process's own memory and the notes, prints it
// and turns the goals into the exit code.
int run_benchmark(Run &run, const QStringList &only, bool quick)
{
    const QString load_before = load_average();
    // The order is that of groups(), whatever order --only gave, and a name given twice is still
    // measured once. An empty choice means every group.
    for (const auto &group : groups())
        if (only.isEmpty() || only.contains(group.first))
            group.second(run);

    // Read after the groups because it is the highest point of the whole process. It depends on
    // what was run: a run with --only may stay below what a full one reaches.
    const double peak = double(ProcessUsage::peak_resident_kb()) / 1024;
    ReportRow &row = run.report.add_value(
        QStringLiteral("Peak resident memory, bench process (window, worker and virtual bus)"),
        QStringLiteral("MB"), peak);
    row.goal = QStringLiteral("< %1").arg(number(BENCH_RSS_GOAL_MB, 0));
    row.met = peak < BENCH_RSS_GOAL_MB;

    // The arguments are filled in three steps, each taking the lowest numbers left: %1 to %3, then
    // the core count as %4, then %5 to %7. The second load average is taken here, after the work.
    run.report.add_note(
        QStringLiteral("%1 run, %2, Qt %3, %4 cores, %5; load average %6 before, %7 after.")
            .arg(quick ? QStringLiteral("Quick") : QStringLiteral("Full"),
                QDateTime::currentDateTime().toString(Qt::ISODate), QString::fromLatin1(qVersion()))
            .arg(QThread::idealThreadCount())
            .arg(QSysInfo::prettyProductName(), load_before, load_average()));
    // Set when some group asked for the display, whether or not that succeeded; other runs say
    // nothing about X.
    if (run.x)
        run.report.add_note(QStringLiteral("X: %1.").arg(run.x->description()));
    // Written in one go at the end, so a run that is broken off leaves no half table.
    write_standard_output(run.report.markdown().toUtf8());
    return run.report.all_met() ? 0 : 1;
}

int run_bench(int argc, char *argv[])
{
    // Has to happen before QApplication is made, as its constructor picks the platform. A value
    // already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Installed before the application exists, so that remarks made while the platform loads are
    // filtered too.
    qInstallMessageHandler(quiet_platform_messages);
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Measures servo-config's window and link worker against the virtual servo."));
    parser.addHelpOption();
    const QCommandLineOption quick(QStringLiteral("quick"), QStringLiteral("Short smoke run."));
    const QCommandLineOption soak(QStringLiteral("soak"),
        QStringLiteral("Polls 32 servos for <seconds> and prints memory and CPU over time."),
        QStringLiteral("seconds"));
    const QCommandLineOption interval(QStringLiteral("interval"),
        QStringLiteral("Seconds between the soak's lines (default 30)."), QStringLiteral("seconds"),
        QStringLiteral("30"));
    // These paths default to the binaries named at build time, so the bench runs without options
    // from its build, and another binary can be measured by naming it.
    const QCommandLineOption program(QStringLiteral("program"),
        QStringLiteral("The servo-config binary to start."), QStringLiteral("path"),
        QStringLiteral(SERVO_CONFIG_BINARY));
    const QCommandLineOption demo(QStringLiteral("demo"),
        QStringLiteral("The servo-config-demo binary that polls on its own (desktop group)."),
        QStringLiteral("path"), QStringLiteral(SERVO_CONFIG_DEMO_BINARY));
    const QCommandLineOption probe(QStringLiteral("probe"),
        QStringLiteral("The start-up probe library."), QStringLiteral("path"),
        QStringLiteral(SERVO_BENCH_PROBE));
    const QCommandLineOption bare_window(QStringLiteral("bare-window"),
        QStringLiteral("The bare Qt window whose start-up the program's is held against."),
        QStringLiteral("path"), QStringLiteral(SERVO_BENCH_BARE_WINDOW));
    const QCommandLineOption same_id(QStringLiteral("same-app-id"),
        QStringLiteral("Soak with all 32 servos answering to one application ID."));
    // Taken from groups(), so the help text and the check of --only cannot drift from what can be
    // run.
    QStringList group_names;
    for (const auto &group : groups())
        group_names << group.first;
    const QCommandLineOption only(QStringLiteral("only"),
        QStringLiteral("Measures only these groups, separated by commas: %1.")
            .arg(group_names.join(QStringLiteral(", "))),
        QStringLiteral("groups"));
    parser.addOptions({quick, only, soak, interval, same_id, program, demo, probe, bare_window});
    // Ends the process itself for --help and for options it does not know, so the code below sees
    // valid options alone.
    parser.process(app);

    // The tool's own lines ("Opening ...") would only clutter the table.
    set_console_sink([](const QString &) {});

    // The soak replaces the table: --only and --quick have no effect beside it. An interval that
    // is 0, negative or not a number becomes 1 second.
    if (parser.isSet(soak))
        return run_soak(parser.value(soak).toInt(), qMax(1, parser.value(interval).toInt()),
            parser.isSet(same_id), stdout);
    // Empty parts are dropped, so "cycles,,edit" names two groups and an empty value names none,
    // which runs them all. Spaces are kept: in "cycles, edit" the second name would not be found.
    const QStringList chosen = parser.value(only).split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &name : chosen)
        if (!group_names.contains(name)) {
            // All names are checked before anything is measured, so a typing error in the last one
            // does not cost minutes of work.
            std::fprintf(stderr, "servo-bench: no group \"%s\"\n", qPrintable(name));
            return 2;
        }
    // Both plans are constants of one type, so the choice yields the constant itself and not a
    // copy; the reference in Run stays good. The last two initializers leave the report empty and
    // the X display unmade.
    Run run{parser.isSet(quick) ? QUICK : FULL, parser.value(program), parser.value(demo),
        parser.value(probe), parser.value(bare_window), {}, {}};
    return run_benchmark(run, chosen, parser.isSet(quick));
}

} // namespace

// The table (or the soak's lines) is what a run is for: one that did not
// reach standard output fails the run.
int main(int argc, char *argv[])
{
    // Called before anything is printed, so that the whole output is covered.
    watch_standard_output("servo-bench");
    // The bench's exit code passes through here last, so that output which could not be written
    // can still change it.
    return finish_standard_output(run_bench(argc, argv));
}
