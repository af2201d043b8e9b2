/*
 * Runs the real program against a virtual bus and measures it from outside while it polls. The bus
 * log gives the frames as heard, the probe gives them as written, and samples of the process's
 * threads give CPU time and wake-ups. A bare chain of waits runs in this process over the same
 * stretch, so the machine's own timer delays can be told from the program's. The bus must be
 * started before the program, which needs its port path, and both must be polling steadily before
 * the first sample.
 */
#include "bench/desktop_bench.h"

#include "bench/bus_log.h"
#include "bench/process_usage.h"
#include "bench/program_run.h"
#include "bench/timer_floor.h"
#include "sim/virtual_bus.h"

#include <chrono>
#include <thread>
#include <unistd.h>

namespace {

constexpr int START_TIMEOUT_MS = 20000;
constexpr int CLOSE_TIMEOUT_MS = 10000;
/// After the first frame: long enough for the attached servo's nine values
/// to be read (about 30 cycles), so the stretch measures steady polling.
constexpr size_t WARM_UP_FRAMES = 60;
constexpr int FRAME_WAIT_STEP_MS = 20;

bool wait_for_frames(const BusLog &log, size_t count, int timeout_ms)
{
    for (int waited = 0; waited < timeout_ms; waited += FRAME_WAIT_STEP_MS) {
        if (log.size() >= count)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(FRAME_WAIT_STEP_MS));
    }
    // Looks once more after the last sleep, so frames that came during the final step still count.
    return log.size() >= count;
}

std::int64_t cpu_ns(const std::vector<TaskSample> &tasks)
{
    std::int64_t sum = 0;
    for (const TaskSample &task : tasks)
        sum += task.cpu_ns;
    return sum;
}

std::vector<double> periods_between(
    const std::vector<std::int64_t> &times, std::int64_t from, std::int64_t to)
{
    std::vector<double> periods;
    std::int64_t previous = 0;
    for (std::int64_t time : times) {
        if (time < from || time >= to)
            continue;
        // Zero means that no frame of the stretch has been met yet. The first one only starts the
        // clock, so frames at 100, 130 and 161 ms give two periods, 30 and 31.
        if (previous)
            periods.push_back(double(time - previous) / 1e6);
        previous = time;
    }
    return periods;
}

} // namespace

DesktopRun measure_desktop_polling(const DesktopSetup &setup)
{
    DesktopRun run;
    BusLog log;
    VirtualBus bus;
    log.attach(bus);
    bus.set_echo(setup.echo);
    for (const ServoPlace &place : setup.servos)
        bus.add_servo(place.slot, place.app_id);
    if (!bus.start()) {
        run.problem = QStringLiteral("the virtual bus could not open a pseudo-terminal");
        return run;
    }
    ProgramRun program({setup.program, {QStringLiteral("--port"), bus.port_path()}, setup.probe,
        setup.platform, setup.display, true});
    // The order matters: the second frame wait reads log.size() after the first has seen a frame,
    // so the warm-up counts from there. A failure stops the chain at once.
    if (!program.started() || !program.wait_for("connected", START_TIMEOUT_MS)
        || !wait_for_frames(log, 1, START_TIMEOUT_MS)
        || !wait_for_frames(log, log.size() + WARM_UP_FRAMES, START_TIMEOUT_MS)) {
        run.problem = QStringLiteral("the program did not start polling");
        return run;
    }

    const pid_t pid = program.process();
    const pid_t self = getpid();
    TimerFloor floor(setup.waits);
    const std::vector<TaskSample> first = sample_tasks(pid);
    const TaskSample floor_first = sample_task(self, floor.thread_id());
    const std::int64_t from = ProcessUsage::now_ns();
    std::int64_t previous_ns = from, previous_cpu = cpu_ns(first);
    std::vector<TaskSample> last = first;
    for (int second = 0; second < setup.seconds; ++second) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        last = sample_tasks(pid);
        const std::int64_t now = ProcessUsage::now_ns();
        const std::int64_t used = cpu_ns(last);
        // Divides by the time that really passed, as a one-second sleep may run over: 3 ms of CPU
        // in 1000 ms is 0.3 percent.
        run.program_cpu.push_back(100.0 * double(used - previous_cpu) / double(now - previous_ns));
        previous_ns = now;
        previous_cpu = used;
    }
    const std::int64_t to = ProcessUsage::now_ns();
    // Sampled by thread ID, so it has to come before floor.stop(), just as the program's last
    // sample comes before it is closed.
    const TaskSample floor_last = sample_task(self, floor.thread_id());
    run.floor_ms = floor.stop();
    program.close(CLOSE_TIMEOUT_MS);

    const double seconds = double(to - from) / 1e9;
    run.program_cpu_mean = 100.0 * double(cpu_ns(last) - cpu_ns(first)) / double(to - from);
    run.worker = rates_between(first, last, seconds,
        [](const TaskSample &task) { return task.name == QLatin1String("SerialThread"); });
    run.window = rates_between(
        first, last, seconds, [pid](const TaskSample &task) { return task.tid == pid; });
    run.others = rates_between(first, last, seconds, [pid](const TaskSample &task) {
        return task.tid != pid && task.name != QLatin1String("SerialThread");
    });
    run.floor = rates_between(
        {floor_first}, {floor_last}, seconds, [](const TaskSample &) { return true; });
    run.bus_periods_ms = cycle_periods_ms(log.entries(), from, to);
    run.program_periods_ms = periods_between(program.frames(), from, to);
    run.ok = !run.bus_periods_ms.empty();
    if (!run.ok)
        run.problem = QStringLiteral("no frames were heard");
    return run;
}
