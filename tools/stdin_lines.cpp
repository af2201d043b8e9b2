/*
 * Reads standard input whenever the notifier reports it readable and emits the complete lines,
 * keeping an unfinished one in partial until a later read completes it.
 */
#include "tools/stdin_lines.h"

#include <QSocketNotifier>
#include <QString>

#include <cerrno>
#include <unistd.h>

StdinLines::StdinLines(QObject *parent)
    : QObject(parent)
    , notifier(new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this))
{
    connect(notifier, &QSocketNotifier::activated, this, &StdinLines::read_some);
}

void StdinLines::read_some()
{
    char buffer[1024];
    const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (got < 0 && (errno == EINTR || errno == EAGAIN))
        return;
    // Input at its end stays readable, so a notifier left on would fire without pause.
    if (got <= 0) {
        // The end of the input (or an input that cannot be read) ends the
        // commands, not the program.
        notifier->setEnabled(false);
        // A last line without a line end still counts as a command.
        if (!partial.isEmpty())
            emit line(QString::fromLocal8Bit(partial));
        partial.clear();
        return;
    }
    partial.append(buffer, static_cast<int>(got));
    for (auto end = partial.indexOf('\n'); end >= 0; end = partial.indexOf('\n')) {
        const QByteArray text = partial.left(end);
        partial.remove(0, end + 1);
        emit line(QString::fromLocal8Bit(text).remove(QLatin1Char('\r')));
    }
}
