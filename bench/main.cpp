// servo-bench: measures the real window and link worker against the virtual
// servo and prints one table of figures beside the pace the protocol implies.
//
//   servo-bench            full run, a few minutes
//   servo-bench --quick    short smoke run
//   servo-bench --only noise   one group of figures
//   servo-bench --soak 600 ten minutes at 32 servos, memory and CPU over time

#include "bench/bench_session.h"
#include "bench/connect_bench.h"
#include "bench/edit_bench.h"
#include "bench/nominal.h"
#include "bench/pick_bench.h"
#include "bench/polling_bench.h"
#include "bench/process_usage.h"
#include "bench/report.h"
#include "bench/servoctl_bench.h"
#include "bench/soak.h"
#include "bench/startup_bench.h"
#include "bench/stop_bench.h"
#include "link/console.h"
#include "link/serial_thread.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDateTime>
#include <QSysInfo>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

/// How long each measurement runs.
struct Plan
{
    int silent_seconds, echo_seconds, one_servo_seconds, two_servo_seconds, many_servo_seconds,
        noise_seconds;
    int connect_runs, connect_far_runs, picks, edits, stops, starts;
};

constexpr Plan FULL{20, 10, 45, 15, 30, 20, 10, 5, 20, 200, 15, 20};
constexpr Plan QUICK{4, 3, 6, 3, 4, 4, 2, 1, 4, 20, 3, 3};

constexpr int NEAR_SLOT = 3;
constexpr int FAR_SLOT = 31;
constexpr std::uint16_t APP_ID = 0x0102;
/// Where the second servo sits when there are two.
constexpr int SECOND_SLOT = 17;
constexpr double CYCLE_MEDIAN_TOLERANCE_MS = 0.5;
constexpr double CYCLE_P99_TOLERANCE_MS = 3.0;
constexpr double CONNECT_TOLERANCE = 0.05;
constexpr double CPU_GOAL_PERCENT = 1.0;
constexpr double STARTUP_GOAL_MS = 300;
constexpr double RSS_GOAL_MB = 60;
constexpr double STOP_GOAL_MS = 150;

