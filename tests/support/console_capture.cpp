/*
 * Registers a sink that collects console lines from construction to destruction. The sink runs on
 * the writing thread, so it and all readers share one mutex.
 */
#include "support/console_capture.h"

#include "link/console.h"

ConsoleCapture::ConsoleCapture()
{
    set_console_sink([this](const QString &line) {
        std::lock_guard<std::mutex> lock(mutex);
        caught << line;
    });
}

ConsoleCapture::~ConsoleCapture()
{
    // The sink holds a pointer to this object and must not outlast it.
    set_console_sink({});
}

QStringList ConsoleCapture::lines() const
{
    std::lock_guard<std::mutex> lock(mutex);
    // Returns a copy made under the lock, so the caller can read it while lines still arrive.
    return caught;
}

int ConsoleCapture::count(const QString &line) const
{
    std::lock_guard<std::mutex> lock(mutex);
    return int(caught.count(line));
}

int ConsoleCapture::count_starting(const QString &prefix) const
{
    std::lock_guard<std::mutex> lock(mutex);
    int found = 0;
    for (const QString &line : caught)
        found += line.startsWith(prefix) ? 1 : 0;
    return found;
}

void ConsoleCapture::clear()
{
    std::lock_guard<std::mutex> lock(mutex);
    caught.clear();
}
