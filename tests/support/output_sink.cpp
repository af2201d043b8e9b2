/*
 * Runs a program with its standard output tied to a place that takes no data, and reports how the
 * program ended. run_into_sink() prepares the argument list and the encoded paths before fork();
 * the child then opens the sink, moves the descriptors into place and calls execv(), while the
 * parent polls for its end and reads the standard error it left in a temporary file.
 * sink_unavailable() tries the mount in a child of its own beforehand, so that a test can tell a
 * machine without the means from a program that fails.
 */
#include "support/output_sink.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

namespace {

// Big enough for the file system to start, small enough to fill at once.
const char FULL_FILE_SYSTEM_OPTIONS[] = "size=64k";

// In the child, between fork() and exec: system calls only. A tmpfs of its
// own, in a mount namespace of its own so that nothing outside sees it and
// it goes away with the process, filled to the last byte; then \a output is
// opened in it.
int open_in_full_file_system(const char *folder, const char *filler, const char *output)
{
    // The order matters. The namespace is split off first, then every mount in it is made private,
    // because a shared mount would pass the new tmpfs back outside, and only then is the tmpfs
    // mounted. From here on, paths below the folder lead into the tmpfs for this process alone.
    if (::unshare(CLONE_NEWNS) != 0
        || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
        || ::mount("tmpfs", folder, "tmpfs", 0, FULL_FILE_SYSTEM_OPTIONS) != 0)
        return -1;
    const int fill = ::open(filler, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fill < 0)
        return -1;
    char block[4096] = {};
    // A short write still returns a positive count, so the loop goes on until not one more byte
    // fits. At most sixteen blocks of 4096 bytes go into 64k.
    while (::write(fill, block, sizeof block) > 0) { }
    // Read before close(), which may change errno. An end for another reason does not count as
    // full.
    const bool full = errno == ENOSPC;
    ::close(fill);
    // An empty file needs no data block, so it can be created here; it is the program's first
    // write to it that fails.
    return full ? ::open(output, O_WRONLY | O_CREAT | O_TRUNC, 0600) : -1;
}

// The pointers lead into the buffers of the texts, so the vector of texts must outlive the result
// and stay unchanged while it is in use. Two texts give three pointers, the last one null.
std::vector<char *> c_strings(std::vector<QByteArray> &texts)
{
    std::vector<char *> pointers;
    for (QByteArray &text : texts)
        pointers.push_back(text.data());
    // execv() finds the end of the list by this null.
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

QString sink_unavailable(OutputSink sink)
{
    // The other two sinks are taken as available without a trial.
    if (sink != OutputSink::FullFileSystem)
        return QString();
    if (::geteuid() != 0)
        return QStringLiteral("mounting a small file system to fill needs root");
    // Tried in a child of its own, as a run would.
    QTemporaryDir folder;
    const QByteArray mount_point = QFile::encodeName(folder.path());
    // The child leaves through _exit(), so the destructor of the temporary folder runs in the
    // parent alone. The trial mount goes away with the child's namespace.
    const pid_t child = ::fork();
    if (child == 0)
        _exit(::unshare(CLONE_NEWNS) == 0
                    && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0
                    && ::mount(
                           "tmpfs", mount_point.constData(), "tmpfs", 0, FULL_FILE_SYSTEM_OPTIONS)
                        == 0
                ? 0
                : 1);
    int status = 0;
    // A failed fork() is tested first, because waitpid() with -1 would wait for any child of this
    // process.
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)
        || WEXITSTATUS(status) != 0)
        return QStringLiteral("this machine lets no process mount a tmpfs of its own (no "
                              "mount namespace, or no right to mount)");
    return QString();
}

SinkRun run_into_sink(OutputSink sink, const QString &program, const QStringList &arguments,
    const QByteArray &input, int wait_ms)
{
    SinkRun run;
    QTemporaryDir folder;
    QTemporaryFile input_file;
    QTemporaryFile error_file;
    // The flush matters: the child reads through the descriptor and would not see bytes still held
    // in Qt's buffer. A failure here returns the default run, with finished false.
    if (!folder.isValid() || !input_file.open() || !error_file.open()
        || input_file.write(input) != input.size() || !input_file.flush())
        return run;

    // execv() does not search PATH, so the program has to be given as a path.
    std::vector<QByteArray> texts{QFile::encodeName(program)};
    for (const QString &argument : arguments)
        texts.push_back(argument.toLocal8Bit());
    std::vector<char *> argv = c_strings(texts);
    const QByteArray mount_point = QFile::encodeName(folder.path());
    // Both names are worked out before the mount exists, and lead into the tmpfs once the child
    // has mounted it.
    const QByteArray filler = QFile::encodeName(folder.filePath(QStringLiteral("filler")));
    const QByteArray output = QFile::encodeName(folder.filePath(QStringLiteral("output")));
    int pipe_ends[2] = {-1, -1};
    if (sink == OutputSink::ClosedPipe) {
        // Close-on-exec drops the original descriptor at execv(); the copy that dup2() puts on
        // standard output does not carry the flag and stays open.
        if (::pipe2(pipe_ends, O_CLOEXEC) != 0)
            return run;
        // Gone before the program starts, so that its first write fails.
        ::close(pipe_ends[0]);
    }
    // The child inherits these descriptors along with their file offset. Writing the input left
    // that offset at the end, which is why the child seeks back to 0 before the program reads.
    const int input_fd = int(input_file.handle());
    const int error_fd = int(error_file.handle());

    const pid_t child = ::fork();
    if (child == 0) {
        int out = -1;
        switch (sink) {
        case OutputSink::DevFull:
            out = ::open("/dev/full", O_WRONLY);
            break;
        case OutputSink::FullFileSystem:
            out = open_in_full_file_system(
                mount_point.constData(), filler.constData(), output.constData());
            break;
        case OutputSink::ClosedPipe:
            out = pipe_ends[1];
            break;
        }
        ::lseek(input_fd, 0, SEEK_SET);
        // A sink that could not be opened ends as exit code 127, the same as a failed execv(), so
        // a caller sees it as a finished run.
        if (out < 0 || ::dup2(out, STDOUT_FILENO) < 0 || ::dup2(input_fd, STDIN_FILENO) < 0
            || ::dup2(error_fd, STDERR_FILENO) < 0)
            _exit(127);
        ::signal(SIGPIPE, SIG_DFL);
        ::execv(argv[0], argv.data());
        _exit(127);
    }
    if (pipe_ends[1] >= 0)
        ::close(pipe_ends[1]);
    if (child < 0)
        return run;

    int status = 0;
    const QDeadlineTimer deadline(wait_ms);
    pid_t ended = 0;
    // With WNOHANG, waitpid() gives 0 while the child runs, its process ID once it has ended and
    // -1 on an error, which also ends the loop.
    while ((ended = ::waitpid(child, &status, WNOHANG)) == 0 && !deadline.hasExpired())
        QThread::msleep(20);
    // The child is killed and then waited for, so that no zombie is left; finished stays false.
    if (ended != child) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        return run;
    }
    run.finished = true;
    run.exited = WIFEXITED(status);
    // Either the code or the signal is filled in. A return of 3 gives 3 and signal 0; an end by
    // SIGPIPE gives -1 and signal 13.
    run.exit_code = run.exited ? WEXITSTATUS(status) : -1;
    run.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    // Opened anew by name, to read from the start: the child's writes moved the offset of the
    // shared descriptor.
    QFile errors(error_file.fileName());
    if (errors.open(QIODevice::ReadOnly))
        run.err = QString::fromLocal8Bit(errors.readAll());
    return run;
}
