// Settings written one after another from their replies: each next write
// is asked for only once the reply before has finished, a setting held
// otherwise lets the chain go on, and a write not confirmed stops it with
// the rest not written.

#include "config/write_chain.h"
#include "config/write_reply.h"
#include "support/held_session.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

using Outcome = ServoSession::Outcome;

// Read-backs are fed in this order, so entry n of a data row answers write n. P2 stands in the
// middle so that its result decides whether D1 is still sent.
const QList<std::pair<std::uint8_t, int>> WRITES{{P1, 10}, {P2, 20}, {D1, 30}};

/// The items of the settings writes queued, saves left out.
QList<std::uint8_t> written_items(const QList<QByteArray> &frames)
{
    QList<std::uint8_t> items;
    // A frame counts only if it is a write and its item has a row in the settings table; other
    // queued requests, such as reads, are passed over.
    for (const QByteArray &frame : frames)
        if (BusFrame::byte_at(frame, BusFrame::OFFSET_PRIM) == BusFrame::PRIM_WRITE
            && setting_of(frame_item(frame)))
            items << frame_item(frame);
    return items;
}

} // namespace

class tst_write_chain : public QObject
{
    Q_OBJECT

private slots:
    void writes_in_turn_until_one_is_not_confirmed_data();
    void writes_in_turn_until_one_is_not_confirmed();
    void a_refused_first_write_ends_the_chain_without_a_word();
};

void tst_write_chain::writes_in_turn_until_one_is_not_confirmed_data()
{
    // One value per reply the servo gives, in the order of the writes; a shorter list leaves the
    // next write unanswered.
    QTest::addColumn<QList<int>>("read_backs");
    QTest::addColumn<QList<int>>("outcomes");
    QTest::addColumn<int>("not_written");

    QTest::newRow("all confirmed")
        << QList<int>{10, 20, 30}
        << QList<int>{int(Outcome::Confirmed), int(Outcome::Confirmed), int(Outcome::Confirmed)}
        << 0;
    // P2 is asked for 20 but reads back 25: the outcome differs, yet D1 is still written and
    // nothing is left over.
    QTest::newRow("held otherwise goes on")
        << QList<int>{10, 25, 30}
        << QList<int>{int(Outcome::Confirmed), int(Outcome::HeldOtherwise), int(Outcome::Confirmed)}
        << 0;
    // P2's read-back never comes: D1 is never sent.
    QTest::newRow("not confirmed stops")
        << QList<int>{10} << QList<int>{int(Outcome::Confirmed), int(Outcome::NotConfirmed)} << 1;
}

void tst_write_chain::writes_in_turn_until_one_is_not_confirmed()
{
    QFETCH(QList<int>, read_backs);
    QFETCH(QList<int>, outcomes);
    QFETCH(int, not_written);

    HeldSession held;
    QVERIFY(held.attached_and_read());
    // The unanswered write in the last row ends only when this patience runs out, so it is kept
    // short for the wait on finished below.
    held.session.set_read_patience(50);
    ServoSession &session = held.session;
    WriteChain chain(
        [&session](std::uint8_t item, int value) { return session.write_setting(item, value); },
        QStringLiteral("arm.json"), WRITES);
    QSignalSpy written(&chain, &WriteChain::written);
    QSignalSpy finished(&chain, &WriteChain::finished);
    // When a reply finishes, the next write has not been asked for yet.
    QList<int> writes_queued_at_each_reply;
    // Connected before start() so that the first reply is counted too. The count is taken while
    // written is being emitted.
    connect(&chain, &WriteChain::written, this,
        [&] { writes_queued_at_each_reply << int(written_items(held.queued()).size()); });

    QCOMPARE(chain.start(), ServoSession::Refusal::None);
    QCOMPARE(written_items(held.queued()), QList<std::uint8_t>{P1});
    for (int index = 0; index < read_backs.size(); ++index)
        held.receive(HeldSession::response(WRITES.at(index).first, read_backs.at(index)));

    QTRY_COMPARE(finished.count(), 1);
    QVERIFY(chain.is_finished());
    QCOMPARE(written.count(), outcomes.size());
    const auto load = finished.first().at(0).value<ServoSession::LoadReport>();
    QCOMPARE(load.file_name, QStringLiteral("arm.json"));
    QCOMPARE(load.total, 3);
    QCOMPARE(load.done.size(), outcomes.size());
    for (int index = 0; index < outcomes.size(); ++index)
        QCOMPARE(int(load.done.at(index).outcome), outcomes.at(index));
    // A write sent but not confirmed counts as done, not as not written: in the last row P1 and P2
    // are done and D1 alone is left, 2 + 1 = 3.
    QCOMPARE(load.not_written.size(), not_written);
    QVERIFY(!load.in_flight);
    QCOMPARE(load.complete(), not_written == 0);
    // The queue keeps earlier writes, so reply n must see exactly n of them; a chain that asked
    // for the next write before emitting would show n + 1.
    QList<int> one_each;
    for (int index = 1; index <= outcomes.size(); ++index)
        one_each << index;
    QCOMPARE(writes_queued_at_each_reply, one_each);
    QCOMPARE(written_items(held.queued()).size(), outcomes.size());
}

void tst_write_chain::a_refused_first_write_ends_the_chain_without_a_word()
{
    // No servo is attached here, which is what makes the session refuse the first write.
    HeldSession held;
    ServoSession &session = held.session;
    WriteChain chain(
        [&session](std::uint8_t item, int value) { return session.write_setting(item, value); },
        QStringLiteral("arm.json"), WRITES);
    QSignalSpy finished(&chain, &WriteChain::finished);

    QCOMPARE(chain.start(), ServoSession::Refusal::NoServo);
    QVERIFY(chain.is_finished());
    // Runs the event loop for a while, so that a finished signal emitted late would be caught as
    // well.
    QTest::qWait(50);
    QCOMPARE(finished.count(), 0);
    QVERIFY(written_items(held.queued()).isEmpty());
    // The refused write counts as not written along with the two never tried.
    QCOMPARE(chain.report().not_written.size(), WRITES.size());
}

QTEST_MAIN(tst_write_chain)
#include "tst_write_chain.moc"
