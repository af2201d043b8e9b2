#include "bench/startup_bench.h"

#include "bench/process_usage.h"

#include <QByteArray>
#include <QList>

#include <atomic>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char **environ;

namespace {

constexpr int PROBE_FD = 99;
constexpr int GIVE_UP_MS = 20000;

struct OneStart
{
    bool ok = false;
    std::int64_t spawned = 0, ended = 0;
    std::int64_t loaded = 0, shown = 0, painted = 0;
    long peak_rss_kb = 0;
    bool closed_normally = false;
};

QByteArray read_all(int fd)
{
    QByteArray text;
    char buffer[4096];
    ssize_t got;
    while ((got = ::read(fd, buffer, sizeof buffer)) > 0)
        text.append(buffer, int(got));
    return text;
}

OneStart start_once(const QByteArray &program, const QByteArray &probe)
{
    OneStart start;
    int probe_pipe[2], out_pipe[2];
    if (pipe2(probe_pipe, O_CLOEXEC) != 0)
        return start;
    if (pipe2(out_pipe, O_CLOEXEC) != 0) {
        ::close(probe_pipe[0]);
        ::close(probe_pipe[1]);
        return start;
    }

    std::vector<QByteArray> environment;
    for (char **entry = environ; *entry; ++entry)
        if (!QByteArray(*entry).startsWith("LD_PRELOAD=")
            && !QByteArray(*entry).startsWith("QT_QPA_PLATFORM="))
            environment.emplace_back(*entry);
    environment.push_back("LD_PRELOAD=" + probe);
    environment.push_back("SERVO_BENCH_PROBE_FD=" + QByteArray::number(PROBE_FD));
    std::vector<char *> envp;
    for (QByteArray &entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    QByteArray platform_option("-platform"), platform("offscreen");
    QByteArray name = program;
    char *argv[] = {name.data(), platform_option.data(), platform.data(), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, probe_pipe[1], PROBE_FD);
    posix_spawn_file_actions_adddup2(&actions, out_pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    pid_t pid = 0;
    start.spawned = ProcessUsage::now_ns();
    const int failed = posix_spawn(&pid, name.constData(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(probe_pipe[1]);
    ::close(out_pipe[1]);
    if (failed) {
        ::close(probe_pipe[0]);
        ::close(out_pipe[0]);
        return start;
    }

    // A program that never closes is ended after a while, so the bench goes on.
    std::atomic_bool ended{false};
    std::thread watchdog([pid, &ended] {
        for (int waited = 0; waited < GIVE_UP_MS && !ended; waited += 10)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (!ended)
            ::kill(pid, SIGKILL);
    });
    int status = 0;
    rusage usage{};
    const pid_t waited = wait4(pid, &status, 0, &usage);
    start.ended = ProcessUsage::now_ns();
    ended = true;
    watchdog.join();

    const QByteArray moments = read_all(probe_pipe[0]);
    const QByteArray output = read_all(out_pipe[0]);
    ::close(probe_pipe[0]);
    ::close(out_pipe[0]);
    for (const QByteArray &line : moments.split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() != 2)
            continue;
        const std::int64_t at = parts[1].toLongLong();
        if (parts[0] == "loaded")
            start.loaded = at;
        else if (parts[0] == "shown")
            start.shown = at;
        else if (parts[0] == "painted")
            start.painted = at;
    }
    start.peak_rss_kb = usage.ru_maxrss;
    start.closed_normally = waited == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0
        && output.contains("Thank you");
    start.ok = start.loaded && start.shown && start.painted;
    return start;
}

double ms_between(std::int64_t from, std::int64_t to)
{
    return double(to - from) / 1e6;
}

} // namespace

StartupRun measure_startup(const QString &program, const QString &probe, int repetitions)
{
    StartupRun run;
    const QByteArray program_path = program.toLocal8Bit();
    const QByteArray probe_path = probe.toLocal8Bit();
    start_once(program_path, probe_path); // warm-up: libraries into the page cache
    for (int repetition = 0; repetition < repetitions; ++repetition) {
        const OneStart start = start_once(program_path, probe_path);
        run.closed_normally = run.closed_normally && start.closed_normally;
        if (!start.ok)
            continue;
        ++run.runs;
        run.loaded_ms.push_back(ms_between(start.spawned, start.loaded));
        run.shown_ms.push_back(ms_between(start.spawned, start.shown));
        run.painted_ms.push_back(ms_between(start.spawned, start.painted));
        run.exit_ms.push_back(ms_between(start.spawned, start.ended));
        run.peak_rss_kb = std::max(run.peak_rss_kb, start.peak_rss_kb);
    }
    return run;
}
