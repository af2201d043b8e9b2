/*
 * Starts a program with a probe preloaded, collects what it reports, and reaps it with its exit
 * status and peak memory. The constructor spawns the child with one pipe for the probe's lines and
 * one for standard output, and a reader thread stores both under the mutex until the pipes end.
 * wait_for() sleeps on the condition the reader signals, while reported() and frames() return what
 * has arrived so far. Both close() and the destructor end the child through wait_for_end(), which
 * joins the reader before judging the output.
 */
#include "bench/program_run.h"

#include "bench/c_strings.h"
#include "bench/process_usage.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char **environ;

namespace {

constexpr int PROBE_FD = 99;

/// What the program is started with: ours, less what would change how it
/// starts. A GL integration set here would hide the program's own choice.
std::vector<QByteArray> environment_for(const ProgramRun::Setup &setup)
{
    // A trailing = matches one exact name. SERVO_BENCH_PROBE has none, so it drops the _FD and
    // _ACTION variables alike.
    static const char *const dropped[] = {"LD_PRELOAD=", "QT_QPA_PLATFORM=", "DISPLAY=",
        "WAYLAND_DISPLAY=", "QT_XCB_GL_INTEGRATION=", "SERVO_BENCH_PROBE"};
    std::vector<QByteArray> environment;
    for (char **entry = environ; *entry; ++entry) {
        const QByteArray variable(*entry);
        bool keep = true;
        for (const char *prefix : dropped)
            keep = keep && !variable.startsWith(prefix);
        if (keep)
            environment.push_back(variable);
    }
    environment.push_back("LD_PRELOAD=" + setup.probe.toLocal8Bit());
    environment.push_back("SERVO_BENCH_PROBE_FD=" + QByteArray::number(PROBE_FD));
    if (setup.click_connect)
        environment.push_back("SERVO_BENCH_PROBE_ACTION=connect");
    environment.push_back("QT_QPA_PLATFORM=" + setup.platform.toLocal8Bit());
    if (!setup.display.isEmpty())
        environment.push_back("DISPLAY=" + setup.display.toLocal8Bit());
    return environment;
}

} // namespace

ProgramRun::ProgramRun(const Setup &setup)
{
    int probe_pipe[2], out_pipe[2];
    // Close-on-exec keeps these descriptors out of the child; the copies made by adddup2 below
    // lose the flag and stay open there.
    if (pipe2(probe_pipe, O_CLOEXEC) != 0)
        return;
    if (pipe2(out_pipe, O_CLOEXEC) != 0) {
        ::close(probe_pipe[0]);
        ::close(probe_pipe[1]);
        return;
    }
    std::vector<QByteArray> environment = environment_for(setup);
    std::vector<char *> envp = null_terminated(environment);
    std::vector<QByteArray> arguments{setup.program.toLocal8Bit()};
    for (const QString &argument : setup.arguments)
        arguments.push_back(argument.toLocal8Bit());
    std::vector<char *> argv = null_terminated(arguments);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, probe_pipe[1], PROBE_FD);
    posix_spawn_file_actions_adddup2(&actions, out_pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    spawned = ProcessUsage::now_ns();
    const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    // The parent must also close its write ends, or the reader would never see the end of the
    // pipes after the child exits.
    posix_spawn_file_actions_destroy(&actions);
    ::close(probe_pipe[1]);
    ::close(out_pipe[1]);
    if (failed) {
        // 0 means no child, so close(), wait_for_end() and the destructor send no signal; kill()
        // with pid 0 would hit our own process group.
        pid = 0;
        ::close(probe_pipe[0]);
        ::close(out_pipe[0]);
        return;
    }
    probe_fd = probe_pipe[0];
    output_fd = out_pipe[0];
    reader = std::thread(&ProgramRun::read_reports, this);
}

ProgramRun::~ProgramRun()
{
    if (pid > 0 && !waited) {
        ::kill(pid, SIGKILL);
        wait_for_end(0);
    }
    if (reader.joinable())
        reader.join();
}

