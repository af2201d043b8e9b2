// servoctl on a robot's line: every servo of a full bus read in one call, a
// choice of IDs, and two slots that answer to one ID, run as processes
// against virtual servos and judged by what they hold and what was sent.

#include "config/item_codes.h"
#include "config/settings_table.h"
#include "link/bus_frame.h"
#include "sim/virtual_bus.h"
#include "support/servoctl_run.h"
#include "support/virtual_line.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

// Each test puts up its own VirtualLine, runs servoctl on that line's path as a process, then
// compares the exit code, the output and the state of the servos. A slot whose name ends in _data
// fills the table for its namesake, which Qt Test then runs once for each row; the names and types
// in QFETCH must match the columns.
class tst_servoctl_bus : public QObject
{
    Q_OBJECT

private slots:
    void read_all_prints_every_servo_of_a_full_bus();
    void ids_read_only_the_servos_asked_for_data();
    void ids_read_only_the_servos_asked_for();
    void slots_that_share_an_id_are_reported();
    void scan_ends_once_every_slot_is_polled_twice();
    void set_writes_the_servos_chosen_and_no_other_data();
    void set_writes_the_servos_chosen_and_no_other();
};

void tst_servoctl_bus::read_all_prints_every_servo_of_a_full_bus()
{
    QList<std::pair<int, std::uint16_t>> servos;
    // IDs run on from 257, so no slot number is also an ID: slot 3 holds ID 260, and a mix-up of
    // the two shows at once.
    for (int slot = 0; slot < BusFrame::SLOT_COUNT; ++slot)
        servos << std::make_pair(slot, std::uint16_t(257 + slot));
    VirtualLine line(servos);
    QVERIFY(line.started);
    line.tell_apart();

    const ServoctlRun table = run_servoctl({QStringLiteral("read"), line.path(), "--all"});
    QVERIFY(table.finished);
    QCOMPARE(table.exit_code, 0);
    const QMap<int, QMap<QString, QString>> rows = table_rows(table.out);
    // Rows are keyed by slot, so two rows for one slot would collapse into one and leave the count
    // short.
    QCOMPARE(rows.size(), BusFrame::SLOT_COUNT);
    for (int slot = 0; slot < BusFrame::SLOT_COUNT; ++slot) {
        const QMap<QString, QString> row = rows.value(slot);
        QCOMPARE(row.value("id"), QString::number(257 + slot));
        // Values differ from servo to servo: in slot 3, P1 is 13 and pot_gap is 3. Settings taken
        // from a neighbour would fail here.
        QCOMPARE(row.value("p1"), QString::number(10 + slot));
        QCOMPARE(row.value("pot_gap"), QString::number(slot));
        QCOMPARE(row.size(), 2 + READ_SEQUENCE_END);
    }

    const ServoctlRun file
        = run_servoctl({QStringLiteral("read"), line.path(), "--all", "--json", "--quiet"});
    QVERIFY(file.finished);
    QCOMPARE(file.exit_code, 0);
    // With --quiet, a run that succeeds leaves standard error empty.
    QCOMPARE(file.err, QString());
    const QJsonObject root = QJsonDocument::fromJson(file.out.toUtf8()).object();
    QCOMPARE(root.value("format").toString(), QStringLiteral("servo-config bus settings"));
    // Entries are keyed by application ID, with the slot inside. The count can equal SLOT_COUNT
    // only because no ID repeats on this line.
    const QJsonObject by_id = root.value("servos").toObject();
    QCOMPARE(by_id.size(), BusFrame::SLOT_COUNT);
    for (int slot = 0; slot < BusFrame::SLOT_COUNT; ++slot) {
        const QJsonObject servo = by_id.value(QString::number(257 + slot)).toObject();
        QCOMPARE(servo.value("slot").toInt(), slot);
        QCOMPARE(servo.value("settings").toObject().value("p1").toInt(), 10 + slot);
    }
    // Checked after both runs, so a write sent by either one fails it.
    QCOMPARE(writes_heard(line.bus), QList<QByteArray>{});
}

void tst_servoctl_bus::ids_read_only_the_servos_asked_for_data()
{
    QTest::addColumn<QString>("ids");
    QTest::addColumn<int>("exit_code");
    QTest::addColumn<QList<int>>("slots_shown");
    QTest::addColumn<QString>("problem");

    QTest::newRow("two of three") << "258,300" << 0 << QList<int>{1, 4} << QString();
    // A missing ID turns the exit code into 4 but does not hold back the rest: slot 1 is still
    // shown. The expected text stops after "on " because the port's path is not known until the
    // line is up.
    QTest::newRow("one that is not there")
        << "258,400" << 4 << QList<int>{1} << "No servo answered to ID 400 on ";
}

