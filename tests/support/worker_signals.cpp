/*
 * Passes a worker's signals on from the thread this object lives in, so that a QSignalSpy on it
 * records them there and not in the worker's thread, and counts the recorded timeouts of one slot.
 */
#include "support/worker_signals.h"

#include "link/serial_thread.h"

#include <QSignalSpy>

WorkerSignals::WorkerSignals(SerialThread *worker)
{
    // Being queued, the signals arrive only while the receiving thread runs its event loop, in the
    // order the worker sent them.
    connect(
        worker, &SerialThread::rx_packet, this, &WorkerSignals::rx_packet, Qt::QueuedConnection);
    connect(
        worker, &SerialThread::rx_timeout, this, &WorkerSignals::rx_timeout, Qt::QueuedConnection);
    connect(worker, &SerialThread::slot_timeout, this, &WorkerSignals::slot_timeout,
        Qt::QueuedConnection);
    connect(
        worker, &SerialThread::port_lost, this, &WorkerSignals::port_lost, Qt::QueuedConnection);
    connect(worker, &SerialThread::open_failed, this, &WorkerSignals::open_failed,
        Qt::QueuedConnection);
    connect(worker, &QThread::finished, this, &WorkerSignals::finished, Qt::QueuedConnection);
}

int timeouts_of_slot(const QSignalSpy &spy, int slot)
{
    int timeouts = 0;
    // The first argument of each call is the slot: calls for 3, 5 and 3 give 2 for slot 3.
    for (const QList<QVariant> &call : spy)
        timeouts += call.at(0).toInt() == slot ? 1 : 0;
    return timeouts;
}
