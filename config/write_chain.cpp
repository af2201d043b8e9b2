/*
 * Feeds a list of settings to the send callback, one at a time. After start(), each reply's
 * finished signal runs take_written(), which files the outcome and asks for the next write. Each
 * setting sits in one place at a time: not_written, in_flight or done.
 */
#include "config/write_chain.h"

#include "config/write_reply.h"

WriteChain::WriteChain(Send send, const QString &name,
    const QList<std::pair<std::uint8_t, int>> &writes, QObject *parent)
    : QObject(parent)
    , send(std::move(send))
    , load{name, int(writes.size()), {}, std::nullopt, writes}
{ }

ServoSession::Refusal WriteChain::start()
{
    const ServoSession::Refusal refusal = send_next();
    if (refusal != ServoSession::Refusal::None)
        over = true;
    return refusal;
}

void WriteChain::stop()
{
    end();
}

ServoSession::Refusal WriteChain::send_next()
{
    if (load.not_written.isEmpty()) {
        end();
        return ServoSession::Refusal::None;
    }
    const auto [item, value] = load.not_written.first();
    WriteReply *reply = send(item, value);
    // A refused reply never emits, so its refusal is read here. The setting has not been taken off
    // the list yet and stays first in not_written.
    if (reply->is_finished())
        return reply->refusal();
    load.in_flight = load.not_written.takeFirst();
    in_flight = reply;
    connect(reply, &WriteReply::finished, this, &WriteChain::take_written);
    emit progress(load);
    return ServoSession::Refusal::None;
}

void WriteChain::take_written(const ServoSession::WriteReport &write)
{
    load.done << write;
    load.in_flight.reset();
    in_flight.clear();
    emit written(write);
    if (write.outcome == ServoSession::Outcome::NotConfirmed
        || write.outcome == ServoSession::Outcome::NotSent) {
        end();
        return;
    }
    if (send_next() != ServoSession::Refusal::None)
        end();
}

// A setting taken for sending whose write never ended counts as not sent.
void WriteChain::end()
{
    if (over)
        return;
    over = true;
    if (load.in_flight) {
        load.not_written.prepend(*load.in_flight);
        load.in_flight.reset();
    }
    // The reply may still finish later; disconnecting keeps take_written() from changing a report
    // already handed out.
    if (in_flight)
        in_flight->disconnect(this);
    in_flight.clear();
    emit finished(load);
}
