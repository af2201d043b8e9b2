// A write's reply owns its fate: each outcome reaches finished() exactly
// once, whatever comes after it; a refused write comes back finished with
// its refusal and sends nothing; a write to a servo by its ID is confirmed
// only by every slot that answers to the ID.

#include "config/write_reply.h"
#include "support/held_session.h"

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

namespace {

using Outcome = ServoSession::Outcome;
using Refusal = ServoSession::Refusal;

/// The frames queued that write a setting, saves left out.
int setting_writes(const QList<QByteArray> &frames)
{
    int count = 0;
    // The prim is tested first, so setting_of() is asked only about the item of a write frame. A
    // read of the same setting is not counted.
    for (const QByteArray &frame : frames)
        if (BusFrame::byte_at(frame, BusFrame::OFFSET_PRIM) == BusFrame::PRIM_WRITE
            && setting_of(frame_item(frame)))
            ++count;
    return count;
}

} // namespace

class tst_write_reply : public QObject
{
    Q_OBJECT

private slots:
    void each_outcome_finishes_once_data();
    void each_outcome_finishes_once();
    void a_refused_write_comes_back_finished_data();
    void a_refused_write_comes_back_finished();
    void a_write_by_id_is_confirmed_by_every_slot_data();
    void a_write_by_id_is_confirmed_by_every_slot();
};

// Each row writes 77 to P1. The answers are the P1 values read back afterwards, and held is the
// value the report must carry, 0 where nothing was read back.
void tst_write_reply::each_outcome_finishes_once_data()
{
    QTest::addColumn<bool>("written_twice");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<bool>("link_stops");
    // The outcome travels as an int, so a mismatch prints as two plain numbers.
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("held");

    QTest::newRow("confirmed") << false << QList<int>{77} << false << int(Outcome::Confirmed) << 77;
    QTest::newRow("held otherwise")
        << false << QList<int>{70} << false << int(Outcome::HeldOtherwise) << 70;
    // The first read-back answers while the second write of P1 waits.
    QTest::newRow("superseded") << true << QList<int>{78} << false << int(Outcome::Superseded)
                                << 78;
    QTest::newRow("not confirmed: no read-back comes")
        << false << QList<int>{} << false << int(Outcome::NotConfirmed) << 0;
    // A held line sends nothing: the write never left.
    QTest::newRow("not sent: the link stopped first")
        << false << QList<int>{} << true << int(Outcome::NotSent) << 0;
}

void tst_write_reply::each_outcome_finishes_once()
{
    QFETCH(bool, written_twice);
    QFETCH(QList<int>, answers);
    QFETCH(bool, link_stops);
    QFETCH(int, outcome);
    QFETCH(int, held);

    HeldSession held_line;
    QVERIFY(held_line.attached_and_read());
    // The row without answers ends only when the patience runs out, so it is cut short to fall
    // well within the five seconds QTRY_COMPARE waits by default.
    held_line.session.set_read_patience(50);
    // The session deletes the reply by itself. A QPointer turns null when that happens, which the
    // last check relies on, where a raw pointer would dangle.
    QPointer<WriteReply> reply = held_line.session.write_setting(P1, 77);
    QVERIFY(!reply->is_finished());
    QCOMPARE(reply->refusal(), Refusal::None);
    // The spy has to listen before any answer is fed in or the link stops, or it could miss the
    // single finished().
    QSignalSpy finished(reply.data(), &WriteReply::finished);
    QVERIFY(finished.isValid());
    // The reply to this second write is ignored. With 78 already asked for, a read-back of 78
    // makes the first write Superseded, whereas 70 with no second write makes it HeldOtherwise.
    if (written_twice)
        held_line.session.write_setting(P1, 78);

    for (int value : answers)
        held_line.receive(HeldSession::response(P1, value));
    if (link_stops)
        held_line.session.stop_link();
    QTRY_COMPARE(finished.count(), 1);
    // The report is taken from the recorded signal argument, so it stays readable after the
    // session has deleted the reply.
    const auto report = finished.first().at(0).value<ServoSession::WriteReport>();
    QCOMPARE(report.item, P1);
    // The report keeps the value of its own write: 77 even in the row where 78 replaced it.
    QCOMPARE(report.written, 77);
    QCOMPARE(int(report.outcome), outcome);
    QCOMPARE(report.held, held);

    // Whatever comes after, it has finished: once.
    held_line.receive(HeldSession::response(P1, 77));
    held_line.session.stop_link();
    // The wait runs the event loop, so a second finished() from a timer or a queued call would be
    // counted. Checked at once, the count could pass too early.
    QTest::qWait(100);
    QCOMPARE(finished.count(), 1);
    // The session lets go of a reply once it has finished.
    QTRY_VERIFY(reply.isNull());
}

