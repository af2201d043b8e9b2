#include "link/frame_queue.h"

#include <QMutexLocker>

void FrameQueue::push(const QByteArray &frame)
{
    QMutexLocker lock(&mutex);
    frames.enqueue(frame);
}

std::optional<QByteArray> FrameQueue::try_pop()
{
    QMutexLocker lock(&mutex);
    if (frames.isEmpty())
        return std::nullopt;
    return frames.dequeue();
}

QList<QByteArray> FrameQueue::snapshot() const
{
    QMutexLocker lock(&mutex);
    return frames;
}
