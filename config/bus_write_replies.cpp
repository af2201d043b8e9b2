#include "config/bus_write_replies.h"

#include "config/write_reply.h"

#include <algorithm>

BusWriteReplies::BusWriteReplies(QObject *parent)
    : QObject(parent)
{
    overdue.setSingleShot(true);
    connect(&overdue, &QTimer::timeout, this, &BusWriteReplies::look);
}

void BusWriteReplies::follow(
    WriteReply *reply, quint64 first_frame, const QList<int> &slots_answering, int patience_ms)
{
    Pending added;
    added.reply = reply;
    added.first_frame = first_frame;
    added.slots_sent_to = slots_answering;
    added.waiting = slots_answering;
    added.queued.start();
    added.patience_ms = patience_ms;
    pending << added;
    watch();
}

// Nothing else reads a servo being written, so its next answer for the
// item is the read-back's.
void BusWriteReplies::take_response(std::uint16_t app_id, int slot, std::uint8_t item, int value)
{
    for (int index = 0; index < pending.size(); ++index) {
        Pending &write = pending[index];
        if (!write.reply || write.reply->app_id() != app_id || write.reply->item() != item
            || !write.waiting.contains(slot))
            continue;
        write.waiting.removeAll(slot);
        write.held << value;
        if (write.waiting.isEmpty()) {
            end(index, true);
            return;
        }
    }
}

void BusWriteReplies::slot_silent(int slot)
{
    for (int index = int(pending.size()) - 1; index >= 0; --index)
        if (pending.at(index).slots_sent_to.contains(slot))
            end(index, false);
}

void BusWriteReplies::end_all(bool running, quint64 frames_sent)
{
    const QList<Pending> ending = pending;
    pending.clear();
    overdue.stop();
    for (const Pending &write : ending)
        if (write.reply)
            write.reply->finish(running || write.first_frame < frames_sent
                    ? WriteReply::Outcome::NotConfirmed
                    : WriteReply::Outcome::NotSent,
                write.held.isEmpty() ? 0 : write.held.first());
}

// Taken out of the list before its reply finishes: whoever hears it may
// send the next write at once.
void BusWriteReplies::end(int index, bool answered_by_all)
{
    const Pending write = pending.takeAt(index);
    watch();
    if (!write.reply)
        return;
    const int written = write.reply->written();
    const bool all_hold = std::all_of(
        write.held.begin(), write.held.end(), [written](int held) { return held == written; });
    const WriteReply::Outcome outcome = !answered_by_all ? WriteReply::Outcome::NotConfirmed
        : all_hold                                       ? WriteReply::Outcome::Confirmed
                                                         : WriteReply::Outcome::HeldOtherwise;
    write.reply->finish(outcome, write.held.isEmpty() ? 0 : write.held.first());
}

void BusWriteReplies::look()
{
    for (int index = int(pending.size()) - 1; index >= 0; --index)
        if (pending.at(index).queued.elapsed() >= pending.at(index).patience_ms)
            end(index, false);
    watch();
}

void BusWriteReplies::watch()
{
    qint64 soonest = -1;
    for (const Pending &write : pending) {
        const qint64 left = qMax<qint64>(0, write.patience_ms - write.queued.elapsed());
        if (soonest < 0 || left < soonest)
            soonest = left;
    }
    if (soonest < 0)
        overdue.stop();
    else
        overdue.start(int(soonest));
}
