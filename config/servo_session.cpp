#include "config/servo_session.h"

#include "config/bus_write_replies.h"
#include "config/parameter_items.h"
#include "config/trace.h"
#include "config/write_chain.h"
#include "config/write_reply.h"
#include "link/bus_frame.h"
#include "link/console.h"
#include "link/serial_thread.h"

#include <QCoreApplication>

ServoSession::ServoSession(LinkMaker make_link, QObject *parent)
    : QObject(parent)
    , make_link(std::move(make_link))
    , bus_writes(std::make_unique<BusWriteReplies>())
{
    if (!this->make_link)
        this->make_link = [](const QString &port_name, TickCounters &ticks) {
            return std::make_unique<SerialThread>(nullptr, port_name, ticks);
        };
    // The signals speak in bus terms; these names let them be queued and spied on.
    qRegisterMetaType<std::uint8_t>("std::uint8_t");
    qRegisterMetaType<std::uint16_t>("std::uint16_t");
    qRegisterMetaType<ServoSession::WriteReport>();
    qRegisterMetaType<ServoSession::LoadReport>();
    clock.start();
    read_watch.setSingleShot(true);
    connect(&read_watch, &QTimer::timeout, this, &ServoSession::reads_overdue);
}

ServoSession::~ServoSession() = default;

// The link ---------------------------------------------------------------

void ServoSession::start_link(const QString &port_name)
{
    drop_link();
    owned_link = make_link(port_name, tick_counter);
    use_link(owned_link.get());
    owned_link->start();
}

void ServoSession::drop_link()
{
    stop_link();
    // Waits for a worker that has already cleared its flag too: it may still
    // be closing the port that its successor wants to open.
    owned_link.reset();
}

void ServoSession::use_link(SerialThread *new_link)
{
    current_link = new_link;
    current_port = new_link->port_name();
    const int generation = ++link_generation;
    failure.reset();
    // Reports that an old worker left behind are not about this link.
    const auto current = [this, generation] { return generation == link_generation; };
    connect(new_link, &SerialThread::rx_packet, this, [this, current](const QByteArray &frame) {
        if (current())
            receive(frame);
    });
    // Only the attached servo's own silence lets go of it: the session
    // listens to the timeout that names the slot, not to rx_timeout.
    connect(new_link, &SerialThread::slot_timeout, this, [this, current](int slot, bool own_count) {
        if (current())
            slot_silent(slot, own_count);
    });
    connect(new_link, &SerialThread::port_opened, this, [this, current] {
        if (current())
            link_opened();
    });
    connect(new_link, &SerialThread::polling_started, this, [this, current] {
        if (current())
            link_polling();
    });
    connect(new_link, &SerialThread::sweep_finished, this, [this, current] {
        if (current())
            emit sweep_finished();
    });
    connect(
        new_link, &SerialThread::open_failed, this, [this, current](const OpenFailure &failure) {
            if (current())
                link_open_failed(failure);
        });
    connect(new_link, &SerialThread::port_lost, this, [this, current](const PortLoss &loss) {
        if (current())
            link_lost(loss);
    });

    heard.fill(std::nullopt);
    emit servos_heard_changed();
    // The servo attached before may not be on this line at all.
    if (appID != 0) {
        heard_on_link = false;
        emit values_stale();
    }
    set_link_state(LinkState::Opening);
}

void ServoSession::stop_link()
{
    if (!current_link)
        return;
    current_link->stop();
    // What the link reported before it stopped is about this link: taken in
    // now, before anything else can happen.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    if (const QList<QByteArray> dropped = current_link->queued_frames(); !dropped.isEmpty())
        emit requests_dropped(dropped);
    end_all_transactions();
    bus_writes->end_all(false, current_link->frames_sent());
    stop_load();
    ++link_generation;
    current_link = nullptr;
    set_link_state(LinkState::NotConnected);
}

QString ServoSession::port_name() const
{
    return current_port;
}

qint64 ServoSession::settle_left_ms() const
{
    if (link_now != LinkState::Settling)
        return 0;
    return qMax<qint64>(0, SerialThread::SETTLE_MS - settling_since.elapsed());
}

bool ServoSession::link_running() const
{
    return current_link && current_link->is_running();
}

void ServoSession::set_link_state(LinkState state)
{
    link_now = state;
    emit link_state_changed();
}

void ServoSession::link_opened()
{
    settling_since.start();
    set_link_state(LinkState::Settling);
}

void ServoSession::link_polling()
{
    set_link_state(LinkState::Polling);
}

