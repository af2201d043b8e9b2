// The servo conversation without a window: what it says as facts, what it
// sends on a held line, and the bounds that keep it honest when a link stops,
// a read goes unanswered or a device makes up application IDs.

#include "config/write_reply.h"
#include "support/held_session.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

constexpr std::uint16_t APP_ID = HeldSession::APP_ID;
constexpr int SLOT = HeldSession::SLOT;

QByteArray from(
    std::uint8_t prim, std::uint16_t app_id, int slot, std::uint8_t item = 0, int value = 0)
{
    return HeldSession::from(prim, app_id, slot, item, value);
}

QByteArray response(std::uint8_t item, int value)
{
    return HeldSession::response(item, value);
}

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
    WriteReply *first = held.session.write_setting(P1, 77);
    WriteReply *second = held.session.write_setting(P1, 78);
    QVERIFY(!first->is_finished() && !second->is_finished());
    QSignalSpy first_finished(first, &WriteReply::finished);
    QSignalSpy second_finished(second, &WriteReply::finished);

    ServoSessionFeed::receive(held.session, response(P1, 5)); // the sequence's
    QCOMPARE(first_finished.count() + second_finished.count(), 0);
    QCOMPARE(held.session.read_position(), 2);
    ServoSessionFeed::receive(held.session, response(P1, 78)); // the first write's, overtaken
    QCOMPARE(first_finished.count(), 1);
    QCOMPARE(second_finished.count(), 0);
    ServoSessionFeed::receive(held.session, response(P1, 78)); // the second's
    QCOMPARE(second_finished.count(), 1);
    QCOMPARE(first_finished.first().at(0).value<ServoSession::WriteReport>().outcome,
        ServoSession::Outcome::Superseded);
    QCOMPARE(second_finished.first().at(0).value<ServoSession::WriteReport>().outcome,
        ServoSession::Outcome::Confirmed);
    QCOMPARE(held.session.values().value(P1), 78);
}

// A held line sends nothing: a write still queued when the link stops never
// left, and the session names what never left.
void tst_servo_session::writes_in_flight_end_when_the_link_stops()
{
    HeldSession held;
    QVERIFY(held.attached_and_read());
    WriteReply *write = held.session.write_setting(P2, 70);
    QVERIFY(!write->is_finished());
    QSignalSpy finished(write, &WriteReply::finished);
    QSignalSpy dropped(&held.session, &ServoSession::requests_dropped);
    QVERIFY(finished.isValid() && dropped.isValid());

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
    QCOMPARE(held.session.write_setting(P2, 71)->refusal(), ServoSession::Refusal::NotCurrent);
    QVERIFY(held.queued().isEmpty());
}

void tst_servo_session::unanswered_reads_are_asked_again_and_writes_end_unconfirmed()
{
    HeldSession held;
    held.session.set_read_patience(50);
    QSignalSpy stalled(&held.session, &ServoSession::reads_unanswered_changed);
    ServoSessionFeed::receive(held.session, from(BusFrame::PRIM_DATA, APP_ID, SLOT));
    WriteReply *write = held.session.write_setting(P1, 9);
    QVERIFY(!write->is_finished());
    QSignalSpy finished(write, &WriteReply::finished);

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