// The offscreen platform's remarks about what it cannot do say nothing about the tool.
void quiet_platform_messages(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (text.startsWith(QLatin1String("This plugin does not support"))
        || text.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
        return;
    std::fputs(
        qFormatLogMessage(type, context, text).toLocal8Bit().append('\n').constData(), stderr);
}

void progress(const char *what)
{
    std::fprintf(stderr, "servo-bench: %s\n", what);
    std::fflush(stderr);
}

QString load_average()
{
    double load[3] = {};
    if (getloadavg(load, 3) != 3)
        return QStringLiteral("unknown");
    return QStringLiteral("%1 %2 %3").arg(number(load[0]), number(load[1]), number(load[2]));
}

void add_cycle_row(Report &report, const QString &figure, const PollingRun &run, double nominal)
{
    const Summary summary = summarize(run.periods_ms);
    const Summary floor = summarize(run.floor_ms);
    ReportRow &row = report.add(figure, QStringLiteral("ms"), summary);
    row.nominal = QStringLiteral("%1 (machine: %2, p99 %3)")
                      .arg(number(nominal, 1), number(floor.median), number(floor.p99));
    row.goal = QStringLiteral("median %1 ± %2, p99 ≤ %3")
                   .arg(number(nominal, 1), number(CYCLE_MEDIAN_TOLERANCE_MS, 1),
                       number(nominal + CYCLE_P99_TOLERANCE_MS, 1));
    row.met = run.ok && std::abs(summary.median - nominal) <= CYCLE_MEDIAN_TOLERANCE_MS
        && summary.p99 <= nominal + CYCLE_P99_TOLERANCE_MS;
}

void add_cpu_rows(Report &report, const QString &when, const PollingRun &run, bool goal)
{
    ReportRow &tool = report.add(QStringLiteral("CPU, tool (window + worker), %1").arg(when),
        QStringLiteral("% of a core"), summarize(run.tool_cpu), 2);
    tool.nominal = QStringLiteral("mean %1").arg(number(run.tool_cpu_mean, 2));
    if (goal) {
        tool.goal = QStringLiteral("mean < %1").arg(number(CPU_GOAL_PERCENT, 0));
        tool.met = run.ok && run.tool_cpu_mean < CPU_GOAL_PERCENT;
    }
    report
        .add(QStringLiteral("CPU, worker thread alone, %1").arg(when),
            QStringLiteral("% of a core"), summarize(run.worker_cpu), 2)
        .nominal
        = QStringLiteral("mean %1").arg(number(run.worker_cpu_mean, 2));
}

void add_connect_row(Report &report, int slot, const std::vector<double> &times)
{
    const Nominal::ReadSequenceBound bound = Nominal::read_sequence(slot, APP_ID);
    const Summary summary = summarize(times);
    ReportRow &row
        = report.add(QStringLiteral("\"Connect\" to nine values shown, servo in slot %1").arg(slot),
            QStringLiteral("ms"), summary, 0);
    row.nominal = QStringLiteral("%1 (2 s + %2 cycles)").arg(number(bound.ms, 0)).arg(bound.cycles);
    row.goal = QStringLiteral("within ± %1 %").arg(CONNECT_TOLERANCE * 100, 0, 'f', 0);
    row.met = bound.done && summary.count > 0
        && summary.median >= bound.ms * (1 - CONNECT_TOLERANCE)
        && summary.p99 <= bound.ms * (1 + CONNECT_TOLERANCE);
}

/// The span both bounds allow: the fewest and shortest of either, the most and longest.
Nominal::ActionBound combined(const Nominal::ActionBound &a, const Nominal::ActionBound &b)
{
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
    const double cycle = Nominal::cycle_ms(true);
    const Summary summary = summarize(times);
    ReportRow &row = report.add(figure, QStringLiteral("ms"), summary, decimals);
    const QString after = bound.fewest_cycles == bound.most_cycles
        ? QString::number(bound.fewest_cycles - 1)
        : QStringLiteral("%1-%2").arg(bound.fewest_cycles - 1).arg(bound.most_cycles - 1);
    row.nominal = bound.done
        ? QStringLiteral("%1 to %2 (%3's cycle + %4 cycles)")
              .arg(number(bound.shortest_ms, 0), number(bound.longest_ms, 0), action, after)
        : QStringLiteral("**not played to the end**");
    const double limit = bound.longest_ms + cycle;
    row.goal = QStringLiteral("p99 ≤ %1 (one cycle more); got there %2 of %3")
                   .arg(number(limit, 0))
                   .arg(summary.count)
                   .arg(trials);
    row.met = bound.done && trials > 0 && summary.count == trials && summary.p99 <= limit;
}

/// One run of the benchmark: what to measure, where the program is, and the table.
struct Run
{
    const Plan &plan;
    QString program;
    QString probe;
    Report report;
};

void measure_cycles(Run &run)
{
    Report &report = run.report;
    progress("cycle period, line silent");
    const PollingRun silent = measure_polling({{}, false, false, run.plan.silent_seconds, 2});
    add_cycle_row(report, QStringLiteral("Cycle period, line silent (no echo, no servo)"), silent,
        Nominal::cycle_ms(false));

    progress("cycle period, own echo only");
    const PollingRun echo = measure_polling({{}, true, false, run.plan.echo_seconds});
    add_cycle_row(
        report, QStringLiteral("Cycle period, own echo only"), echo, Nominal::cycle_ms(true));

    progress("cycle period and CPU, one servo");
    const PollingRun one
        = measure_polling({{{NEAR_SLOT, APP_ID}}, true, false, run.plan.one_servo_seconds});
    add_cycle_row(report,
        QStringLiteral("Cycle period, 1 servo attached (answers every 2nd cycle)"), one,
        Nominal::cycle_ms(true));
    const Summary jitter = summarize(deviations_from_median(one.periods_ms));
    ReportRow &row = report.add(
        QStringLiteral("Jitter, 1 servo: \\|period − median\\|"), QStringLiteral("ms"), jitter);
    row.nominal = QStringLiteral("0");
    row.goal = QStringLiteral("p99 ≤ %1").arg(number(CYCLE_P99_TOLERANCE_MS, 1));
    row.met = one.ok && jitter.p99 <= CYCLE_P99_TOLERANCE_MS;
    add_cpu_rows(report, QStringLiteral("1 servo"), one, true);
    report
        .add(QStringLiteral("CPU, whole bench process incl. virtual bus, 1 servo"),
            QStringLiteral("% of a core"), summarize(one.process_cpu), 2)
        .nominal
        = QStringLiteral("mean %1").arg(number(one.process_cpu_mean, 2));
}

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
    const Nominal::ActionBound back = Nominal::pick_servo(two, 1, 0);
    const PickRun picks = measure_picks(two, run.plan.picks);
    add_action_row(run.report,
        QStringLiteral("Pick another servo to nine values shown, 2 servos (slots %1 and %2)")
            .arg(NEAR_SLOT)
            .arg(SECOND_SLOT),
        QStringLiteral("the pick"), picks.shown_ms, picks.trials, combined(there, back), 0);
}

