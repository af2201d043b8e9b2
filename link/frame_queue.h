#pragma once

#include <QByteArray>
#include <QList>
#include <QQueue>

#include <mutex>
#include <optional>

/// First-in first-out queue of frames, filled by one thread and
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

    /// How many frames wait.
    int size() const;

private:
    // A plain std::mutex: race checkers see its ordering, while a QMutex of
    // an uninstrumented Qt locks through a futex they cannot follow.
    mutable std::mutex mutex;
    QQueue<QByteArray> frames;
};
