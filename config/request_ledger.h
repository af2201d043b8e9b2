#pragma once

#include <QList>
#include <QtGlobal>

#include <cstdint>
#include <optional>

/// The reads sent to one servo that wait for their answer, each tied to
/// what asked for it: the read sequence, or a transaction (the write of a
/// setting, its save and its read-back).
///
/// The servo answers reads in the order it hears them, so a response for an
/// item answers the oldest read of that item still waiting, and nothing
/// else: the read sequence's answer never confirms a write, and a write is
/// confirmed only by the read sent for it. No I/O, no clock of its own:
/// times are whatever the caller counts in.
class RequestLedger
{
public:
    /// A write of a setting, its save and its read-back.
    struct Transaction
    {
        quint64 id = 0;
        std::uint8_t item = 0;
        int value = 0;
        /// The number the link gave the write's frame.
        quint64 first_frame = 0;
    };

    /// What a response answered.
    struct Answer
    {
        enum class To {
            Nothing, ///< no read of that item waits: shown, nothing more
            Sequence, ///< the read sequence's read
            Transaction, ///< a transaction's read-back
        };
        To to = To::Nothing;
        /// The transaction answered, when that is what it answered.
        Transaction transaction;
        /// A later write of the same item waits for its own read-back: a
        /// value other than this transaction's is that write's doing.
        bool superseded = false;
    };

    /// A read that waited longer than it should.
    struct Overdue
    {
        bool sequence = false;
        std::uint8_t item = 0;
        /// The transaction it belonged to, unless it was the sequence's.
        Transaction transaction;
    };

    /// The read sequence asked for \a item at \a now.
    void sequence_read(std::uint8_t item, qint64 now);
    /// A transaction was queued at \a now; returns its id.
    quint64 transaction(std::uint8_t item, int value, quint64 first_frame, qint64 now);

    /// A response for \a item came from the servo.
    Answer answer(std::uint8_t item);

    /// Takes out the reads asked before \a asked_before, oldest first.
    QList<Overdue> take_overdue(qint64 asked_before);

    /// Takes out every transaction still waiting, oldest first, and forgets
    /// the reads of the sequence: the servo or the link is gone.
    QList<Transaction> take_all();

    /// Whether \a id still waits for its read-back.
    bool waiting(quint64 id) const;
    /// When the oldest read waiting was asked; nothing when none waits.
    std::optional<qint64> oldest() const;
    bool empty() const { return reads.isEmpty(); }

private:
    struct Read
    {
        std::uint8_t item;
        qint64 asked;
        /// The transaction it belongs to; none for the sequence's.
        std::optional<Transaction> transaction;
    };

    QList<Read> reads;
    quint64 next_id = 1;
};