void measure_edit_latency(Run &run)
{
    progress("Return in a field to the servo");
    const EditRun edits = measure_edits(run.plan.edits);
    const double cycle = Nominal::cycle_ms(true);
    ReportRow &write
        = run.report.add(QStringLiteral("Return in P1 to the write reaching the servo"),
            QStringLiteral("ms"), summarize(edits.write_ms));
    write.nominal = QStringLiteral("next cycle, ≤ %1").arg(number(cycle, 0));
    write.goal = QStringLiteral("next cycle every time: %1 of %2 (%3 frame(s) in flight)")
                     .arg(edits.write_next_cycle)
                     .arg(edits.trials)
                     .arg(edits.in_flight);
    if (!edits.extra_frame_ms.empty()) {
        QStringList gaps;
        for (double gap : edits.extra_frame_ms)
            gaps << number(gap);
        write.goal += QStringLiteral("; frame(s) before the write heard %1 ms after Return")
                          .arg(gaps.join(QStringLiteral(", ")));
    }
    write.met
        = edits.trials > 0 && edits.write_next_cycle == edits.trials && edits.servo_holds_last;
    ReportRow &save = run.report.add(QStringLiteral("Return in P1 to the save reaching the servo"),
        QStringLiteral("ms"), summarize(edits.save_ms));
    save.nominal = QStringLiteral("the cycle after, ≤ %1").arg(number(2 * cycle, 0));
    save.goal = QStringLiteral("cycle after the write: %1 of %2")
                    .arg(edits.save_cycle_after)
                    .arg(edits.trials);
    save.met = edits.trials > 0 && edits.save_cycle_after == edits.trials;
    add_action_row(run.report, QStringLiteral("Return in P1 to the status line saying saved"),
        QStringLiteral("Return"), edits.saved_ms, edits.trials,
        Nominal::edit_read_back(NEAR_SLOT, APP_ID), 2);
}

