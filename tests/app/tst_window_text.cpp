// The window's sentences made from the link's faults and the session's
// reports: whole sentences, what to do in the window's terms ("press
// Connect"), the system's own words on standard output only, and lists and
// outcomes turned into sentences a translator can turn.

#include "app/window_text.h"
#include "config/parameter_items.h"
#include "support/port_failures.h"

#include <QtTest>

namespace {

// Feeds faults, load reports and request frames, built by hand in the rows, to WindowText and
// compares the sentences that come back. No window, port or servo is opened, so the values in a
// row decide its outcome. Qt Test runs a slot ending in _data first and then its partner once for
// each row, and QFETCH finds a column by name and type, so the two slots of a pair have to change
// together. The helper below shortens the write reports that the load rows are made of.
ServoSession::WriteReport write(
    std::uint8_t item, int written, ServoSession::Outcome outcome, int held = 0)
{
    return {item, written, outcome, held};
}

} // namespace

class tst_window_text : public QObject
{
    Q_OBJECT

private slots:
    void words_each_port_fault_data();
    void words_each_port_fault();
    void says_what_to_do_in_the_window_data();
    void says_what_to_do_in_the_window();
    void standard_output_gets_the_systems_words();
    void a_load_ends_in_a_sentence_per_outcome_data();
    void a_load_ends_in_a_sentence_per_outcome();
    void lists_are_joined_in_words_data();
    void lists_are_joined_in_words();
    void names_a_request_that_never_left_data();
    void names_a_request_that_never_left();
};

void tst_window_text::words_each_port_fault_data()
{
    // The partner slot fetches failure, phrases and absent, so these three columns must come from
    // this call; nothing else here adds them.
    add_port_failure_rows();
}

void tst_window_text::words_each_port_fault()
{
    QFETCH(OpenFailure, failure);
    QFETCH(QStringList, phrases);
    QFETCH(QStringList, absent);

    const QString line = WindowText::open_failure(failure);
    // An empty result means the sentence passed. Otherwise the text returned says what was wrong
    // and becomes the failure message.
    const QString mistake = port_failure_mistake(line, phrases, absent);
    QVERIFY2(mistake.isEmpty(), qPrintable(mistake));
    // Advice to run a command is of no use to someone in front of a window, so no row's sentence
    // may contain it.
    QVERIFY2(!line.contains(QLatin1String("run the command")), qPrintable(line));
}

void tst_window_text::says_what_to_do_in_the_window_data()
{
    QTest::addColumn<OpenFailure>("failure");
    QTest::addColumn<QString>("advice");

    // A lock with a known holder, process 4242, for the "in use" row. The row compares the end of
    // the sentence, so the process number may stand anywhere before the advice.
    DeviceCheck held;
    held.locked = true;
    held.lock_pid = 4242;
    QTest::newRow("no port chosen") << open_failure(PortFault::NoPortChosen, QString())
                                    << QStringLiteral("Plug in the adapter, then press Connect.");
    QTest::newRow("in use") << open_failure(PortFault::InUse, QStringLiteral("ttyUSB0"), held)
                            << QStringLiteral("Close it and press Connect again.");
    QTest::newRow("no such port")
        << open_failure(PortFault::NoSuchPort, QStringLiteral("ttyUSB0"))
        << QStringLiteral("Check that the adapter is plugged in and choose its port.");
    // The fault and the kind found at the path travel together: here a regular file where a port
    // was expected.
    DeviceCheck file;
    file.kind = FileKind::RegularFile;
    QTest::newRow("not a serial port") << open_failure(PortFault::NotSerialPort,
        QStringLiteral("/tmp/x"), file) << QStringLiteral("Choose the adapter's port.");
}

void tst_window_text::says_what_to_do_in_the_window()
{
    QFETCH(OpenFailure, failure);
    QFETCH(QString, advice);

    const QString line = WindowText::open_failure(failure);
    // Just the ending is compared: the account of the fault may be reworded, but the advice has to
    // come last.
    QVERIFY2(line.endsWith(advice), qPrintable(line));
}

// The status line says what happened and what to do; the system's own words
// go to standard output, after the same sentence.
void tst_window_text::standard_output_gets_the_systems_words()
{
    // The empty third argument stands for a default device check, so that the system's text can be
    // given as the fourth.
    const OpenFailure failed = open_failure(
        PortFault::NoSuchPort, QStringLiteral("ttyUSB0"), {}, QStringLiteral("No such file"));
    // Two entries are expected, and the second gains a full stop that the system's text did not
    // have.
    QCOMPARE(WindowText::failure_lines(failed),
        QStringList(
            {WindowText::open_failure(failed), QStringLiteral("The system says: No such file.")}));
    // Without a system text the second entry is left out altogether; an empty "The system says:"
    // would fail here.
    QCOMPARE(WindowText::failure_lines(open_failure(PortFault::NoSuchPort, QStringLiteral("x"))),
        QStringList{
            WindowText::open_failure(open_failure(PortFault::NoSuchPort, QStringLiteral("x")))});

    PortLoss lost{QStringLiteral("/dev/ttyUSB0"), QStringLiteral("/dev/ttyUSB0"),
        QSerialPort::ResourceError, QStringLiteral("Input/output error")};
    // A lost port differs from a failed opening: there is one entry, with the system's words run
    // on at its end.
    QCOMPARE(WindowText::failure_lines(lost),
        QStringList{QStringLiteral("Lost port /dev/ttyUSB0: The adapter was unplugged or its "
                                   "driver stopped. Plug it back in and press Connect. The system "
                                   "says: Input/output error.")});
    lost.system_text.clear();
    QCOMPARE(WindowText::failure_lines(lost),
        QStringList{QStringLiteral("Lost port /dev/ttyUSB0: The adapter was unplugged or its "
                                   "driver stopped. Plug it back in and press Connect.")});
}