void tst_servoctl_bus::ids_read_only_the_servos_asked_for()
{
    QFETCH(QString, ids);
    QFETCH(int, exit_code);
    QFETCH(QList<int>, slots_shown);
    QFETCH(QString, problem);

    // ID 257 is on the line but in no row's choice, so a read that ignored --ids would show slot 0
    // and fail.
    VirtualLine line({{0, 257}, {1, 258}, {4, 300}});
    QVERIFY(line.started);
    line.tell_apart();
    const ServoctlRun run = run_servoctl({QStringLiteral("read"), line.path(), "--ids", ids});
    QVERIFY(run.finished);
    QCOMPARE(run.exit_code, exit_code);
    // QMap gives its keys in ascending order, so slots_shown has to be listed that way too.
    QCOMPARE(table_rows(run.out).keys(), slots_shown);
    if (!problem.isEmpty())
        QVERIFY2(run.err.contains(problem), qPrintable(run.err));
}

void tst_servoctl_bus::slots_that_share_an_id_are_reported()
{
    VirtualLine line({{1, 7}, {2, 258}, {4, 7}});
    QVERIFY(line.started);
    line.tell_apart();
    const ServoctlRun run = run_servoctl({QStringLiteral("read"), line.path(), "--all"});
    QVERIFY(run.finished);
    // To a read, a shared ID is worth a message but is not a failure.
    QCOMPARE(run.exit_code, 0);
    QVERIFY2(run.err.contains(QStringLiteral(
                 "Slots 1 and 4 both answer to ID 7: a write to ID 7 reaches both. Give one of "
                 "them another ID, or take it off the line.")),
        qPrintable(run.err));
    // Each read to ID 7 is answered from both slots: both are shown as they are.
    const QMap<int, QMap<QString, QString>> rows = table_rows(run.out);
    QCOMPARE(rows.keys(), (QList<int>{1, 2, 4}));
    // P1 counts up from 10 in the order of the list, not by slot: slot 4 is the third servo, so it
    // holds 12. As the values differ, one slot's answer cannot pass for the other's.
    QCOMPARE(rows.value(1).value("p1"), QStringLiteral("10"));
    QCOMPARE(rows.value(4).value("p1"), QStringLiteral("12"));
}

// The default wait is 20 s, some 600 cycles; the scan ends once it has
// polled every slot twice, whatever the machine's pace.
void tst_servoctl_bus::scan_ends_once_every_slot_is_polled_twice()
{
    // Slot 31 is listed before slot 9, yet the message and the array must both come out in slot
    // order.
    VirtualLine line({{0, 257}, {31, 7}, {9, 7}});
    QVERIFY(line.started);
    line.tell_apart();
    const ServoctlRun run = run_servoctl({QStringLiteral("scan"), line.path(), "--json"});
    QVERIFY(run.finished);
    QCOMPARE(run.exit_code, 0);
    QVERIFY2(run.err.contains(QStringLiteral("Slots 9 and 31 both answer to ID 7")),
        qPrintable(run.err));
    const QJsonArray servos = QJsonDocument::fromJson(run.out.toUtf8()).array();
    QCOMPARE(servos.size(), 3);
    // The whole object is compared, so a key too many fails as well as a wrong value.
    QCOMPARE(servos.at(0).toObject(),
        (QJsonObject{{"application_id", 257}, {"slot", 0}, {"answering", true}}));
    QCOMPARE(servos.at(2).toObject().value("slot").toInt(), 31);

    QMap<int, int> polls;
    // Every frame heard is counted, whatever it carries, under the slot that its PHYID byte gives.
    for (const HeardFrame &frame : line.bus.heard())
        ++polls[BusFrame::phyid_index(BusFrame::byte_at(frame.bytes, BusFrame::OFFSET_PHYID))];
    // value() returns 0 for a slot with no entry, so a slot that was never polled fails here.
    for (int slot = 0; slot < BusFrame::SLOT_COUNT; ++slot)
        QVERIFY2(polls.value(slot) >= 2, qPrintable(QString::number(slot)));
    int all = 0;
    for (int count : polls)
        all += count;
    // Two rounds of 32 slots take 64 frames. A limit of 200 leaves room for further rounds, but
    // not for a scan that sits out the default wait.
    QVERIFY2(all < 200, qPrintable(QString::number(all)));
}

