#pragma once

#include "config/servo_session.h"

#include <QObject>

#include <cstdint>

/// One write of a setting asked of a session: the write, its save and its
/// read-back, from the moment it is asked for until an answer, or the lack
/// of one, decides what became of it. The reply owns its fate: the session
/// matches each read-back to the write it answers and finishes this reply
/// alone, once, with the outcome.
///
/// A write that the session refuses comes back finished already, with its
/// refusal() and the outcome NotSent, and never emits finished(): look at
/// is_finished() before listening. The session owns its replies and deletes
/// each one soon after it has finished, a refused one once control returns
/// to the event loop: keep its report, not the reply.
class WriteReply : public QObject
{
    Q_OBJECT

public:
    using Outcome = ServoSession::Outcome;
    using Refusal = ServoSession::Refusal;
    using Report = ServoSession::WriteReport;

    /// The servo written to.
    std::uint16_t app_id() const { return servo; }
    std::uint8_t item() const { return what.item; }
    /// The value written.
    int written() const { return what.written; }

    /// The outcome is known, or the write was refused.
    bool is_finished() const { return done; }
    /// Why the write was not sent; Refusal::None for one that was.
    Refusal refusal() const { return refused; }
    /// The item, the value written and, once finished, the outcome and
    /// what the read-back holds (0 when none came).
    const Report &report() const { return what; }

signals:
    /// The write's transaction ended: emitted once, with report().
    void finished(const ServoSession::WriteReport &report);

private:
    friend class ServoSession;
    friend class BusWriteReplies;

    WriteReply(std::uint16_t app_id, std::uint8_t item, int value, QObject *session);
    /// Ends the write with \a outcome and what the read-back holds; emits
    /// finished() the first time only.
    void finish(Outcome outcome, int held);
    /// Ends it before anything was sent.
    void refuse(Refusal why);

    std::uint16_t servo;
    Report what;
    Refusal refused = Refusal::None;
    bool done = false;
};
