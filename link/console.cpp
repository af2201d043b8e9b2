/*
 * Passes each line to the installed sink or else to standard output, with one mutex guarding both
 * the sink and the writing.
 */
#include "link/console.h"

#include "link/standard_output.h"

#include <mutex>

namespace {

// std::mutex rather than QMutex, so that race checkers see the ordering.
std::mutex &console_mutex()
{
    static std::mutex mutex;
    return mutex;
}

std::function<void(const QString &)> &console_sink()
{
    static std::function<void(const QString &)> sink;
    return sink;
}

} // namespace

void console_line(const QString &line)
{
    std::lock_guard<std::mutex> lock(console_mutex());
    if (console_sink()) {
        // The sink runs with the mutex held, so it must not call console_line() or
        // set_console_sink() itself.
        console_sink()(line);
        return;
    }
    write_standard_output(line.toLocal8Bit() + '\n');
}

void set_console_sink(std::function<void(const QString &)> sink)
{
    std::lock_guard<std::mutex> lock(console_mutex());
    console_sink() = std::move(sink);
}
