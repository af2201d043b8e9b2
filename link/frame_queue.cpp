/*
 * One mutex guards both the queue and the running count, so a transaction goes in unbroken, though
 * its frames are taken out singly.
 */
#include "link/frame_queue.h"

quint64 FrameQueue::push(const QByteArray &frame)
{
    return push_transaction({frame});
}

quint64 FrameQueue::push_transaction(const QList<QByteArray> &transaction)
{
    std::lock_guard<std::mutex> lock(mutex);
    // An empty transaction gets the number the next pushed frame will have.
    const quint64 first = pushed;
    // Of three frames, the first two are marked true and the last false.
    for (int i = 0; i < transaction.size(); ++i)
        frames.enqueue({transaction[i], i + 1 < transaction.size()});
    pushed += quint64(transaction.size());
    return first;
}

std::optional<FrameQueue::Taken> FrameQueue::try_pop()
{
    std::lock_guard<std::mutex> lock(mutex);
    if (frames.isEmpty())
        return std::nullopt;
    return frames.dequeue();
}

QList<QByteArray> FrameQueue::snapshot() const
{
    std::lock_guard<std::mutex> lock(mutex);
    QList<QByteArray> waiting;
    for (const Taken &entry : frames)
        waiting << entry.frame;
    return waiting;
}

int FrameQueue::size() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return int(frames.size());
}
