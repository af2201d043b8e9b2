// servoctl's sentences made from the link's faults and the session's
// reports: what to do said for a command line, never the window's "press
// Connect"; the exit code a port's fault gives, by its kind; and a set told
// in its own words, not as a load.

#include "cli/exit_code.h"
#include "cli/servoctl_text.h"
#include "config/parameter_items.h"
#include "support/port_failures.h"

#include <QtTest>

// Needed for a test column of this type. It has to stand at global scope, outside the unnamed
// namespace below.
Q_DECLARE_METATYPE(PortFault)

namespace {

// The braces fill the report in the order of its members, so a change of that order has to be
// followed here. The value held comes last and is 0 when left out.
ServoSession::WriteReport write(
    std::uint8_t item, int written, ServoSession::Outcome outcome, int held = 0)
{
    return {item, written, outcome, held};
}

} // namespace

// Calls the wording functions directly, with faults and reports built by hand, so no servo, port
// or process is involved. ServoctlText::open_failure words a fault, while the plain open_failure
// only builds one.
class tst_servoctl_text : public QObject
{
    Q_OBJECT

private slots:
    void words_each_port_fault_data();
    void words_each_port_fault();
    void says_what_to_do_on_a_command_line_data();
    void says_what_to_do_on_a_command_line();
    void port_faults_exit_by_their_kind_data();
    void port_faults_exit_by_their_kind();
    void a_set_is_told_as_a_set_data();
    void a_set_is_told_as_a_set();
};

void tst_servoctl_text::words_each_port_fault_data()
{
    // The rows come from the shared support code and have to provide the columns failure, phrases
    // and absent, which the test fetches by name.
    add_port_failure_rows();
}

void tst_servoctl_text::words_each_port_fault()
{
    QFETCH(OpenFailure, failure);
    QFETCH(QStringList, phrases);
    QFETCH(QStringList, absent);

    const QString line = ServoctlText::open_failure(failure);
    // An empty text means that the line passed; otherwise it describes the mistake and becomes the
    // failure message.
    const QString mistake = port_failure_mistake(line, phrases, absent);
    QVERIFY2(mistake.isEmpty(), qPrintable(mistake));
    // The comparison heeds case: "Connect", the button, is refused, while "connected" in a
    // sentence would pass.
    QVERIFY2(!line.contains(QLatin1String("Connect")), qPrintable(line));
    QVERIFY2(!line.contains(QLatin1String("choose")), qPrintable(line));
}

void tst_servoctl_text::says_what_to_do_on_a_command_line_data()
{
    QTest::addColumn<OpenFailure>("failure");
    QTest::addColumn<QString>("advice");

    // A port locked by another process: both the name and the number 4242 have to turn up in the
    // advice of the "in use" row.
    DeviceCheck held;
    held.locked = true;
    held.lock_pid = 4242;
    held.lock_holder = QStringLiteral("servo-config");
    // No port was given, so the name is empty and the advice has to do without one.
    QTest::newRow("no port given") << open_failure(PortFault::NoPortChosen, QString())
                                   << QStringLiteral("servoctl ports lists the serial ports.");
    QTest::newRow("in use") << open_failure(PortFault::InUse, QStringLiteral("ttyUSB0"), held)
                            << QStringLiteral("ttyUSB0 is in use by servo-config (process 4242). "
                                              "Close it and run the command again.");
    QTest::newRow("no such port")
        << open_failure(PortFault::NoSuchPort, QStringLiteral("ttyUSB0"))
        << QStringLiteral("Check that the adapter is plugged in; servoctl ports lists the serial "
                          "ports.");
}

void tst_servoctl_text::says_what_to_do_on_a_command_line()
{
    QFETCH(OpenFailure, failure);
    QFETCH(QString, advice);

    const QString line = ServoctlText::open_failure(failure);
    // Only the end is compared, so what went wrong may stand before the advice in any wording.
    QVERIFY2(line.endsWith(advice), qPrintable(line));
}

