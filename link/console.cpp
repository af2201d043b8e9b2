#include "link/console.h"

#include <QMutex>
#include <QMutexLocker>

#include <cstdio>

namespace {

QMutex &console_mutex()
{
    static QMutex mutex;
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
    QMutexLocker lock(&console_mutex());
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
    QMutexLocker lock(&console_mutex());
    console_sink() = std::move(sink);
}