void tst_servoctl_bus::set_writes_the_servos_chosen_and_no_other_data()
{
    QTest::addColumn<QStringList>("choice");
    QTest::addColumn<int>("exit_code");
    /// For each servo (slots 0, 2, 5, 6, 9), whether it is written.
    QTest::addColumn<QList<bool>>("written");
    QTest::addColumn<QString>("problem");

    const QList<bool> none{false, false, false, false, false};
    QTest::newRow("--all") << QStringList{"--all"} << 0 << QList<bool>{true, true, true, true, true}
                           << QString();
    QTest::newRow("--ids, two of them")
        << QStringList{"--ids", "258,300"} << 0 << QList<bool>{false, true, false, true, false}
        << QString();
    // Unlike a read, a set with one ID missing does nothing at all: 258 answers and still keeps
    // its values. {port} is replaced by the line's path in the test.
    QTest::newRow("--ids with one not on the line") << QStringList{"--ids",
        "258,999"} << 4 << none << "No servo answered to ID 999 on {port}: nothing was written.";
    // The refusal covers the whole choice, so 258 is not written either, though its own ID is
    // unique.
    QTest::newRow("--ids with an ID two slots share")
        << QStringList{"--ids", "258,7"} << 2 << none
        << "Slots 5 and 9 both answer to ID 7: a write to ID 7 reaches both. Give one of them "
           "another ID, or take it off the line. Nothing was written; give --all to write to "
           "every servo on the line, those that share an ID included.";
}

// Judged by what each virtual servo saved and how often.
void tst_servoctl_bus::set_writes_the_servos_chosen_and_no_other()
{
    QFETCH(QStringList, choice);
    QFETCH(int, exit_code);
    QFETCH(QList<bool>, written);
    QFETCH(QString, problem);

    VirtualLine line({{0, 257}, {2, 258}, {5, 7}, {6, 300}, {9, 7}});
    QVERIFY(line.started);
    line.tell_apart();
    const ServoctlRun run
        = run_servoctl(QStringList{QStringLiteral("set"), line.path(), "p1=99", "td=5"} + choice);
    QVERIFY(run.finished);
    QCOMPARE(run.exit_code, exit_code);
    if (!problem.isEmpty())
        QVERIFY2(
            run.err.contains(QString(problem).replace("{port}", line.path())), qPrintable(run.err));
    // The index is the place in the list above, not the slot: index 3 is ID 300 in slot 6.
    for (int index = 0; index < written.size(); ++index) {
        const ServoModel servo = line.bus.servo(index);
        // One save for each setting, p1 and td. Under --all, slots 5 and 9 both hear what is sent
        // to ID 7, so writing that ID once per slot would push their counts past 2.
        QCOMPARE(servo.save_count(), written.at(index) ? 2 : 0);
        // Tested both ways: a chosen servo must hold the new value and any other must not.
        QCOMPARE(servo.saved_value(P1) == 99, written.at(index));
        QCOMPARE(servo.saved_value(TD) == 5, written.at(index));
    }
    // A row per ID written: the two slots on ID 7 share one, "5,9".
    if (exit_code == 0) {
        const QStringList rows = lines_of(run.out);
        QCOMPARE(
            rows.first().split(' ', Qt::SkipEmptyParts), (QStringList{"id", "slot", "p1", "td"}));
        // A header and one row per ID. Five servos carry four IDs, so --all gives 5 lines, and two
        // IDs give 3.
        QCOMPARE(rows.size(), 1 + (choice.first() == "--all" ? 4 : 2));
        for (const QString &row : rows.mid(1))
            QCOMPARE(row.split(' ', Qt::SkipEmptyParts).mid(2), (QStringList{"99", "5"}));
        // The newlines at both ends make the pattern match one whole row.
        if (choice.first() == "--all")
            QVERIFY2(
                run.out.contains(QRegularExpression("\\n7 +5,9 +99 +5\\n")), qPrintable(run.out));
    } else {
        // A refused set prints no table, only the message on standard error.
        QCOMPARE(run.out, QString());
    }
}

// The tests run under a QCoreApplication, so they need no display. The .moc is included below
// because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(tst_servoctl_bus)
#include "tst_servoctl_bus.moc"