// The probe's lines and the program's output, until both pipes close.
void ProgramRun::read_reports()
{
    // Keeps a line cut off by the end of a read: "pain" waits here until "ted 123" and its newline
    // follow.
    QByteArray partial;
    pollfd fds[2] = {{probe_fd, POLLIN, 0}, {output_fd, POLLIN, 0}};
    int open = 2;
    while (open > 0) {
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        for (pollfd &fd : fds) {
            if (fd.fd < 0 || !fd.revents)
                continue;
            char buffer[4096];
            const ssize_t got = ::read(fd.fd, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0) {
                ::close(fd.fd);
                // poll() ignores negative descriptors, so the ended pipe stops waking the loop
                // while the other is still read.
                fd.fd = -1;
                --open;
                continue;
            }
            std::lock_guard<std::mutex> lock(mutex);
            if (fd.fd == output_fd) {
                output.append(buffer, int(got));
                continue;
            }
            partial.append(buffer, int(got));
            int end;
            while ((end = partial.indexOf('\n')) >= 0) {
                const QList<QByteArray> parts = partial.left(end).split(' ');
                partial.remove(0, end + 1);
                if (parts.size() != 2)
                    continue;
                // Frame lines repeat and are kept in order; for other events a later value
                // replaces the earlier one.
                if (parts[0] == "frame")
                    frame_times.push_back(parts[1].toLongLong());
                else
                    moments[parts[0]] = parts[1].toLongLong();
            }
            changed.notify_all();
        }
    }
    std::lock_guard<std::mutex> lock(mutex);
    // Releases those waiting for an event that can no longer come.
    reports_ended = true;
    changed.notify_all();
}

bool ProgramRun::wait_for(const QByteArray &event, int timeout_ms)
{
    std::unique_lock<std::mutex> lock(mutex);
    // The wait also stops when the reports end, so the event is looked up once more: the result is
    // true only if it arrived.
    return changed.wait_for(lock, std::chrono::milliseconds(timeout_ms), [&] {
        return moments.count(event) || reports_ended;
    }) && moments.count(event);
}

std::int64_t ProgramRun::reported(const QByteArray &event) const
{
    std::lock_guard<std::mutex> lock(mutex);
    const auto found = moments.find(event);
    return found == moments.end() ? 0 : found->second;
}

void ProgramRun::close(int timeout_ms)
{
    // SIGTERM asks the program to end; if it is still running after timeout_ms, the watchdog kills
    // it.
    if (pid > 0 && !waited)
        ::kill(pid, SIGTERM);
    wait_for_end(timeout_ms);
}

void ProgramRun::wait_for_end(int timeout_ms)
{
    if (pid <= 0 || waited)
        return;
    // A program that never ends is killed after a while, so the bench goes on.
    std::mutex watch;
    std::condition_variable woken;
    bool done = false;
    std::thread watchdog([&] {
        std::unique_lock<std::mutex> lock(watch);
        if (!woken.wait_for(lock, std::chrono::milliseconds(timeout_ms), [&] { return done; }))
            ::kill(pid, SIGKILL);
    });
    int status = 0;
    rusage usage{};
    pid_t result;
    // wait4() blocks without a time limit, which is why the deadline sits in the watchdog. It also
    // yields the resource usage of this child.
    while ((result = wait4(pid, &status, 0, &usage)) < 0 && errno == EINTR) { }
    ended = ProcessUsage::now_ns();
    {
        std::lock_guard<std::mutex> lock(watch);
        // Set under the lock, so the change cannot slip in between the watchdog's check and its
        // sleep and leave it waiting for the full timeout.
        done = true;
    }
    woken.notify_all();
    watchdog.join();
    waited = true;
    // The output is complete only once the reader has finished, so this comes before the text
    // search. The mutex must not be held here, as the reader needs it to finish.
    if (reader.joinable())
        reader.join();
    peak_kb = usage.ru_maxrss;
    std::lock_guard<std::mutex> lock(mutex);
    // A killed program fails WIFEXITED, and an exit code of 0 without the expected text does not
    // count either.
    normal_end = result == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0
        && output.contains("Thank you");
}

std::vector<std::int64_t> ProgramRun::frames() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return frame_times;
}
