#include "link/frame_queue.h"

void FrameQueue::push(const QByteArray &frame)
{
    std::lock_guard<std::mutex> lock(mutex);
    frames.enqueue(frame);
}

std::optional<QByteArray> FrameQueue::try_pop()
{
    std::lock_guard<std::mutex> lock(mutex);
    if (frames.isEmpty())
        return std::nullopt;
    return frames.dequeue();
}

QList<QByteArray> FrameQueue::snapshot() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return frames;
}

int FrameQueue::size() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return int(frames.size());
}
