#include "cli/interruption.h"

#include <QtGlobal>

#include <atomic>
#include <csignal>

namespace {

std::atomic_bool arrived{false};
static_assert(std::atomic_bool::is_always_lock_free, "set from a signal handler");

extern "C" void note_signal(int)
{
    arrived = true;
}

} // namespace

namespace interruption {

void catch_signals()
{
#ifdef Q_OS_UNIX
    // Without SA_RESTART, so that a question waiting for its answer ends.
    struct sigaction action = {};
    action.sa_handler = note_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    for (int number : {SIGINT, SIGTERM, SIGHUP})
        sigaction(number, &action, nullptr);
    // A reader that goes away (servoctl set ... | head -1) must not end the
    // program between a write and its save: the results are lost instead.
    std::signal(SIGPIPE, SIG_IGN);
#else
    std::signal(SIGINT, note_signal);
    std::signal(SIGTERM, note_signal);
#endif
}

bool requested()
{
    return arrived;
}

} // namespace interruption
