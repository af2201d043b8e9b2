// The servo conversation without a window: what it says as facts, what it
// sends on a held line, and the bounds that keep it honest when a link stops,
// a read goes unanswered or a device makes up application IDs.

#include "config/parameter_items.h"
#include "config/servo_session.h"
#include "config/servo_session_p.h"
#include "link/bus_frame.h"
#include "link/serial_thread.h"
#include "support/console_capture.h"
#include "support/held_link.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

constexpr std::uint16_t APP_ID = 258;
constexpr int SLOT = 3;

QByteArray from(
    std::uint8_t prim, std::uint16_t app_id, int slot, std::uint8_t item = 0, int value = 0)
{
    QByteArray frame = BusFrame::make(prim, app_id, item, std::uint16_t(value));
    BusFrame::address(frame, slot);
    return frame;
}

QByteArray response(std::uint8_t item, int value)
{
    return from(BusFrame::PRIM_RESPONSE, APP_ID, SLOT, item, value);
}

/// A session on a held line: the test plays the servo.
struct HeldSession
{
    TickCounters ticks;
    std::unique_ptr<SerialThread> link;
    ServoSession session;
    ConsoleCapture console;

    HeldSession() { connect_again(); }
    ~HeldSession() { session.stop_link(); }

    void connect_again()
    {
        session.stop_link();
        link.reset(new HeldLink(nullptr, QStringLiteral("held-line"), ticks));
        session.use_link(link.get());
        link->start();
        QTRY_COMPARE(session.link_state(), ServoSession::LinkState::Polling);
    }

    bool attached_and_read()
    {
        ServoSessionFeed::receive(session, from(BusFrame::PRIM_DATA, APP_ID, SLOT));
        for (std::uint8_t item : servo_param_prims)
            ServoSessionFeed::receive(session, response(item, 1));
        return session.all_values_read();
    }

    QList<QByteArray> queued() const { return link->queued_frames(); }
};

} // namespace

class tst_servo_session : public QObject
{
    Q_OBJECT

private slots:
    void reads_a_servo_and_says_so_in_facts();
    void a_write_is_confirmed_by_its_own_read_back_only();
    void writes_in_flight_end_when_the_link_stops();
    void unanswered_reads_are_asked_again_and_writes_end_unconfirmed();
    void a_device_that_makes_up_ids_lists_one_servo_per_slot();
    void a_load_stops_where_the_servo_fell_silent();
};

void tst_servo_session::reads_a_servo_and_says_so_in_facts()
{
    HeldSession held;
    QSignalSpy attached(&held.session, &ServoSession::attached);
    QSignalSpy shown(&held.session, &ServoSession::value_shown);
    QSignalSpy progress(&held.session, &ServoSession::read_progress);
    QVERIFY(attached.isValid() && shown.isValid() && progress.isValid());

    QVERIFY(held.attached_and_read());
    QCOMPARE(attached.count(), 1);
    QCOMPARE(attached.first().at(0).toInt(), int(APP_ID));
    QCOMPARE(attached.first().at(1).toInt(), SLOT);
    QCOMPARE(shown.count(), 9);
    QCOMPARE(progress.count(), 9);
    QCOMPARE(held.session.values().size(), 9);
    QCOMPARE(held.queued().size(), 9);
    QCOMPARE(held.session.servos_heard().size(), 1);
}

// Two writes of one setting and the read sequence's own read cross on the
// wire; each answer goes to the read it answers, in order.
void tst_servo_session::a_write_is_confirmed_by_its_own_read_back_only()
{
    HeldSession held;
    ServoSessionFeed::receive(held.session, from(BusFrame::PRIM_DATA, APP_ID, SLOT));
    ServoSessionFeed::receive(held.session, response(RANGE, 0));
    QCOMPARE(held.session.read_position(), 1); // P1's read is out
    QSignalSpy finished(&held.session, &ServoSession::write_finished);
    QCOMPARE(held.session.write_setting(P1, 77), ServoSession::Refusal::None);
    QCOMPARE(held.session.write_setting(P1, 78), ServoSession::Refusal::None);

    ServoSessionFeed::receive(held.session, response(P1, 5)); // the sequence's
    QCOMPARE(finished.count(), 0);
    QCOMPARE(held.session.read_position(), 2);
    ServoSessionFeed::receive(held.session, response(P1, 78)); // the first write's, overtaken
    ServoSessionFeed::receive(held.session, response(P1, 78)); // the second's
    QCOMPARE(finished.count(), 2);
    const auto first = finished.at(0).at(0).value<ServoSession::WriteReport>();
    const auto second = finished.at(1).at(0).value<ServoSession::WriteReport>();
    QCOMPARE(first.outcome, ServoSession::Outcome::Superseded);
    QCOMPARE(second.outcome, ServoSession::Outcome::Confirmed);
    QCOMPARE(held.session.values().value(P1), 78);
}

