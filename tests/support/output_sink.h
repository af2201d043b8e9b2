#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

/// Where a program's standard output goes when it cannot arrive.
enum class OutputSink {
    DevFull, ///< /dev/full: every write fails with "no space left"
    FullFileSystem, ///< a file on a small file system that is full already
    ClosedPipe, ///< a pipe whose reader has gone: every write fails with EPIPE
};

/// How a program run into a sink ended.
struct SinkRun
{
    bool finished = false; ///< it ended within the time given
    bool exited = false; ///< it ended by returning or exit(), not by a signal
    int exit_code = -1;
    int signal = 0; ///< the signal that ended it, when one did
    QString err; ///< what it wrote to standard error
};

/// Why \a sink cannot be had on this machine; empty when it can. A full file
/// system is a tmpfs mounted for the run alone, which needs root.
QString sink_unavailable(OutputSink sink);

/// Runs \a program with \a arguments, its standard output into \a sink, its
/// standard input \a input and SIGPIPE as a shell leaves it (ending the
/// program unless it says otherwise); waits for its end, up to \a wait_ms.
SinkRun run_into_sink(OutputSink sink, const QString &program, const QStringList &arguments,
    const QByteArray &input = QByteArray(), int wait_ms = 120000);
