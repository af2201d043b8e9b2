#include "config/bus_writer.h"

#include <algorithm>

BusWriter::BusWriter(ServoSession &session, QObject *parent)
    : QObject(parent)
    , session(session)
    , read_patience_ms(ServoSession::READ_PATIENCE_MS)
{
    clock.setInterval(50);
    connect(&clock, &QTimer::timeout, this, &BusWriter::look);
    connect(&session, &ServoSession::response_heard, this, &BusWriter::take_response);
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
    for (Writing &each : writings)
        send_next(each);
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

void BusWriter::send_next(Writing &each)
{
    ServoSession::LoadReport &report = each.target.report;
    if (each.in_flight || report.not_written.isEmpty() || each.target.slots_answering.isEmpty())
        return;
    // The attached servo answers the session's own reads too: its writes
    // wait until those are done, so that every answer after is a read-back.
    if (each.target.app_id == session.attached_app_id() && !session.all_values_read())
        return;
    const int ahead = session.waiting_requests();
    const auto [item, value] = report.not_written.first();
    if (!session.write_other(each.target.app_id, item, value))
        return;
    report.not_written.removeFirst();
    report.in_flight = std::make_pair(item, value);
    InFlight sent;
    sent.item = item;
    sent.value = value;
    sent.queued.start();
    sent.patience_ms = read_patience_ms + ahead * QUEUED_FRAME_MS;
    sent.waiting = each.target.slots_answering;
    each.in_flight = sent;
}

void BusWriter::end_in_flight(Writing &each, ServoSession::Outcome outcome)
{
    const InFlight &sent = *each.in_flight;
    const int held = sent.held.isEmpty() ? 0 : sent.held.first();
    each.target.report.done << ServoSession::WriteReport{sent.item, sent.value, outcome, held};
    each.target.report.in_flight.reset();
    each.in_flight.reset();
    // A servo that did not confirm one setting is sent no more: what it
    // holds is no longer known.
    if (outcome == ServoSession::Outcome::Confirmed)
        send_next(each);
    else
        each.target.slots_answering.clear();
    emit progress();
}

// Nothing else reads a servo being written, so its next answer for the
// item is the read-back's.
void BusWriter::take_response(std::uint16_t app_id, int slot, std::uint8_t item, int value)
{
    for (Writing &each : writings) {
        if (each.target.app_id != app_id || !each.in_flight || each.in_flight->item != item
            || !each.in_flight->waiting.contains(slot))
            continue;
        InFlight &sent = *each.in_flight;
        sent.waiting.removeAll(slot);
        sent.held << value;
        if (!sent.waiting.isEmpty())
            continue;
        const bool all_hold = std::all_of(
            sent.held.begin(), sent.held.end(), [&sent](int held) { return held == sent.value; });
        end_in_flight(each,
            all_hold ? ServoSession::Outcome::Confirmed : ServoSession::Outcome::HeldOtherwise);
    }
    check_finished();
}

// A slot that fell silent answers nothing more: its servo's write in
// flight goes unconfirmed and the rest of its settings are not sent.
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
        if (!lost)
            continue;
        if (each.in_flight)
            end_in_flight(each, ServoSession::Outcome::NotConfirmed);
        each.target.slots_answering.clear();
    }
    check_finished();
}

void BusWriter::look()
{
    for (Writing &each : writings) {
        if (!each.in_flight) {
            send_next(each);
            continue;
        }
        if (each.in_flight->queued.elapsed() >= each.in_flight->patience_ms)
            end_in_flight(each, ServoSession::Outcome::NotConfirmed);
    }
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
