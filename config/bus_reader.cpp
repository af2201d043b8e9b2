#include "config/bus_reader.h"

#include "config/servo_session.h"
#include "config/settings_table.h"

#include <algorithm>

bool BusReader::Servo::complete() const
{
    return std::all_of(servo_param_prims.begin(), servo_param_prims.end(),
        [this](std::uint8_t item) { return values.contains(item); });
}

BusReader::BusReader(ServoSession &session, QObject *parent)
    : QObject(parent)
    , session(session)
    , read_patience_ms(ServoSession::READ_PATIENCE_MS)
{
    clock.start();
    patience.setInterval(250);
    connect(&patience, &QTimer::timeout, this, &BusReader::resend_overdue);
    connect(&session, &ServoSession::servos_heard_changed, this, &BusReader::take_heard);
    connect(&session, &ServoSession::response_heard, this, &BusReader::take_response);
    // An answer to the sweep's last polls that a busy machine takes up a few
    // cycles late still counts.
    connect(&session, &ServoSession::sweep_finished, this, [this] {
        QTimer::singleShot(SWEEP_MARGIN_MS, this, [this] {
            if (!reading)
                return;
            swept = true;
            check_finished();
        });
    });
}

void BusReader::start()
{
    reading = true;
    swept = false;
    done = false;
    outstanding.clear();
    heard.fill(std::nullopt);
    take_heard();
    // The attached servo's values, when the session has read them all on
    // this link already, are as current as any read here.
    if (session.all_values_read()) {
        std::optional<Servo> &servo = heard[std::size_t(session.attached_slot())];
        if (servo && servo->app_id == session.attached_app_id())
            servo->values = session.values();
    }
    session.sweep();
    patience.start();
}

QList<BusReader::Servo> BusReader::servos() const
{
    QList<Servo> list;
    for (const std::optional<Servo> &servo : heard)
        if (servo)
            list << *servo;
    return list;
}

QList<int> BusReader::answering_slots(std::uint16_t app_id) const
{
    QList<int> found;
    for (const std::optional<Servo> &servo : heard)
        if (servo && servo->app_id == app_id && !servo->silent)
            found << servo->slot;
    return found;
}

// The session's list is the truth about who answers where: a new ID on a
// slot is a new servo, whose values are read afresh.
void BusReader::take_heard()
{
    if (!reading)
        return;
    for (const ServoSession::HeardServo &now : session.servos_heard()) {
        std::optional<Servo> &servo = heard[std::size_t(now.slot)];
        if (!servo || servo->app_id != now.app_id)
            servo = Servo{now.app_id, now.slot, now.silent, {}};
        servo->silent = now.silent;
    }
    // A slot that fell silent or changed its ID no longer owes an answer.
    for (auto it = outstanding.begin(); it != outstanding.end();) {
        const QList<int> answering = answering_slots(it.key());
        it->waiting.erase(std::remove_if(it->waiting.begin(), it->waiting.end(),
                              [&](int slot) { return !answering.contains(slot); }),
            it->waiting.end());
        it = it->waiting.isEmpty() ? outstanding.erase(it) : std::next(it);
    }
    emit progress();
    // Sent once the session has taken in what it heard: a servo it attaches
    // now is read by its own read sequence.
    QTimer::singleShot(0, this, &BusReader::send_reads);
    check_finished();
}

void BusReader::take_response(std::uint16_t app_id, int slot, std::uint8_t item, int value)
{
    if (!reading)
        return;
    std::optional<Servo> &servo = heard[std::size_t(slot % BusFrame::SLOT_COUNT)];
    if (!servo || servo->app_id != app_id || !setting_of(item))
        return;
    servo->values.insert(item, value);
    const auto waiting = outstanding.find(app_id);
    if (waiting != outstanding.end() && waiting->item == item) {
        waiting->waiting.removeAll(servo->slot);
        if (waiting->waiting.isEmpty())
            outstanding.erase(waiting);
    }
    emit progress();
    send_reads();
    check_finished();
}

std::optional<std::uint8_t> BusReader::next_item(std::uint16_t app_id) const
{
    for (std::uint8_t item : servo_param_prims)
        for (const std::optional<Servo> &servo : heard)
            if (servo && servo->app_id == app_id && !servo->silent && !servo->values.contains(item))
                return item;
    return std::nullopt;
}

// One read outstanding per ID: a servo answers the oldest read it holds,
// so a second one would only wait behind the first.
void BusReader::send_reads()
{
    if (!reading || done)
        return;
    for (const std::optional<Servo> &servo : heard) {
        if (!servo || servo->silent || !is_wanted(servo->app_id)
            || outstanding.contains(servo->app_id) || servo->app_id == session.attached_app_id())
            continue;
        const std::optional<std::uint8_t> item = next_item(servo->app_id);
        if (item && session.read_other(servo->app_id, *item))
            outstanding.insert(
                servo->app_id, Outstanding{*item, clock.elapsed(), answering_slots(servo->app_id)});
    }
}

// A read the servo never answered (lost on a noisy line) is asked again; a
// servo that stopped answering altogether falls silent and is let go.
void BusReader::resend_overdue()
{
    for (auto it = outstanding.begin(); it != outstanding.end();)
        it = clock.elapsed() - it->sent_at >= read_patience_ms ? outstanding.erase(it)
                                                               : std::next(it);
    send_reads();
    check_finished();
}

void BusReader::check_finished()
{
    if (!reading || done || !swept)
        return;
    for (const std::optional<Servo> &servo : heard)
        if (servo && !servo->silent && is_wanted(servo->app_id) && !servo->complete())
            return;
    done = true;
    patience.stop();
    emit finished_reading();
}