void measure_scale(Run &run)
{
    progress("scale: 2 and 32 servos");
    const double cycle = Nominal::cycle_ms(true);
    const PollingRun two = measure_polling(
        {{{NEAR_SLOT, APP_ID}, {17, APP_ID + 1}}, true, false, run.plan.two_servo_seconds});
    add_cycle_row(run.report, QStringLiteral("Cycle period, 2 servos"), two, cycle);
    add_cpu_rows(run.report, QStringLiteral("2 servos"), two, false);
    const PollingRun many
        = measure_polling({servos_in_slots(32), true, false, run.plan.many_servo_seconds});
    add_cycle_row(
        run.report, QStringLiteral("Cycle period, 32 servos (answer every cycle)"), many, cycle);
    add_cpu_rows(run.report, QStringLiteral("32 servos"), many, false);
    run.report.add_text(QStringLiteral("Requests left waiting in the queue, 2 / 32 servos"),
        QStringLiteral("frames"),
        QStringLiteral("%1 / %2").arg(two.queue_depth).arg(many.queue_depth));
    ReportRow &most = run.report.add_text(
        QStringLiteral("Most requests waiting at once, 2 / 32 servos"), QStringLiteral("frames"),
        QStringLiteral("%1 / %2").arg(two.queue_most).arg(many.queue_most));
    most.nominal = QStringLiteral("%1 (the read sequence, one read at a time)")
                       .arg(QUEUE_MOST_WITHOUT_ACTIONS);
    most.goal = QStringLiteral("≤ %1").arg(QUEUE_MOST_WITHOUT_ACTIONS);
    most.met = two.ok && many.ok && two.queue_most <= QUEUE_MOST_WITHOUT_ACTIONS
        && many.queue_most <= QUEUE_MOST_WITHOUT_ACTIONS;
}

void measure_noise(Run &run)
{
    progress("continuous noise: cycle period and stop()");
    const PollingRun noisy = measure_polling({{{NEAR_SLOT, APP_ID}}, true, true,
        run.plan.noise_seconds, 1 + SerialThread::MAX_READ_WINDOWS});
    add_cycle_row(run.report,
        QStringLiteral("Cycle period under continuous noise (read capped at %1 windows)")
            .arg(SerialThread::MAX_READ_WINDOWS),
        noisy, Nominal::capped_cycle_ms());
    add_cpu_rows(run.report, QStringLiteral("under noise"), noisy, false);
    ReportRow &row = run.report.add(QStringLiteral("stop() under continuous noise"),
        QStringLiteral("ms"), summarize(measure_stop_under_noise(run.plan.stops)));
    row.nominal = QStringLiteral("≤ %1 (one read window)").arg(SerialThread::READ_WINDOW_MS);
    row.goal = QStringLiteral("< %1").arg(number(STOP_GOAL_MS, 0));
    row.met = row.count > 0 && row.p99.toDouble() < STOP_GOAL_MS;
}

void measure_start_up(Run &run)
{
    progress("start-up of the real program");
    Report &report = run.report;
    const StartupRun startup = measure_startup(run.program, run.probe, run.plan.starts);
    report.add(QStringLiteral("Start-up: spawn to libraries loaded"), QStringLiteral("ms"),
        summarize(startup.loaded_ms), 1);
    ReportRow &shown = report.add(QStringLiteral("Start-up: spawn to window shown"),
        QStringLiteral("ms"), summarize(startup.shown_ms), 1);
    shown.goal = QStringLiteral("< %1").arg(number(STARTUP_GOAL_MS, 0));
    shown.met = startup.runs > 0 && shown.p99.toDouble() < STARTUP_GOAL_MS;
    report.add(QStringLiteral("Start-up: spawn to window first painted"), QStringLiteral("ms"),
        summarize(startup.painted_ms), 1);
    report
        .add(QStringLiteral("Start-up: spawn to process ended, closed at first paint"),
            QStringLiteral("ms"), summarize(startup.exit_ms), 1)
        .goal
        = startup.closed_normally ? QStringLiteral("closed normally")
                                  : QStringLiteral("**did not close normally**");
    ReportRow &memory = report.add_value(QStringLiteral("Peak resident memory, real program"),
        QStringLiteral("MB"), double(startup.peak_rss_kb) / 1024);
    memory.goal = QStringLiteral("< %1").arg(number(RSS_GOAL_MB, 0));
    memory.met = startup.runs > 0 && double(startup.peak_rss_kb) / 1024 < RSS_GOAL_MB;
}