void tst_window_text::a_load_ends_in_a_sentence_per_outcome_data()
{
    using Outcome = ServoSession::Outcome;
    QTest::addColumn<ServoSession::LoadReport>("load");
    QTest::addColumn<QString>("said");

    const QString file = QStringLiteral("arm.json");
    // The fields are the file, the number of settings to write, the reports so far, the setting
    // sent but still unanswered, and the settings not yet sent.
    QTest::newRow("all confirmed") << ServoSession::LoadReport{file, 2,
        {write(P1, 150, Outcome::Confirmed, 150), write(TD, 20, Outcome::Confirmed, 20)},
        std::nullopt, {}} << QStringLiteral("Loaded arm.json: 2 of 2 written, all confirmed.");
    // A value that the servo holds differently still counts as written, so the count stays 2 of 2,
    // but "all confirmed" gives way to the mismatch.
    QTest::newRow("one held otherwise")
        << ServoSession::LoadReport{file, 2,
               {write(P1, 150, Outcome::Confirmed, 150),
                   write(POT_GAP, 5, Outcome::HeldOtherwise, 4)},
               std::nullopt, {}}
        << QStringLiteral(
               "Loaded arm.json: 2 of 2 written, but the servo holds gap = 4 instead of 5.");
    // The six settings add up from three reports, TD still unanswered and two not yet sent. P1 and
    // P2 share one sentence because their outcome is the same.
    QTest::newRow("stopped with every outcome")
        << ServoSession::LoadReport{file, 6,
               {write(P1, 150, Outcome::Confirmed, 150), write(P2, 70, Outcome::Confirmed, 70),
                   write(D1, 9, Outcome::HeldOtherwise, 8)},
               std::make_pair(TD, 20), {{POT_GAP, 5}, {RANGE, RANGE_90}}}
        << QStringLiteral("Loading arm.json stopped. Written and confirmed: P1 and P2. Written, "
                          "but the servo holds D1 = 8 instead of 9. Sent, not confirmed: TD. "
                          "Not written: gap and range.");
    // A report with the outcome NotConfirmed lands in the same sentence as an unanswered setting
    // would. Groups without members, here the confirmed ones, leave no sentence behind.
    QTest::newRow("stopped before anything was confirmed")
        << ServoSession::LoadReport{file, 3, {write(P1, 150, Outcome::NotConfirmed)}, std::nullopt,
               {{P2, 70}, {D1, 9}}}
        << QStringLiteral("Loading arm.json stopped. Sent, not confirmed: P1. Not written: P2 "
                          "and D1.");
}

void tst_window_text::a_load_ends_in_a_sentence_per_outcome()
{
    QFETCH(ServoSession::LoadReport, load);
    QFETCH(QString, said);

    QCOMPARE(WindowText::load_finished(load), said);
}

void tst_window_text::lists_are_joined_in_words_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("listed");

    // An empty list gives an empty string, with no stray "and".
    QTest::newRow("none") << QStringList() << QString();
    QTest::newRow("one") << QStringList{"P1"} << "P1";
    QTest::newRow("two") << QStringList{"P1", "P2"} << "P1 and P2";
    // Commas separate the names up to the last pair, which takes "and" with no comma before it.
    QTest::newRow("four") << QStringList{"P1", "P2", "D1", "TD"} << "P1, P2, D1 and TD";
}

void tst_window_text::lists_are_joined_in_words()
{
    QFETCH(QStringList, names);
    QFETCH(QString, listed);

    QCOMPARE(WindowText::listed(names), listed);
}

void tst_window_text::names_a_request_that_never_left_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<QString>("said");

    // The sentence is made from the frame's bytes alone: not_sent gets no other hint of the servo
    // ID or the setting.
    QTest::newRow("read") << read_request(258, P1)
                          << "Not sent, the link stopped: read of P1 from servo ID 258.";
    QTest::newRow("save") << save_request(258)
                          << "Not sent, the link stopped: save of servo ID 258.";
    // A move is a write of TRESK_CMD, yet it must be worded as a move, with its value turned into
    // the end of travel.
    QTest::newRow("move") << write_request(258, TRESK_CMD, 0, TRESK_RIGHT)
                          << "Not sent, the link stopped: move of servo ID 258 to its right end.";
    // The offset has to come back signed: as a 16-bit word -200 is 0xFF38, which read without its
    // sign would be 65336.
    QTest::newRow("write") << write_value(258, LEFT_POINT_OFFSET, -200)
                           << "Not sent, the link stopped: write of left end offset = -200 to "
                              "servo ID 258.";
}

void tst_window_text::names_a_request_that_never_left()
{
    QFETCH(QByteArray, frame);
    QFETCH(QString, said);

    QCOMPARE(WindowText::not_sent(frame), said);
}

// A core application is enough for text, so this test runs without a display.
QTEST_GUILESS_MAIN(tst_window_text)
#include "tst_window_text.moc"
