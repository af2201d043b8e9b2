#include "support/worker_signals.h"

#include "link/serial_thread.h"

WorkerSignals::WorkerSignals(SerialThread *worker)
{
    connect(
        worker, &SerialThread::rx_packet, this, &WorkerSignals::rx_packet, Qt::QueuedConnection);
    connect(
        worker, &SerialThread::rx_timeout, this, &WorkerSignals::rx_timeout, Qt::QueuedConnection);
    connect(
        worker, &SerialThread::port_lost, this, &WorkerSignals::port_lost, Qt::QueuedConnection);
    connect(worker, &QThread::finished, this, &WorkerSignals::finished, Qt::QueuedConnection);
}