void measure_servoctl_runs(Run &run)
{
    progress("servoctl read and load, start to exit");
    measure_servoctl(run.report, QStringLiteral(SERVOCTL_BINARY), run.plan.connect_runs);
}

using Group = void (*)(Run &);

const QList<QPair<QString, Group>> &groups()
{
    static const QList<QPair<QString, Group>> all{
        {QStringLiteral("cycles"), measure_cycles},
        {QStringLiteral("connect"), measure_connects},
        {QStringLiteral("pick"), measure_pick},
        {QStringLiteral("edit"), measure_edit_latency},
        {QStringLiteral("scale"), measure_scale},
        {QStringLiteral("noise"), measure_noise},
        {QStringLiteral("startup"), measure_start_up},
        {QStringLiteral("servoctl"), measure_servoctl_runs},
    };
    return all;
}

int run_benchmark(Run &run, const QStringList &only, bool quick)
{
    const QString load_before = load_average();
    for (const auto &group : groups())
        if (only.isEmpty() || only.contains(group.first))
            group.second(run);

    const double peak = double(ProcessUsage::peak_resident_kb()) / 1024;
    ReportRow &row = run.report.add_value(
        QStringLiteral("Peak resident memory, bench process (window, worker and virtual bus)"),
        QStringLiteral("MB"), peak);
    row.goal = QStringLiteral("< %1").arg(number(RSS_GOAL_MB, 0));
    row.met = peak < RSS_GOAL_MB;

    run.report.add_note(
        QStringLiteral("%1 run, %2, Qt %3, %4 cores, %5; load average %6 before, %7 after.")
            .arg(quick ? QStringLiteral("Quick") : QStringLiteral("Full"),
                QDateTime::currentDateTime().toString(Qt::ISODate), QString::fromLatin1(qVersion()))
            .arg(QThread::idealThreadCount())
            .arg(QSysInfo::prettyProductName(), load_before, load_average()));
    std::fputs(run.report.markdown().toUtf8().constData(), stdout);
    std::fflush(stdout);
    return run.report.all_met() ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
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
    const QCommandLineOption program(QStringLiteral("program"),
        QStringLiteral("The servo-config binary to start."), QStringLiteral("path"),
        QStringLiteral(SERVO_CONFIG_BINARY));
    const QCommandLineOption probe(QStringLiteral("probe"),
        QStringLiteral("The start-up probe library."), QStringLiteral("path"),
        QStringLiteral(SERVO_BENCH_PROBE));
    const QCommandLineOption same_id(QStringLiteral("same-app-id"),
        QStringLiteral("Soak with all 32 servos answering to one application ID."));
    QStringList group_names;
    for (const auto &group : groups())
        group_names << group.first;
    const QCommandLineOption only(QStringLiteral("only"),
        QStringLiteral("Measures only these groups, separated by commas: %1.")
            .arg(group_names.join(QStringLiteral(", "))),
        QStringLiteral("groups"));
    parser.addOptions({quick, only, soak, interval, same_id, program, probe});
    parser.process(app);

    // The tool's own lines ("Opening ...") would only clutter the table.
    set_console_sink([](const QString &) {});

    if (parser.isSet(soak))
        return run_soak(parser.value(soak).toInt(), qMax(1, parser.value(interval).toInt()),
            parser.isSet(same_id), stdout);
    const QStringList chosen = parser.value(only).split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &name : chosen)
        if (!group_names.contains(name)) {
            std::fprintf(stderr, "servo-bench: no group \"%s\"\n", qPrintable(name));
            return 2;
        }
    Run run{parser.isSet(quick) ? QUICK : FULL, parser.value(program), parser.value(probe), {}};
    return run_benchmark(run, chosen, parser.isSet(quick));
}
