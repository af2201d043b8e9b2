#pragma once

#include <QList>
#include <QObject>

class QSocketNotifier;

/// Turns Unix signals into a Qt signal in the event loop, through a pipe that
/// the handler writes the signal's number into (the only safe thing to do in
/// a handler). One instance at a time.
class UnixSignals : public QObject
{
    Q_OBJECT

public:
    /// Catches \a numbers (such as SIGINT, SIGTERM) from now on.
    explicit UnixSignals(const QList<int> &numbers, QObject *parent = nullptr);
    /// Gives the signals back their default handling.
    ~UnixSignals() override;

signals:
    void received(int number);

private:
    void take();

    QList<int> caught;
    QSocketNotifier *notifier = nullptr;
};