// The standing is only a name that the test turns into a state by comparing strings. "polling"
// matches none of the comparisons, so that row uses the session just as HeldSession builds it.
void tst_write_reply::a_refused_write_comes_back_finished_data()
{
    QTest::addColumn<QString>("standing");
    QTest::addColumn<int>("refusal");

    QTest::newRow("no link") << "no link" << int(Refusal::NotConnected);
    QTest::newRow("no servo attached") << "polling" << int(Refusal::NoServo);
    QTest::newRow("the servo has not answered on the new link")
        << "connected again" << int(Refusal::NotCurrent);
    QTest::newRow("too many requests wait") << "backlog" << int(Refusal::LineBusy);
}

void tst_write_reply::a_refused_write_comes_back_finished()
{
    QFETCH(QString, standing);
    QFETCH(int, refusal);

    HeldSession held_line;
    if (standing == QLatin1String("no link"))
        held_line.session.drop_link();
    if (standing == QLatin1String("connected again") || standing == QLatin1String("backlog"))
        QVERIFY(held_line.attached_and_read());
    if (standing == QLatin1String("connected again"))
        held_line.connect_again();
    // Moves pile up on the held line until the limit is reached. In the other rows the first
    // operand is false and the loop never runs.
    while (standing == QLatin1String("backlog")
        && held_line.session.waiting_requests() < ServoSession::MAX_WAITING_REQUESTS)
        held_line.session.move_to(TRESK_CENTER);
    // There may be no worker once the link is dropped, so its queue is only looked at when one
    // exists. The same test guards the comparison below.
    const int queued_before = held_line.session.worker() ? held_line.queued().size() : 0;

    QPointer<WriteReply> reply = held_line.session.write_setting(P2, 40);
    QVERIFY(reply->is_finished());
    QCOMPARE(int(reply->refusal()), refusal);
    // A refusal can be read straight from the reply, with no signal to wait for: the report
    // already says NotSent and names the value, 40.
    QCOMPARE(reply->report().outcome, Outcome::NotSent);
    QCOMPARE(reply->report().written, 40);
    QSignalSpy finished(reply.data(), &WriteReply::finished);
    if (held_line.session.worker())
        QCOMPARE(held_line.queued().size(), queued_before);
    // Nobody could have heard a finished() before it was handed back.
    QTRY_VERIFY(reply.isNull());
    // The spy outlives the reply it watched, so the count can still be read here and also covers
    // the time up to the deletion.
    QCOMPARE(finished.count(), 0);
}

