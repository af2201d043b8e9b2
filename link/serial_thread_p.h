#pragma once

// Not part of the link's interface: what tests reach of a worker.

#include "link/serial_thread.h"

/// The steps of a worker's cycle, driven by a test without a port: the
/// input of one cycle handed in, the frame of the next taken out.
class SerialThreadSteps
{
public:
    static void take_input(SerialThread &worker, const QByteArray &rx_frame)
    {
        worker.take_input(rx_frame);
    }
    static QByteArray next_frame(SerialThread &worker) { return worker.next_frame(); }
};