void ServoSession::link_open_failed(const OpenFailure &why)
{
    failure = why;
    heard.fill(std::nullopt);
    emit servos_heard_changed();
    set_link_state(LinkState::OpenFailed);
    // A servo attached through an earlier connection is out of reach now.
    if (appID != 0)
        detach(Detach::LinkFailed);
}

void ServoSession::link_lost(const PortLoss &loss)
{
    failure = loss;
    heard.fill(std::nullopt);
    emit servos_heard_changed();
    end_all_transactions();
    bus_writes->end_all(false, current_link ? current_link->frames_sent() : 0);
    if (appID != 0)
        detach(Detach::LinkFailed);
    stop_load();
    set_link_state(LinkState::Lost);
}

// The servos -------------------------------------------------------------

QList<ServoSession::HeardServo> ServoSession::servos_heard() const
{
    QList<HeardServo> servos;
    for (const std::optional<HeardServo> &servo : heard)
        if (servo)
            servos << *servo;
    return servos;
}

QMap<std::uint16_t, QList<int>> ServoSession::shared_ids() const
{
    QMap<std::uint16_t, QList<int>> slots_of;
    for (const std::optional<HeardServo> &servo : heard)
        if (servo)
            slots_of[servo->app_id] << servo->slot;
    QMap<std::uint16_t, QList<int>> shared;
    for (auto it = slots_of.cbegin(); it != slots_of.cend(); ++it)
        if (it.value().size() > 1)
            shared.insert(it.key(), it.value());
    return shared;
}

// A slot names one servo on the bus: a new ID on a slot takes the place of
// the old one, so that a device that makes up IDs cannot grow the list
// beyond the bus's 32 slots.
void ServoSession::note_heard(std::uint16_t app_id, int slot)
{
    std::optional<HeardServo> &entry = heard[static_cast<std::size_t>(slot)];
    if (entry && entry->app_id == app_id && !entry->silent)
        return;
    entry = HeardServo{app_id, slot, false};
    emit servos_heard_changed();
}

void ServoSession::slot_silent(int slot, bool own_count)
{
    std::optional<HeardServo> &entry = heard[static_cast<std::size_t>(slot & BusFrame::SLOT_MASK)];
    if (entry && !entry->silent) {
        entry->silent = true;
        emit servos_heard_changed();
        bus_writes->slot_silent(entry->slot);
    }
    // A count begun under an earlier link never lets go of a servo heard on
    // this one: it answered here since.
    if (appID != 0 && slot == attached_phy_slot && (own_count || !heard_on_link))
        servo_silent();
}

void ServoSession::servo_silent()
{
    if (appID != 0)
        detach(Detach::Silent);
}

bool ServoSession::all_values_read() const
{
    return attached_current() && servo_param_fsm >= READ_SEQUENCE_END;
}

void ServoSession::receive(const QByteArray &frame)
{
    const std::uint16_t app_id = BusFrame::app_id(frame);
    const int slot = BusFrame::phyid_index(BusFrame::byte_at(frame, BusFrame::OFFSET_PHYID));
    const std::uint8_t prim = BusFrame::byte_at(frame, BusFrame::OFFSET_PRIM);
    const bool response = prim == BusFrame::PRIM_RESPONSE;
    if (!response && prim != BusFrame::PRIM_DATA)
        console_line(QStringLiteral("not find"));
    // A servo answering to 0 can never be attached: 0 means none.
    if (app_id != 0)
        note_heard(app_id, slot);
    if (response && app_id != 0) {
        emit response_heard(app_id, slot, frame_item(frame), response_value(frame));
        bus_writes->take_response(app_id, slot, frame_item(frame), response_value(frame));
    }

    if (appID != 0 && app_id == appID) {
        // First heard on this link: whatever was read before may not be
        // this servo's, so it is read afresh.
        if (!heard_on_link)
            attach(app_id, slot);
        if (response)
            handle_response(frame);
        return;
    }
    // The session holds the servo it is attached to while that servo answers
    // on this link: another servo on the bus is listed, not shown.
    if (attached_current())
        return;
    if (app_id != 0) {
        if (appID != 0)
            detach(Detach::NotOnLink);
        attach(app_id, slot);
    }
    if (response)
        handle_response(frame);
}

