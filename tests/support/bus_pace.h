#pragma once

#include "sim/virtual_bus.h"

#include <QList>

#include <cstdint>

/// Whether the virtual servo kept pace with the link worker, judged from what
/// the bus itself heard.
///
/// The worker reads the line for a few milliseconds after each frame it
/// sends; the echo and the servo's answer count only when they come within
/// that time. A virtual bus starved of CPU by a busy machine can take a frame
/// up only after the worker has moved on: the worker then sees a poll go
/// unanswered, and the late echo of its own next frame as a block from the slot
/// that frame polled, a phantom that costs its slot five polls and a timeout. A
/// real servo is never late, and the exact counts of the link's own logic are
/// tested on held lines; an end-to-end test counts on exact figures only while
/// the bus kept pace, and otherwise allows what each late frame explains.
///
/// A frame counts as answered late when the worker's next frame came less
/// than MIN_GAP_NS after its echo went out (or, where that is not known, after
/// the bus took it up). A worker whose echo came within its first read window
/// reads a second window before it sends again: 10 ms of pause and two 10 ms
/// windows put 30 ms between its frames. Its next frame comes after 20 ms when
/// the first window brought nothing, whether the bus or the pseudo-terminal
/// was slow, and right behind when the bus took both frames up together. A
/// frame answered in time but taken up slowly may be counted too, which only
/// loosens the judgement.
namespace bus_pace {

constexpr std::int64_t MIN_GAP_NS = 25'000'000;

/// Whether frame \a index of \a heard was answered late.
bool is_late(const QList<HeardFrame> &heard, int index);

/// How many frames of \a heard were answered late.
int late_frames(const QList<HeardFrame> &heard);

/// Whether \a count, a number of timeouts (or detaches, or reads afresh)
/// that are due \a expected times on a line that keeps pace, is what the bus
/// explains: exactly \a expected when it took every frame up in time; else
/// each late frame may have added or hidden one.
bool count_explained(int count, int expected, const QList<HeardFrame> &heard);

/// Whether the bus answered \a polls polls of \a slot in a row late, so that
/// a servo there that answered every one may have seemed silent to the
/// worker, which lets go of a servo after five unanswered polls.
bool seemed_silent(const QList<HeardFrame> &heard, int slot, int polls = 5);

/// A frame the worker may have taken for a servo's: the echo of a frame that
/// came in behind a late one.
struct PhantomBlock
{
    int slot;
    std::uint16_t app_id;
    std::uint8_t prim;
};

/// The echoes of \a heard that came in behind a late frame.
QList<PhantomBlock> phantom_blocks(const QList<HeardFrame> &heard);

} // namespace bus_pace
