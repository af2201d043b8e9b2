#pragma once

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QQueue>

#include <optional>

/// Unbounded first-in first-out queue of frames, filled by one thread and
/// emptied by another. Neither side ever waits for the other beyond the
/// moment it takes to append or take one entry.
class FrameQueue
{
public:
    void push(const QByteArray &frame);

    /// The oldest frame, or nothing when the queue is empty.
    std::optional<QByteArray> try_pop();

    /// A copy of what waits, oldest first.
    QList<QByteArray> snapshot() const;

private:
    mutable QMutex mutex;
    QQueue<QByteArray> frames;
};
