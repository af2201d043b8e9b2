/*
 * Judges from recorded times and bytes whether the virtual bus kept pace. Everything rests on
 * is_late(), which compares a frame with the next one, so the list must be in the order heard. The
 * other functions add up its verdicts, look for runs of them in one slot, or read the frame behind
 * each late one.
 */
#include "support/bus_pace.h"

#include "link/bus_frame.h"

#include <cstdlib>

namespace bus_pace {

bool is_late(const QList<HeardFrame> &heard, int index)
{
    // The last frame has no successor to measure against and counts as in time.
    if (index + 1 >= heard.size())
        return false;
    const HeardFrame &frame = heard[index];
    const std::int64_t out = frame.echoed_ns > 0 ? frame.echoed_ns : frame.time_ns;
    // With the echo out at 100 ms, a next frame at 120 ms makes this one late, and one at 130 ms
    // does not.
    return heard[index + 1].time_ns - out < MIN_GAP_NS;
}

int late_frames(const QList<HeardFrame> &heard)
{
    int late = 0;
    for (int index = 0; index < heard.size(); ++index)
        late += is_late(heard, index) ? 1 : 0;
    return late;
}

bool count_explained(int count, int expected, const QList<HeardFrame> &heard)
{
    // With 1 expected and 2 late frames, counts from 0 to 3 pass.
    return std::abs(count - expected) <= late_frames(heard);
}

bool seemed_silent(const QList<HeardFrame> &heard, int slot, int polls)
{
    int late_in_a_row = 0;
    for (int index = 0; index < heard.size(); ++index) {
        if (BusFrame::phyid_index(BusFrame::byte_at(heard[index].bytes, BusFrame::OFFSET_PHYID))
            != slot)
            continue;
        // Frames to other slots were skipped and don't break the run; one answered in time starts
        // it again.
        late_in_a_row = is_late(heard, index) ? late_in_a_row + 1 : 0;
        if (late_in_a_row >= polls)
            return true;
    }
    return false;
}

QList<PhantomBlock> phantom_blocks(const QList<HeardFrame> &heard)
{
    QList<PhantomBlock> phantoms;
    for (int index = 0; index + 1 < heard.size(); ++index) {
        if (!is_late(heard, index))
            continue;
        const QByteArray &echo = heard[index + 1].bytes;
        phantoms << PhantomBlock{
            BusFrame::phyid_index(BusFrame::byte_at(echo, BusFrame::OFFSET_PHYID)),
            BusFrame::app_id(echo), BusFrame::byte_at(echo, BusFrame::OFFSET_PRIM)};
    }
    return phantoms;
}

} // namespace bus_pace
