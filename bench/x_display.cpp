/*
 * Finds an X display for the run or starts one. The constructor first tries the server named by
 * DISPLAY and, when that does not answer, has start_xvfb() launch a private Xvfb and wait for the
 * display number it writes to a pipe. A non-empty name means success; about holds the server or
 * the reason for failure. The process id in xvfb stays set after a failed wait, so the destructor
 * ends the child in that case too.
 */
#include "bench/x_display.h"

#include "bench/c_strings.h"

#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

constexpr int START_TIMEOUT_MS = 10000;

// A local display ":N" listens on /tmp/.X11-unix/XN; one elsewhere is
// taken at its word.
bool server_answers(const QByteArray &display)
{
    if (!display.startsWith(':'))
        return !display.isEmpty();
    // ":1.0" means display 1, screen 0, and leads to /tmp/.X11-unix/X1.
    const QByteArray number = display.mid(1).split('.').value(0);
    const QByteArray path = "/tmp/.X11-unix/X" + number;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    qstrncpy(address.sun_path, path.constData(), sizeof address.sun_path);
    const bool answered
        = ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    ::close(fd);
    return answered;
}

} // namespace

XDisplay::XDisplay()
{
    const QByteArray display = qgetenv("DISPLAY");
    if (server_answers(display)) {
        name = QString::fromLocal8Bit(display);
        about = QStringLiteral("the X server at %1").arg(name);
        return;
    }
    // start_xvfb() leaves its own reason when the program is not found; the general one must not
    // replace it.
    if (!start_xvfb() && about.isEmpty())
        about = QStringLiteral("no X server, and Xvfb did not start");
}

XDisplay::~XDisplay()
{
    if (xvfb > 0) {
        ::kill(xvfb, SIGTERM);
        // Waiting reaps the child, which would otherwise stay a zombie until this process ends.
        int status = 0;
        ::waitpid(xvfb, &status, 0);
    }
}

bool XDisplay::start_xvfb()
{
    const QByteArray program
        = QFile::encodeName(QStandardPaths::findExecutable(QStringLiteral("Xvfb")));
    if (program.isEmpty()) {
        about = QStringLiteral("no X server, and Xvfb is not installed (Debian: xvfb)");
        return false;
    }
    int number_pipe[2];
    if (pipe2(number_pipe, O_CLOEXEC) != 0)
        return false;
    // -displayfd: Xvfb picks a free display itself and writes its number
    // there once it accepts clients.
    std::vector<QByteArray> arguments
        = {program, "-displayfd", "3", "-nolisten", "tcp", "-screen", "0", "1280x1024x24"};
    std::vector<char *> argv = null_terminated(arguments);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Descriptor 3 is the one named in the arguments; the pipe's own descriptors are opened
    // close-on-exec.
    posix_spawn_file_actions_adddup2(&actions, number_pipe[1], 3);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int failed
        = posix_spawn(&xvfb, program.constData(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(number_pipe[1]);
    if (failed) {
        // posix_spawn leaves the pid unspecified on failure; 0 keeps the destructor from
        // signalling a process it did not start.
        xvfb = 0;
        ::close(number_pipe[0]);
        return false;
    }
    QByteArray number;
    const auto deadline
        = std::chrono::steady_clock::now() + std::chrono::milliseconds(START_TIMEOUT_MS);
    while (!number.contains('\n') && std::chrono::steady_clock::now() < deadline) {
        pollfd wait{number_pipe[0], POLLIN, 0};
        if (::poll(&wait, 1, 100) < 0 && errno != EINTR)
            break;
        char buffer[16];
        // revents is still 0 when the 100 ms ran out, and read, which would block then, is
        // skipped.
        const ssize_t got = wait.revents ? ::read(number_pipe[0], buffer, sizeof buffer) : 0;
        if (got < 0 && errno != EINTR)
            break;
        // Readable with no bytes is end of file: this process has closed its write end, so Xvfb
        // has closed its own and no number will follow.
        if (got == 0 && wait.revents)
            break;
        number.append(buffer, int(std::max<ssize_t>(got, 0)));
    }
    ::close(number_pipe[0]);
    number = number.trimmed();
    if (number.isEmpty())
        return false;
    name = QStringLiteral(":") + QString::fromLatin1(number);
    about = QStringLiteral("Xvfb at %1, started by servo-bench").arg(name);
    return true;
}
