#include "config/bus_writer.h"

#include "config/write_reply.h"

#include <algorithm>

BusWriter::BusWriter(ServoSession &session, QObject *parent)
    : QObject(parent)
    , session(session)
{
    clock.setInterval(50);
    connect(&clock, &QTimer::timeout, this, &BusWriter::look);
    connect(&session, &ServoSession::servos_heard_changed, this, &BusWriter::take_heard);
}

void BusWriter::start(const QList<std::uint16_t> &app_ids, const QString &name,
    const QList<std::pair<std::uint8_t, int>> &writes)
{
    QList<Order> orders;
    for (std::uint16_t app_id : app_ids)
        orders << Order{app_id, writes};
    start(orders, name);
}

void BusWriter::start(const QList<Order> &orders, const QString &name)
{
    // What an earlier start left in flight is no concern of this one.
    for (const Writing &each : writings)
        if (each.in_flight)
            each.in_flight->disconnect(this);
    writings.clear();
    done = false;
    for (const Order &order : orders) {
        Writing added;
        added.target.app_id = order.app_id;
        for (const ServoSession::HeardServo &servo : session.servos_heard())
            if (servo.app_id == order.app_id && !servo.silent)
                added.target.slots_answering << servo.slot;
        added.target.report = {name, int(order.writes.size()), {}, std::nullopt, order.writes};
        writings << added;
    }
    writing = true;
    for (int index = 0; index < writings.size(); ++index)
        send_next(index);
    clock.start();
    check_finished();
}

bool BusWriter::finished() const
{
    return done;
}

QList<BusWriter::Target> BusWriter::targets() const
{
    QList<Target> all;
    for (const Writing &each : writings)
        all << each.target;
    return all;
}

void BusWriter::send_next(int index)
{
    Writing &each = writings[index];
    ServoSession::LoadReport &report = each.target.report;
    if (each.in_flight || report.not_written.isEmpty() || each.target.slots_answering.isEmpty())
        return;
    // The attached servo answers the session's own reads too: its writes
    // wait until those are done, so that every answer after is a read-back.
    if (each.target.app_id == session.attached_app_id() && !session.all_values_read())
        return;
    const auto [item, value] = report.not_written.first();
    WriteReply *reply = session.write_other(each.target.app_id, item, value);
    // Refused: tried again on the clock.
    if (reply->is_finished())
        return;
    report.not_written.removeFirst();
    report.in_flight = std::make_pair(item, value);
    each.in_flight = reply;
    connect(reply, &WriteReply::finished, this,
        [this, index](const ServoSession::WriteReport &write) { take_written(index, write); });
}

void BusWriter::take_written(int index, const ServoSession::WriteReport &write)
{
    Writing &each = writings[index];
    each.target.report.done << write;
    each.target.report.in_flight.reset();
    each.in_flight.clear();
    // A servo that did not confirm one setting is sent no more: what it
    // holds is no longer known.
    if (write.outcome == ServoSession::Outcome::Confirmed)
        send_next(index);
    else
        each.target.slots_answering.clear();
    emit progress();
    check_finished();
}

// A slot that fell silent answers nothing more: the rest of its servo's
// settings are not sent, and the reply of its write in flight ends
// unconfirmed.
void BusWriter::take_heard()
{
    if (!writing)
        return;
    QList<int> silent;
    for (const ServoSession::HeardServo &servo : session.servos_heard())
        if (servo.silent)
            silent << servo.slot;
    for (Writing &each : writings) {
        const bool lost = std::any_of(silent.begin(), silent.end(),
            [&each](int slot) { return each.target.slots_answering.contains(slot); });
        if (lost)
            each.target.slots_answering.clear();
    }
    check_finished();
}

void BusWriter::look()
{
    for (int index = 0; index < writings.size(); ++index)
        if (!writings.at(index).in_flight)
            send_next(index);
    check_finished();
}

// A target that cannot be written to any more keeps the rest of its
// settings as not written.
void BusWriter::check_finished()
{
    if (!writing)
        return;
    for (const Writing &each : writings)
        if (each.in_flight
            || (!each.target.report.not_written.isEmpty()
                && !each.target.slots_answering.isEmpty()))
            return;
    writing = false;
    done = true;
    clock.stop();
    emit finished_writing();
}