// The first two lists pair up by index: slots {5, 7} with values {77, 70} mean slot 5 holds 77 and
// slot 7 holds 70. A shorter second list leaves the remaining slots unanswered, and -1 means that
// no slot falls silent.
void tst_write_reply::a_write_by_id_is_confirmed_by_every_slot_data()
{
    QTest::addColumn<QList<int>>("slots_answering");
    QTest::addColumn<QList<int>>("held_by_slot");
    QTest::addColumn<int>("falls_silent");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("held");

    QTest::newRow("one slot holds it")
        << QList<int>{5} << QList<int>{77} << -1 << int(Outcome::Confirmed) << 77;
    QTest::newRow("two slots on the ID both hold it")
        << QList<int>{5, 7} << QList<int>{77, 77} << -1 << int(Outcome::Confirmed) << 77;
    // Slot 7's 70 decides the outcome, yet the held value expected in the report is 77, the one
    // slot 5 answered first.
    QTest::newRow("one of two holds another value")
        << QList<int>{5, 7} << QList<int>{77, 70} << -1 << int(Outcome::HeldOtherwise) << 77;
    QTest::newRow("one of two answers, the other falls silent")
        << QList<int>{5, 7} << QList<int>{77} << 7 << int(Outcome::NotConfirmed) << 77;
    // Slot 7 still answers 77 after slot 5 has gone, and even so the write must not count as
    // confirmed.
    QTest::newRow("the one that answered falls silent before the other answers")
        << QList<int>{5, 7} << QList<int>{77} << 5 << int(Outcome::NotConfirmed) << 77;
    QTest::newRow("no read-back comes")
        << QList<int>{5} << QList<int>{} << -1 << int(Outcome::NotConfirmed) << 0;
}

void tst_write_reply::a_write_by_id_is_confirmed_by_every_slot()
{
    QFETCH(QList<int>, slots_answering);
    QFETCH(QList<int>, held_by_slot);
    QFETCH(int, falls_silent);
    QFETCH(int, outcome);
    QFETCH(int, held);
    constexpr std::uint16_t OTHER = 300;

    HeldSession held_line;
    QVERIFY(held_line.attached_and_read());
    held_line.session.set_read_patience(50);
    // A data frame from each slot shows the session who answers to the ID. This has to come before
    // the write, which waits for those slots.
    for (int slot : slots_answering)
        held_line.receive(HeldSession::from(BusFrame::PRIM_DATA, OTHER, slot));
    const int before = setting_writes(held_line.queued());

    QPointer<WriteReply> reply = held_line.session.write_other(OTHER, P1, 77);
    QVERIFY(!reply->is_finished());
    QCOMPARE(reply->app_id(), OTHER);
    // One frame goes out however many slots share the ID: with slots 5 and 7 the count still rises
    // by one.
    QCOMPARE(setting_writes(held_line.queued()), before + 1);
    QSignalSpy finished(reply.data(), &WriteReply::finished);
    for (int index = 0; index < held_by_slot.size(); ++index)
        held_line.receive(HeldSession::from(
            BusFrame::PRIM_RESPONSE, OTHER, slots_answering.at(index), P1, held_by_slot.at(index)));
    // With slot 5 silent, the loop starts at index 1 and slot 7 answers. With slot 7 silent, index
    // 1 is the silent slot itself, so nothing more arrives.
    if (falls_silent >= 0) {
        ServoSessionFeed::slot_silent(held_line.session, falls_silent, true);
        // The slots still waited for answer after it, as the servo holds.
        for (int index = int(held_by_slot.size()); index < slots_answering.size(); ++index)
            if (slots_answering.at(index) != falls_silent)
                held_line.receive(HeldSession::from(
                    BusFrame::PRIM_RESPONSE, OTHER, slots_answering.at(index), P1, 77));
    }

    QTRY_COMPARE(finished.count(), 1);
    const auto report = finished.first().at(0).value<ServoSession::WriteReport>();
    QCOMPARE(int(report.outcome), outcome);
    QCOMPARE(report.held, held);
    held_line.session.stop_link();
    QTest::qWait(100);
    QCOMPARE(finished.count(), 1);

    // Nobody to write to: refused, and nothing sent.
    QCOMPARE(held_line.session.write_other(0, P1, 77)->refusal(), Refusal::NoServo);
    // The link is down for both calls, yet ID 0 was refused with NoServo. Only a real ID such as
    // 300 gets as far as NotConnected.
    QCOMPARE(held_line.session.write_other(OTHER, P1, 77)->refusal(), Refusal::NotConnected);
}

QTEST_MAIN(tst_write_reply)
#include "tst_write_reply.moc"