// Whatever became of the port, it is the port given that has to be seen to
// before the command can run again: 3, as scripts have always been told.
void tst_servoctl_text::port_faults_exit_by_their_kind_data()
{
    QTest::addColumn<PortFault>("fault");

    QTest::newRow("no port given") << PortFault::NoPortChosen;
    QTest::newRow("no such port") << PortFault::NoSuchPort;
    QTest::newRow("permission denied") << PortFault::PermissionDenied;
    QTest::newRow("in use") << PortFault::InUse;
    QTest::newRow("not a serial port") << PortFault::NotSerialPort;
    // A fault of no known kind still has to give the port's exit code.
    QTest::newRow("refused otherwise") << PortFault::Unknown;
}

void tst_servoctl_text::port_faults_exit_by_their_kind()
{
    QFETCH(PortFault, fault);

    // Compared with the bare number and not with the enum's name, so that renumbering the enum
    // fails here before it breaks scripts.
    QCOMPARE(int(port_exit_code(open_failure(fault, QStringLiteral("ttyUSB0")))), 3);
    // A port lost after it was opened gives the same code. This does not depend on the row and is
    // simply repeated with each.
    QCOMPARE(int(port_exit_code(PortLoss())), 3);
}

// A report holds the number of settings wanted, the writes that were finished, the one sent
// without an answer if there is one, and those never sent. The rows run from full success to a set
// broken off midway.
void tst_servoctl_text::a_set_is_told_as_a_set_data()
{
    using Outcome = ServoSession::Outcome;
    QTest::addColumn<ServoSession::LoadReport>("set");
    QTest::addColumn<QString>("said");

    // One setting has its own sentence, without the plural and without "each".
    QTest::newRow("one confirmed") << ServoSession::LoadReport{QString(), 1,
        {write(P1, 150, Outcome::Confirmed, 150)}, std::nullopt,
        {}} << QStringLiteral("Set 1 setting, saved and confirmed by its read-back.");
    QTest::newRow("two confirmed") << ServoSession::LoadReport{QString(), 2,
        {write(P1, 150, Outcome::Confirmed, 150), write(TD, 20, Outcome::Confirmed, 20)},
        std::nullopt,
        {}} << QStringLiteral("Set 2 settings, each saved and confirmed by its read-back.");
    // All was written and saved, so only the setting that differs is named; TD, confirmed, is not
    // mentioned.
    QTest::newRow("held otherwise")
        << ServoSession::LoadReport{QString(), 2,
               {write(P1, 150, Outcome::HeldOtherwise, 149), write(TD, 20, Outcome::Confirmed, 20)},
               std::nullopt, {}}
        << QStringLiteral(
               "Every setting was written and saved, but the servo holds P1 = 149 instead of 150.");
    // The three settings are split one each: P1 confirmed, TD under way, POT_GAP not sent. The
    // last appears as "gap", the name the user types, and not as the constant.
    QTest::newRow("stopped")
        << ServoSession::LoadReport{QString(), 3, {write(P1, 150, Outcome::Confirmed, 150)},
               std::make_pair(TD, 20), {{POT_GAP, 5}}}
        << QStringLiteral("The settings were not all set. Written and confirmed: P1. Sent, not "
                          "confirmed: TD. Not written: gap.");
}

void tst_servoctl_text::a_set_is_told_as_a_set()
{
    QFETCH(ServoSession::LoadReport, set);
    QFETCH(QString, said);

    // The same kind of report serves loads as well; the second argument selects the wording of a
    // set.
    const QString told = ServoctlText::written(set, ServoctlText::Writes::Set);
    QCOMPARE(told, said);
    // Without its first letter the word is caught in both cases, "Load" and "load", and inside
    // "loaded".
    QVERIFY2(!told.contains(QLatin1String("oad")), qPrintable(told));
}

// Only text is made here, so an application without a GUI is enough.
QTEST_GUILESS_MAIN(tst_servoctl_text)
#include "tst_servoctl_text.moc"
