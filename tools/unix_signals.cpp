/*
 * Carries signals from the handler to the event loop: on_signal() writes the number as one byte
 * into a pipe, and the notifier wakes take(), which emits received() for each byte.
 */
#include "tools/unix_signals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

int signal_pipe[2] = {-1, -1};

extern "C" void on_signal(int number)
{
    // The handler can interrupt code that is about to look at errno, which write() may change.
    const int saved = errno;
    const char byte = static_cast<char>(number);
    // A full pipe loses the signal; the program is far behind anyway.
    [[maybe_unused]] const ssize_t put = ::write(signal_pipe[1], &byte, 1);
    errno = saved;
}

} // namespace

UnixSignals::UnixSignals(const QList<int> &numbers, QObject *parent)
    : QObject(parent)
{
    if (::pipe(signal_pipe) != 0)
        return;
    // Non-blocking matters at both ends: the handler must not hang on a full pipe, and the loop in
    // take() ends when a read finds it empty.
    for (int fd : signal_pipe) {
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    }
    notifier = new QSocketNotifier(signal_pipe[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &UnixSignals::take);

    struct sigaction action
    {
    };
    action.sa_handler = on_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int number : numbers)
        if (::sigaction(number, &action, nullptr) == 0)
            caught << number;
}

// The handlers go first, so that none writes into a closed pipe.
UnixSignals::~UnixSignals()
{
    for (int number : caught)
        std::signal(number, SIG_DFL);
    delete notifier;
    for (int &fd : signal_pipe) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
}

void UnixSignals::take()
{
    char numbers[64];
    ssize_t got;
    while ((got = ::read(signal_pipe[0], numbers, sizeof numbers)) > 0)
        for (ssize_t i = 0; i < got; ++i)
            emit received(numbers[i]);
}
