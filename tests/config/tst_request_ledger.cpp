// The reads that wait for a servo's answer, each tied to what asked for it:
// which read an answer is taken for, when a write counts as superseded, and
// what a read that waited too long or a servo that went leaves behind.

#include "config/item_codes.h"
#include "config/request_ledger.h"

#include <QtTest>

namespace {

using To = RequestLedger::Answer::To;

/// Plays \a steps on a ledger: "sequence P1" is the read sequence asking for
/// P1, "write P1" a transaction of P1, "answer P1" a response for P1, noted
/// as what it answered: "sequence", "nothing", "write 2" (the second write
/// queued) or "write 2 superseded".
QStringList played(const QStringList &steps)
{
    const QMap<QString, std::uint8_t> items{
        {QStringLiteral("P1"), P1}, {QStringLiteral("P2"), P2}, {QStringLiteral("TD"), TD}};
    RequestLedger ledger;
    QMap<quint64, int> write_numbers;
    QStringList answers;
    for (const QString &step : steps) {
        const QString verb = step.section(QLatin1Char(' '), 0, 0);
        const std::uint8_t item = items.value(step.section(QLatin1Char(' '), 1, 1));
        if (verb == QLatin1String("sequence")) {
            ledger.sequence_read(item, 0);
        } else if (verb == QLatin1String("write")) {
            const quint64 id = ledger.transaction(item, 150, 0, 0);
            write_numbers.insert(id, write_numbers.size() + 1);
        } else {
            const RequestLedger::Answer answer = ledger.answer(item);
            if (answer.to == To::Nothing)
                answers << QStringLiteral("nothing");
            else if (answer.to == To::Sequence)
                answers << QStringLiteral("sequence");
            else
                answers << QStringLiteral("write %1%2")
                               .arg(write_numbers.value(answer.transaction.id))
                               .arg(answer.superseded ? QStringLiteral(" superseded") : QString());
        }
    }
    return answers;
}

} // namespace

class tst_request_ledger : public QObject
{
    Q_OBJECT

private slots:
    void an_answer_goes_to_the_oldest_read_of_its_item_data();
    void an_answer_goes_to_the_oldest_read_of_its_item();
    void reads_waiting_too_long_are_taken_out_once();
    void a_servo_gone_leaves_its_writes_and_nothing_else();
};

void tst_request_ledger::an_answer_goes_to_the_oldest_read_of_its_item_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("answers");

    QTest::newRow("the sequence's answer never confirms a write asked after it") << QStringList{
        "sequence P1", "write P1", "answer P1", "answer P1"} << QStringList{"sequence", "write 1"};
    QTest::newRow("a write asked first is answered first") << QStringList{"write P1", "sequence P1",
        "answer P1", "answer P1"} << QStringList{"write 1", "sequence"};
    QTest::newRow("an answer nobody asked for") << QStringList{"write P1", "answer P2", "answer P1",
        "answer P1"} << QStringList{"nothing", "write 1", "nothing"};
    QTest::newRow("answers by item, not by the order asked") << QStringList{
        "write P1", "write TD", "answer TD", "answer P1"} << QStringList{"write 2", "write 1"};
    QTest::newRow("a write with a later write of its item waiting is superseded")
        << QStringList{"write P1", "write P1", "answer P1", "answer P1"}
        << QStringList{"write 1 superseded", "write 2"};
    QTest::newRow("a later read of the sequence supersedes nothing")
        << QStringList{"write P1", "sequence P1", "answer P1"} << QStringList{"write 1"};
    QTest::newRow("a later write of another item supersedes nothing")
        << QStringList{"write P1", "write P2", "answer P1"} << QStringList{"write 1"};
}

void tst_request_ledger::an_answer_goes_to_the_oldest_read_of_its_item()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, answers);
    QCOMPARE(played(steps), answers);
}

void tst_request_ledger::reads_waiting_too_long_are_taken_out_once()
{
    RequestLedger ledger;
    ledger.sequence_read(P1, 100);
    const quint64 early = ledger.transaction(TD, 12, 7, 200);
    const quint64 late = ledger.transaction(P2, 70, 10, 300);
    QCOMPARE(ledger.oldest(), std::optional<qint64>(100));

    const QList<RequestLedger::Overdue> overdue = ledger.take_overdue(300);
    QCOMPARE(overdue.size(), 2);
    QVERIFY(overdue[0].sequence);
    QCOMPARE(int(overdue[0].item), int(P1));
    QVERIFY(!overdue[1].sequence);
    QCOMPARE(overdue[1].transaction.id, early);
    QCOMPARE(overdue[1].transaction.value, 12);
    QCOMPARE(overdue[1].transaction.first_frame, quint64(7));

    // What was taken out is no longer waited for; what was asked at the
    // bound itself still is.
    QVERIFY(ledger.take_overdue(300).isEmpty());
    QVERIFY(!ledger.waiting(early));
    QVERIFY(ledger.waiting(late));
    QCOMPARE(ledger.oldest(), std::optional<qint64>(300));
    QCOMPARE(ledger.answer(TD).to, To::Nothing);
}

void tst_request_ledger::a_servo_gone_leaves_its_writes_and_nothing_else()
{
    RequestLedger ledger;
    ledger.sequence_read(P1, 0);
    const quint64 first = ledger.transaction(P2, 70, 0, 0);
    ledger.sequence_read(D1, 0);
    const quint64 second = ledger.transaction(TD, 12, 3, 0);

    const QList<RequestLedger::Transaction> waiting = ledger.take_all();
    QCOMPARE(waiting.size(), 2);
    QCOMPARE(waiting[0].id, first);
    QCOMPARE(waiting[1].id, second);
    QCOMPARE(int(waiting[1].item), int(TD));
    QVERIFY(ledger.empty());
    QVERIFY(!ledger.oldest());
    QCOMPARE(ledger.answer(P1).to, To::Nothing);

    // Ids go on from where they were: a reply to a write of the servo that
    // went is never taken for a new one's.
    QVERIFY(ledger.transaction(P1, 1, 0, 0) > second);
}

QTEST_GUILESS_MAIN(tst_request_ledger)
#include "tst_request_ledger.moc"
