#pragma once

#include <QByteArray>
#include <QObject>

class QSocketNotifier;

/// Standard input, line by line, in the event loop. At the end of the input
/// it stops listening and the program goes on.
class StdinLines : public QObject
{
    Q_OBJECT

public:
    explicit StdinLines(QObject *parent = nullptr);

signals:
    /// One line, without its line end.
    void line(const QString &text);

private:
    void read_some();

    QSocketNotifier *notifier = nullptr;
    QByteArray partial;
};
