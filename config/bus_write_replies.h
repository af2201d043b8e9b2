#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <cstdint>

class WriteReply;

/// The replies of writes sent to any servo on the bus by its ID
/// (ServoSession::write_other()), which the session does not read itself:
/// the servo's next answer for the item is the read-back's. Every slot that
/// answered to the ID when the write was sent takes it, and the write is
/// confirmed only when each of them holds it; a slot that falls silent, a
/// read-back that does not come in time and a link that stops end it
/// unconfirmed.
class BusWriteReplies : public QObject
{
    Q_OBJECT

public:
    explicit BusWriteReplies(QObject *parent = nullptr);

    /// Follows \a reply, whose frames were queued as the transaction whose
    /// first frame is numbered \a first_frame, sent to \a slots_answering;
    /// its read-backs may take \a patience_ms.
    void follow(
        WriteReply *reply, quint64 first_frame, const QList<int> &slots_answering, int patience_ms);

    /// A response from \a slot: the read-back of the write of \a item to
    /// \a app_id in flight there, if any.
    void take_response(std::uint16_t app_id, int slot, std::uint8_t item, int value);
    /// \a slot fell silent: a write sent to it is not confirmed.
    void slot_silent(int slot);
    /// The link stopped or was lost: whatever waits gets no answer. A write
    /// still queued on a \a running link leaves all the same; otherwise it
    /// counts as sent only when its first frame (numbered below \a
    /// frames_sent) left.
    void end_all(bool running, quint64 frames_sent);

private:
    struct Pending
    {
        QPointer<WriteReply> reply;
        quint64 first_frame = 0;
        QList<int> slots_sent_to;
        /// The slots that have not answered the read-back yet.
        QList<int> waiting;
        /// What each slot that answered holds.
        QList<int> held;
        QElapsedTimer queued;
        int patience_ms = 0;
    };

    void end(int index, bool confirmed_by_all);
    void end_unconfirmed(int index);
    void look();
    void watch();

    QList<Pending> pending;
    QTimer overdue;
};
