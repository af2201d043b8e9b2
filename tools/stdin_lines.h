#pragma once

#include <QByteArray>
#include <QObject>

class QSocketNotifier;

/// Standard input, line by line, in the event loop. At the end of the input
/// it stops listening and the program goes on.
///
/// A line longer than MAX_LINE_BYTES is not kept: it is dropped up to its
/// line end and refused() says so once.
class StdinLines : public QObject
{
    Q_OBJECT

public:
    /// The longest line taken, without its line end: far beyond any command,
    /// small enough that an input without line ends costs nothing.
    static constexpr int MAX_LINE_BYTES = 4096;

    explicit StdinLines(QObject *parent = nullptr);

signals:
    /// One line, without its line end.
    void line(const QString &text);
    /// A line was too long and is ignored; \a why is one line for the user.
    void refused(const QString &why);

private:
    void read_some();
    /// Splits \a size bytes just read into lines, looking only at them.
    void take(const char *bytes, int size);

    QSocketNotifier *notifier = nullptr;
    /// The line read so far, without its end.
    QByteArray partial;
    /// The current line was too long and is being dropped up to its end.
    bool dropping = false;
};
