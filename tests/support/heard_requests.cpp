/*
 * Turns heard frames back into comparable requests: damaged frames pass unchanged, clean idle
 * frames vanish, and the rest lose their slot and checksum.
 */
#include "support/heard_requests.h"

#include "link/bus_frame.h"

QList<QByteArray> queued_form(const QList<HeardFrame> &heard)
{
    QList<QByteArray> requests;
    for (const HeardFrame &frame : heard) {
        // Comes first, so the fixed offsets below are used only on sound frames.
        if (!BusFrame::is_sound(frame.bytes)) {
            requests << frame.bytes;
            continue;
        }
        if (BusFrame::byte_at(frame.bytes, BusFrame::OFFSET_PRIM) == BusFrame::PRIM_IDLE) {
            // An idle frame says nothing: anything but zeros in it is damage.
            if (frame.bytes.mid(BusFrame::OFFSET_PRIM, 7) != QByteArray(7, '\0'))
                requests << frame.bytes;
            continue;
        }
        QByteArray request = frame.bytes;
        request[BusFrame::OFFSET_PHYID] = 0;
        request[BusFrame::OFFSET_CHECKSUM] = 0;
        requests << request;
    }
    return requests;
}
