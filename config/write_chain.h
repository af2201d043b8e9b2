#pragma once

#include "config/servo_session.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <utility>

class WriteReply;

/// Settings written to one servo one after another, as a settings load
/// writes them: each next write is started from the finished() of the
/// reply before, so that each setting is saved and read back before the
/// next is sent. The chain stops at the first write that is refused, not
/// confirmed or not sent; a setting that the servo holds otherwise does not
/// stop it.
class WriteChain : public QObject
{
    Q_OBJECT

public:
    /// Asks for one write and hands back its reply.
    using Send = std::function<WriteReply *(std::uint8_t item, int value)>;

    /// \a writes, in order, each asked of \a send; \a name names them in
    /// the report.
    WriteChain(Send send, const QString &name, const QList<std::pair<std::uint8_t, int>> &writes,
        QObject *parent = nullptr);

    /// Asks for the first write. Returns its refusal when it was refused:
    /// the chain has ended then, without a word. Refusal::None otherwise,
    /// also for a chain with nothing to write, which finishes at once.
    ServoSession::Refusal start();
    /// Ends the chain where it stands: a write in flight is left to its
    /// reply and counted as not written, like everything after it.
    void stop();

    /// What became of each setting so far.
    const ServoSession::LoadReport &report() const { return load; }
    bool is_finished() const { return over; }

signals:
    /// One write's reply finished, before the next is asked for.
    void written(const ServoSession::WriteReport &write);
    /// A write was sent.
    void progress(const ServoSession::LoadReport &load);
    /// The chain ended, whole or stopped.
    void finished(const ServoSession::LoadReport &load);

private:
    /// Asks for the next write; the refusal when it was refused.
    ServoSession::Refusal send_next();
    void take_written(const ServoSession::WriteReport &write);
    void end();

    Send send;
    ServoSession::LoadReport load;
    QPointer<WriteReply> in_flight;
    bool over = false;
};
