/*
 * Keeps results on standard output and everything else on standard error, where one progress line
 * is redrawn in place. The text last drawn is remembered in shown; problems, notes and questions
 * erase that line first so that they start on a clean one.
 */
#include "cli/terminal.h"

#include "link/standard_output.h"

#include <cstdio>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <sys/ioctl.h>
#include <unistd.h>
#endif

namespace {

constexpr int FALLBACK_COLUMNS = 80;
constexpr int LONGEST_ANSWER = 256;

bool is_terminal(FILE *stream)
{
#ifdef Q_OS_WIN
    return _isatty(_fileno(stream)) != 0;
#else
    return ::isatty(fileno(stream)) != 0;
#endif
}

int terminal_columns()
{
#ifndef Q_OS_WIN
    // Standard error is measured because the progress line is drawn there, and standard output may
    // be redirected.
    winsize size{};
    if (::ioctl(fileno(stderr), TIOCGWINSZ, &size) == 0 && size.ws_col > 0)
        return size.ws_col;
#endif
    return FALLBACK_COLUMNS;
}

// Back to the line's start and everything on it erased.
const char ERASE_LINE[] = "\r\033[K";

} // namespace

Terminal::Terminal(bool quiet)
    : progress_shown(!quiet && is_terminal(stderr))
{ }

bool Terminal::input_is_terminal()
{
    return is_terminal(stdin);
}

void Terminal::result(const QString &line)
{
    write_standard_output(line.toLocal8Bit() + '\n');
}

void Terminal::problem(const QString &text)
{
    clear_progress();
    write_error(QStringLiteral("servoctl: %1\n").arg(text));
}

void Terminal::note(const QString &text)
{
    if (!progress_shown)
        return;
    clear_progress();
    write_error(text + QLatin1Char('\n'));
}

void Terminal::progress(const QString &text)
{
    if (!progress_shown || text == shown)
        return;
    shown = text;
    // A line that wrapped could not be redrawn in place.
    const int room = terminal_columns() - 1;
    // With 80 columns room is 79: a longer text keeps 78 characters and the ellipsis takes the
    // last place.
    const QString fitted = text.size() > room ? text.left(room - 1) + QChar(0x2026) : text;
    write_error(QLatin1String(ERASE_LINE) + fitted);
}

void Terminal::clear_progress()
{
    if (shown.isEmpty())
        return;
    // Forgetting the text lets the same progress be drawn again afterwards.
    shown.clear();
    write_error(QLatin1String(ERASE_LINE));
}

std::optional<QString> Terminal::ask(const QString &question)
{
    clear_progress();
    write_error(question);
    char answer[LONGEST_ANSWER];
    // At most 255 characters are taken; the rest of a longer line stays in the input for the next
    // read.
    if (!std::fgets(answer, sizeof answer, stdin))
        return std::nullopt;
    // An empty line gives an empty string, which differs from the nothing returned at the end of
    // the input.
    return QString::fromLocal8Bit(answer).trimmed();
}

void Terminal::write_error(const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
}
