/*
 * Reads standard input when the event loop reports it readable and emits it as lines. read_some()
 * does one read per wake-up and gives the bytes to take(), which joins them to the rest kept in
 * partial; dropping carries an overlong line across reads.
 */
#include "tools/stdin_lines.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QString>

#include <cerrno>
#include <cstring>
#include <unistd.h>

StdinLines::StdinLines(QObject *parent)
    : QObject(parent)
    , notifier(new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this))
{
    connect(notifier, &QSocketNotifier::activated, this, &StdinLines::read_some);
}

void StdinLines::read_some()
{
    char buffer[4096];
    const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
    // Nothing was read and the input has not ended, so the notifier stays on.
    if (got < 0 && (errno == EINTR || errno == EAGAIN))
        return;
    if (got <= 0) {
        // The end of the input (or an input that cannot be read) ends the
        // commands, not the program.
        notifier->setEnabled(false);
        // A last line without a line end still counts, unless it was refused.
        if (!dropping && !partial.isEmpty())
            emit line(QString::fromLocal8Bit(partial).remove(QLatin1Char('\r')));
        partial.clear();
        dropping = false;
        return;
    }
    take(buffer, static_cast<int>(got));
}

void StdinLines::take(const char *bytes, int size)
{
    const char *const end = bytes + size;
    while (bytes < end) {
        const auto *newline = static_cast<const char *>(std::memchr(bytes, '\n', end - bytes));
        const char *const stop = newline ? newline : end;
        const int length = static_cast<int>(stop - bytes);
        // Checked before appending, so partial never exceeds the limit; exactly 4096 bytes still
        // pass.
        if (!dropping && partial.size() + length > MAX_LINE_BYTES) {
            dropping = true;
            partial.clear();
            emit refused(QCoreApplication::translate(
                "servo-sim", "command line longer than %1 bytes ignored")
                             .arg(MAX_LINE_BYTES));
        }
        if (!dropping)
            partial.append(bytes, length);
        if (!newline)
            return;
        if (!dropping)
            emit line(QString::fromLocal8Bit(partial).remove(QLatin1Char('\r')));
        partial.clear();
        dropping = false;
        bytes = newline + 1;
    }
}
