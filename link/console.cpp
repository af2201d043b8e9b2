#include "link/console.h"

#include <cstdio>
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
        console_sink()(line);
        return;
    }
    const QByteArray text = line.toLocal8Bit();
    std::fwrite(text.constData(), 1, static_cast<size_t>(text.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void set_console_sink(std::function<void(const QString &)> sink)
{
    std::lock_guard<std::mutex> lock(console_mutex());
    console_sink() = std::move(sink);
}
