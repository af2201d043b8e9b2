#include "link/standard_output.h"

#include <QString>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {

// The first failed write's errno; 0 while everything arrived.
std::atomic_int first_failure{0};
std::atomic_bool finished{false};
char program_name[64] = "servo-config";

void note_failure(int error)
{
    int none = 0;
    first_failure.compare_exchange_strong(none, error != 0 ? error : EIO);
}

// Flushes and closes standard output once; the errno of the first failure
// of anything written, or 0.
int close_standard_output()
{
    if (finished.exchange(true))
        return 0;
    errno = 0;
    if (std::fflush(stdout) != 0)
        note_failure(errno);
    // A failure the C library saw in a write of its own (Qt's help goes
    // through fputs) leaves only the stream's error flag.
    if (std::ferror(stdout))
        note_failure(errno);
    errno = 0;
    // Some file systems report a failed write only when the file is closed.
    // A standard output that was never open fails only the writes made to
    // it, which are counted already.
    if (std::fclose(stdout) != 0 && errno != EBADF)
        note_failure(errno);
    return first_failure.load();
}

void report(int error)
{
    // A reader that went away wanted no more; it is not told about.
    if (error == EPIPE)
        return;
    const QByteArray line = QStringLiteral("%1: writing to standard output failed: %2.\n")
                                .arg(QString::fromLocal8Bit(program_name), qt_error_string(error))
                                .toLocal8Bit();
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
    std::fflush(stderr);
}

extern "C" void check_at_exit()
{
    if (finished.load())
        return;
    if (const int error = close_standard_output()) {
        report(error);
        std::_Exit(OUTPUT_FAILED_EXIT);
    }
}

} // namespace

void watch_standard_output(const char *program)
{
    std::snprintf(program_name, sizeof program_name, "%s", program);
#ifdef Q_OS_UNIX
    std::signal(SIGPIPE, SIG_IGN);
#endif
    std::atexit(check_at_exit);
}

bool write_standard_output(const QByteArray &bytes)
{
    // Closed by finish_standard_output(): nothing may touch it any more.
    if (finished.load())
        return false;
    errno = 0;
    const bool written
        = std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) == size_t(bytes.size())
        && std::fflush(stdout) == 0;
    if (!written)
        note_failure(errno);
    return written;
}

int finish_standard_output(int code, std::initializer_list<int> results)
{
    const int error = close_standard_output();
    if (error == 0)
        return code;
    report(error);
    const bool a_result
        = code == 0 || std::find(results.begin(), results.end(), code) != results.end();
    return a_result ? OUTPUT_FAILED_EXIT : code;
}