// A held line sends nothing: a write still queued when the link stops never
// left, and the session names what never left.
void tst_servo_session::writes_in_flight_end_when_the_link_stops()
{
    HeldSession held;
    QVERIFY(held.attached_and_read());
    QSignalSpy finished(&held.session, &ServoSession::write_finished);
    QSignalSpy dropped(&held.session, &ServoSession::requests_dropped);
    QVERIFY(finished.isValid() && dropped.isValid());
    QCOMPARE(held.session.write_setting(P2, 70), ServoSession::Refusal::None);

    held.connect_again();
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().at(0).value<ServoSession::WriteReport>().outcome,
        ServoSession::Outcome::NotSent);
    // The write, its save and its read-back, last of what waited.
    QCOMPARE(dropped.count(), 1);
    const auto waited = dropped.first().first().value<QList<QByteArray>>();
    QVERIFY(waited.size() >= 3);
    QCOMPARE(waited.mid(waited.size() - 3),
        QList<QByteArray>(
            {write_value(APP_ID, P2, 70), save_request(APP_ID), read_request(APP_ID, P2)}));
    // Until it answers on the new link, the servo takes nothing.
    QCOMPARE(held.session.write_setting(P2, 71), ServoSession::Refusal::NotCurrent);
    QVERIFY(held.queued().isEmpty());
}

void tst_servo_session::unanswered_reads_are_asked_again_and_writes_end_unconfirmed()
{
    HeldSession held;
    held.session.set_read_patience(50);
    QSignalSpy stalled(&held.session, &ServoSession::reads_unanswered_changed);
    QSignalSpy finished(&held.session, &ServoSession::write_finished);
    ServoSessionFeed::receive(held.session, from(BusFrame::PRIM_DATA, APP_ID, SLOT));
    QCOMPARE(held.session.write_setting(P1, 9), ServoSession::Refusal::None);

    QTRY_VERIFY(held.session.reads_unanswered());
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(finished.first().at(0).value<ServoSession::WriteReport>().outcome,
        ServoSession::Outcome::NotConfirmed);
    const QByteArray range_read = read_request(APP_ID, RANGE);
    QTRY_VERIFY(held.queued().count(range_read) >= 2);

    // The servo answers at last: the sequence goes on.
    ServoSessionFeed::receive(held.session, response(RANGE, 0));
    QVERIFY(!held.session.reads_unanswered());
    QCOMPARE(held.session.read_position(), 1);
    QVERIFY(stalled.count() >= 2);
}

void tst_servo_session::a_device_that_makes_up_ids_lists_one_servo_per_slot()
{
    HeldSession held;
    QVERIFY(held.attached_and_read());
    for (int poll = 0; poll < 1000; ++poll)
        ServoSessionFeed::receive(
            held.session, from(BusFrame::PRIM_DATA, std::uint16_t(1000 + poll), poll % 32));
    const QList<ServoSession::HeardServo> heard = held.session.servos_heard();
    QCOMPARE(heard.size(), 32);
    QCOMPARE(heard.last().app_id, std::uint16_t(1000 + 991)); // the newest on slot 31
    // The servo held stays attached: its slot now names another ID, it does not.
    QCOMPARE(held.session.attached_app_id(), APP_ID);
}

void tst_servo_session::a_load_stops_where_the_servo_fell_silent()
{
    HeldSession held;
    QVERIFY(held.attached_and_read());
    QSignalSpy finished(&held.session, &ServoSession::load_finished);
    QCOMPARE(held.session.start_load(QStringLiteral("arm.json"), {{P1, 10}, {P2, 20}, {D1, 30}}),
        ServoSession::Refusal::None);
    ServoSessionFeed::receive(held.session, response(P1, 10));
    ServoSessionFeed::slot_silent(held.session, SLOT, true);

    QCOMPARE(finished.count(), 1);
    const auto load = finished.first().at(0).value<ServoSession::LoadReport>();
    QVERIFY(!load.complete());
    QCOMPARE(load.done.size(), 2);
    QCOMPARE(load.done[0].outcome, ServoSession::Outcome::Confirmed);
    QCOMPARE(load.done[1].outcome, ServoSession::Outcome::NotConfirmed);
    QCOMPARE(load.not_written.size(), 1);
    QVERIFY(!held.session.load());
}

QTEST_MAIN(tst_servo_session)
#include "tst_servo_session.moc"
