#pragma once

#include <QByteArray>
#include <QList>
#include <QQueue>

#include <mutex>
#include <optional>

/// First-in first-out queue of frames, filled by one thread and
/// emptied by another. Neither side ever waits for the other beyond the
/// moment it takes to append or take one entry.
///
/// Frames pushed together form a transaction (a write, its save and its
/// read-back): each but the last carries the mark that more of it follows.
class FrameQueue
{
public:
    /// A frame taken from the queue.
    struct Taken
    {
        QByteArray frame;
        /// The next frame in the queue belongs to the same transaction.
        bool continues = false;
    };

    /// Appends \a frame; returns its number, counted from 0 in the order
    /// frames are pushed.
    quint64 push(const QByteArray &frame);
    /// Appends \a frames at once, as one transaction; returns the number of
    /// the first.
    quint64 push_transaction(const QList<QByteArray> &frames);

    /// The oldest frame, or nothing when the queue is empty.
    std::optional<Taken> try_pop();

    /// A copy of what waits, oldest first.
    QList<QByteArray> snapshot() const;

    /// How many frames wait.
    int size() const;

private:
    // A plain std::mutex: race checkers see its ordering, while a QMutex of
    // an uninstrumented Qt locks through a futex they cannot follow.
    mutable std::mutex mutex;
    QQueue<Taken> frames;
    quint64 pushed = 0;
};