void ServoSession::attach(std::uint16_t app_id, int slot)
{
    appID = app_id;
    attached_phy_slot = slot;
    heard_on_link = true;
    ++attachment_count;
    servo_param_fsm = 0;
    servo_values.clear();
    reads_stalled = false;
    // Reads asked of an earlier attachment answer nothing of this one.
    end_all_transactions();
    myprint(QStringLiteral("attach %1").arg(appID));
    const bool replaced = values_servo != 0 && values_servo != app_id;
    values_servo = app_id;
    values_servo_slot = slot;
    if (replaced)
        emit values_replaced();
    emit attached(appID, attached_phy_slot);
    auto_read_servo_params();
}

void ServoSession::detach(Detach why)
{
    const std::uint16_t was = appID;
    myprint(QStringLiteral("detach %1").arg(was));
    end_all_transactions();
    stop_load();
    appID = 0;
    heard_on_link = false;
    if (reads_stalled) {
        reads_stalled = false;
        emit reads_unanswered_changed();
    }
    emit detached(was, attached_phy_slot, why);
}

void ServoSession::pick(std::uint16_t app_id, int slot)
{
    if (app_id == 0 || (app_id == appID && slot == attached_phy_slot))
        return;
    if (appID != 0)
        detach(Detach::Picked);
    attach(app_id, slot);
}

void ServoSession::sweep()
{
    if (link_running())
        current_link->sweep();
}

bool ServoSession::read_other(std::uint16_t app_id, std::uint8_t item)
{
    if (app_id == 0 || app_id == appID || !link_running())
        return false;
    queue(read_request(app_id, item));
    return true;
}

WriteReply *ServoSession::write_other(std::uint16_t app_id, std::uint8_t item, int value)
{
    auto *reply = new WriteReply(app_id, item, value, this);
    if (!link_running() || app_id == 0) {
        reply->refuse(app_id == 0 ? Refusal::NoServo : Refusal::NotConnected);
        return reply;
    }
    QList<int> answering;
    for (const std::optional<HeardServo> &servo : heard)
        if (servo && servo->app_id == app_id && !servo->silent)
            answering << servo->slot;
    // Its read-backs wait behind whatever is queued before them.
    const int patience_ms = read_patience_ms + waiting_requests() * QUEUED_FRAME_MS;
    const quint64 first = current_link->queue_transaction(
        {write_value(app_id, item, value), save_request(app_id), read_request(app_id, item)});
    bus_writes->follow(reply, first, answering, patience_ms);
    return reply;
}

// Shown always; a setting's value is kept as the servo's. What it answers is
// decided by the ledger: the read sequence's read, a write's read-back, or
// nothing at all.
void ServoSession::handle_response(const QByteArray &frame)
{
    myprint("R:", frame);
    const std::uint8_t item = frame_item(frame);
    const int value = response_value(frame);
    const bool from_attached = appID != 0 && BusFrame::app_id(frame) == appID;
    if (from_attached && setting_of(item))
        servo_values.insert(item, value);
    emit value_shown(item, value);
    if (!from_attached)
        return;

    const RequestLedger::Answer answer = ledger.answer(item);
    switch (answer.to) {
    case RequestLedger::Answer::To::Nothing:
        break;
    case RequestLedger::Answer::To::Sequence:
        if (servo_param_fsm < READ_SEQUENCE_END && servo_param_prims[servo_param_fsm] == item) {
            ++servo_param_fsm;
            if (reads_stalled) {
                reads_stalled = false;
                emit reads_unanswered_changed();
            }
            auto_read_servo_params();
            emit read_progress();
        }
        break;
    case RequestLedger::Answer::To::Transaction: {
        const int written = answer.transaction.value;
        const Outcome outcome = value == written ? Outcome::Confirmed
            : answer.superseded                  ? Outcome::Superseded
                                                 : Outcome::HeldOtherwise;
        end_transaction({item, written, outcome, value}, answer.transaction.id);
        break;
    }
    }
    watch_reads();
}

void ServoSession::auto_read_servo_params()
{
    // With no servo attached there is nobody to ask.
    if (servo_param_fsm >= READ_SEQUENCE_END || appID == 0)
        return;
    queue_read(servo_param_prims[servo_param_fsm]);
}

void ServoSession::queue_read(std::uint8_t item)
{
    const QByteArray request = read_request(appID, item);
    myprint("T:", request);
    queue(request);
    ledger.sequence_read(item, now());
    watch_reads();
}

void ServoSession::queue(const QByteArray &frame)
{
    // Without a worker that holds its port nobody will send it: it is not
    // kept for a later connection either.
    if (link_running())
        current_link->queue_write(frame);
}

// Requests ---------------------------------------------------------------

