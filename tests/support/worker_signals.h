#pragma once

#include "link/port_diagnosis.h"

#include <QByteArray>
#include <QObject>
#include <QString>

class QSignalSpy;
class SerialThread;

/// The link worker's signals, heard on the test's thread.
///
/// A QSignalSpy records a signal in the thread that emits it, so one watching
/// a running worker writes its list while the test reads it. Spy on this
/// object instead: it lives on the test's thread and hears the worker through
/// queued connections, so everything is recorded there, in the order the
/// worker emitted it, whenever the test runs its event loop (QTRY_*, wait()).
class WorkerSignals : public QObject
{
    Q_OBJECT

public:
    explicit WorkerSignals(SerialThread *worker);

signals:
    void rx_packet(QByteArray frame);
    void rx_timeout();
    void slot_timeout(int slot, bool own_count);
    void port_lost(PortLoss loss);
    void open_failed(OpenFailure failure);
    void finished();
};

/// How many of the slot_timeout signals \a spy recorded name \a slot.
int timeouts_of_slot(const QSignalSpy &spy, int slot);