ServoSession::Refusal ServoSession::can_send() const
{
    if (!link_running())
        return Refusal::NotConnected;
    if (appID == 0)
        return Refusal::NoServo;
    if (!heard_on_link)
        return Refusal::NotCurrent;
    // Each action adds at most three frames and one leaves per cycle; a
    // backlog means the line is slower than the hand, and an action that
    // would only wait behind it is refused whole.
    if (waiting_requests() >= MAX_WAITING_REQUESTS)
        return Refusal::LineBusy;
    return Refusal::None;
}

int ServoSession::waiting_requests() const
{
    return current_link ? current_link->queued_count() : 0;
}

// A write, the save and the read-back leave as one transaction: once the
// write is out, the link sends its save even when it is stopped.
WriteReply *ServoSession::write_setting(std::uint8_t item, int value)
{
    auto *reply = new WriteReply(appID, item, value, this);
    if (const Refusal refusal = can_send(); refusal != Refusal::None) {
        reply->refuse(refusal);
        return reply;
    }
    const quint64 first = current_link->queue_transaction(
        {write_value(appID, item, value), save_request(appID), read_request(appID, item)});
    replies.insert(ledger.transaction(item, value, first, now()), reply);
    watch_reads();
    return reply;
}

ServoSession::Refusal ServoSession::move_to(std::uint8_t position)
{
    const Refusal refusal = can_send();
    if (refusal == Refusal::None)
        queue(write_request(appID, TRESK_CMD, 0, position));
    return refusal;
}

void ServoSession::end_transaction(const WriteReport &report, quint64 id)
{
    if (const QPointer<WriteReply> reply = replies.take(id))
        reply->finish(report.outcome, report.held);
}

// The servo or the link is gone: whatever waits for an answer gets none. On
// a running link a write still in the queue leaves all the same; on a
// stopped one it counts as sent only when its frame left.
void ServoSession::end_all_transactions()
{
    const bool running = link_running();
    const quint64 sent = current_link ? current_link->frames_sent() : 0;
    for (const RequestLedger::Transaction &transaction : ledger.take_all()) {
        const Outcome outcome
            = running || transaction.first_frame < sent ? Outcome::NotConfirmed : Outcome::NotSent;
        end_transaction({transaction.item, transaction.value, outcome, 0}, transaction.id);
    }
    read_watch.stop();
}

void ServoSession::watch_reads()
{
    const std::optional<qint64> oldest = ledger.oldest();
    if (!oldest || !link_running()) {
        read_watch.stop();
        return;
    }
    read_watch.start(int(qMax<qint64>(0, *oldest + read_patience_ms - now())));
}

// Reads that went unanswered for long: a write's read-back ends it "not
// confirmed"; the read sequence asks again, and says that the servo does not
// answer its reads.
void ServoSession::reads_overdue()
{
    for (const RequestLedger::Overdue &read : ledger.take_overdue(now() - read_patience_ms + 1)) {
        if (!read.sequence) {
            end_transaction(
                {read.item, read.transaction.value, Outcome::NotConfirmed, 0}, read.transaction.id);
            continue;
        }
        if (!attached_current() || servo_param_fsm >= READ_SEQUENCE_END
            || servo_param_prims[servo_param_fsm] != read.item)
            continue;
        if (!reads_stalled) {
            reads_stalled = true;
            emit reads_unanswered_changed();
        }
        queue_read(read.item);
    }
    watch_reads();
}

void ServoSession::set_read_patience(int ms)
{
    read_patience_ms = ms;
    watch_reads();
}

// Loads ------------------------------------------------------------------

ServoSession::Refusal ServoSession::start_load(
    const QString &file_name, const QList<std::pair<std::uint8_t, int>> &writes)
{
    if (settings_load)
        return Refusal::Loading;
    const Refusal refusal = can_send();
    if (refusal != Refusal::None)
        return refusal;
    // One setting at a time: the next goes out once the servo has answered
    // the read-back of the one before.
    auto *chain = new WriteChain(
        [this](std::uint8_t item, int value) { return write_setting(item, value); }, file_name,
        writes, this);
    settings_load = chain;
    connect(chain, &WriteChain::progress, this, &ServoSession::load_progress);
    connect(chain, &WriteChain::finished, this, [this, chain](const LoadReport &report) {
        settings_load.clear();
        chain->deleteLater();
        emit load_finished(report);
    });
    chain->start();
    return Refusal::None;
}

std::optional<ServoSession::LoadReport> ServoSession::load() const
{
    if (!settings_load)
        return std::nullopt;
    return settings_load->report();
}

void ServoSession::stop_load()
{
    if (settings_load)
        settings_load->stop();
}
