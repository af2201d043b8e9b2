// servo-sim's commands, carried out on a bus with two servos.

#include "config/parameter_items.h"
#include "link/bus_frame.h"
#include "link/echoed_text.h"
#include "sim/virtual_bus.h"
#include "tools/sim_controller.h"

#include <QSerialPort>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Feeds command lines to SimController::run() and checks their two effects: the state of the
// VirtualBus the controller was given, and the replies it emits through said. Replies are there as
// soon as run() returns, so a spy can be read at once, but it has to be attached before the
// command. Power coming back and noise on the line arrive later, and those tests wait with QTRY
// macros. Only the noise test starts the bus; the others look at the servo models directly and
// need no serial port.
constexpr int WAIT_MS = 10000;

/// What the bus's servos look like: "silent bad" flags per servo, in order.
QString states(const VirtualBus &bus)
{
    QStringList servos;
    for (int index = 0; index < bus.servo_count(); ++index) {
        // One copy supplies both flags, so an entry describes a single moment. Entries follow the
        // bus's index order, not slot numbers: with servos in slots 3 and 7, a bad checksum on the
        // first alone gives "on+bad on".
        const ServoModel servo = bus.servo(index);
        servos << QStringLiteral("%1%2")
                      .arg(servo.is_silent() ? QStringLiteral("silent") : QStringLiteral("on"))
                      .arg(servo.has_bad_checksums() ? QStringLiteral("+bad") : QString());
    }
    return servos.join(QLatin1Char(' '));
}

QStringList said_lines(const QSignalSpy &spy)
{
    QStringList lines;
    for (const QList<QVariant> &call : spy)
        lines << call.at(0).toString();
    return lines;
}

} // namespace

// A test with a _data twin runs once per row, and each run builds a new bus and controller, so no
// row sees the servos another row changed.
class tst_sim_controller : public QObject
{
    Q_OBJECT

private slots:
    void commands_change_the_servos_data();
    void commands_change_the_servos();
    void bad_commands_change_nothing_data();
    void bad_commands_change_nothing();
    void errors_show_the_command_cut_short_data();
    void errors_show_the_command_cut_short();
    void set_changes_live_and_saved_value();
    void power_cycle_is_off_for_a_while_then_saved_values();
    void silence_given_while_off_holds_after_power_on();
    void signals_toggle_silence_for_all();
    void noise_reaches_the_line();
    void quit_is_asked_for();
};

void tst_sim_controller::commands_change_the_servos_data()
{
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<QString>("expected");

    QTest::newRow("nothing") << QStringList{} << "on on";
    QTest::newRow("silent one slot") << QStringList{"silent 7"} << "on silent";
    QTest::newRow("silent all by default") << QStringList{"silent"} << "silent silent";
    // Command words are taken in either case, and "all" means the same as giving no slot.
    QTest::newRow("silent all by name") << QStringList{"SILENT all"} << "silent silent";
    // The number is a slot, not an index: resume 3 wakes the first servo, and slot 7 stays silent
    // from the command before.
    QTest::newRow("silent then resume") << QStringList{"silent", "resume 3"} << "on silent";
    QTest::newRow("bad checksums") << QStringList{"badsum 3"} << "on+bad on";
    QTest::newRow("bad then good") << QStringList{"badsum", "goodsum 7"} << "on+bad on";
    QTest::newRow("extra spaces") << QStringList{"  silent   7  "} << "on silent";
    QTest::newRow("empty line") << QStringList{""} << "on on";
}

void tst_sim_controller::commands_change_the_servos()
{
    QFETCH(QStringList, commands);
    QFETCH(QString, expected);

    VirtualBus bus;
    bus.add_servo(3, 600);
    bus.add_servo(7, 601);
    SimController controller(bus);
    for (const QString &command : commands)
        controller.run(command);
    QCOMPARE(states(bus), expected);
}

void tst_sim_controller::bad_commands_change_nothing_data()
{
    QTest::addColumn<QString>("command");

    QTest::newRow("unknown") << "jump";
    QTest::newRow("slot without servo") << "silent 5";
    QTest::newRow("slot out of range") << "silent 32";
    // The part before the extra word is a valid command. Had it been carried out anyway, the
    // states would read "silent on".
    QTest::newRow("trailing word") << "silent 3 now";
    QTest::newRow("set without value") << "set 3 P1";
    QTest::newRow("set unknown item") << "set P9=1";
    QTest::newRow("power time not a number") << "power 3 soon";
    QTest::newRow("noise of nothing") << "noise 0";
    QTest::newRow("status with a slot") << "status 3";
}

void tst_sim_controller::bad_commands_change_nothing()
{
    QFETCH(QString, command);

    VirtualBus bus;
    bus.add_servo(3, 600);
    bus.add_servo(7, 601);
    SimController controller(bus);
    QSignalSpy said(&controller, &SimController::said);
    QVERIFY(said.isValid());
    controller.run(command);
    QCOMPARE(said.size(), 1);
    QVERIFY2(said_lines(said).first().contains(QStringLiteral("type help")),
        qPrintable(said_lines(said).first()));
    QCOMPARE(states(bus), QStringLiteral("on on"));
    // states() does not show parameter values, so the starting value of P1 is checked separately
    // for the rows that try to set something.
    QCOMPARE(int(bus.servo(0).saved_value(P1)), 120);
}

void tst_sim_controller::errors_show_the_command_cut_short_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("shown");

    // Cut in the middle past ECHO_CHARS: 29 characters, "…", the last 30.
    const auto cut = [](const QString &text) {
        // For "set P1=" and a megabyte of y, this keeps "set P1=" with 22 y, then the last 30 y,
        // and reports 1048583 characters.
        return text.left(29) + QStringLiteral("…") + text.right(30)
            + QStringLiteral(" (%1 characters)").arg(text.size());
    };
    // The rows at the limit follow the constant, but the 29 and 30 in cut() are fixed and have to
    // be changed along with it.
    const int most = ECHO_CHARS;
    const QString megabyte(1 << 20, QLatin1Char('y'));
    QTest::newRow("short, whole") << "jump"
                                  << "jump";
    QTest::newRow("spaces around trimmed") << "  jump \t"
                                           << "jump";
    QTest::newRow("longest shown whole")
        << QString(most, QLatin1Char('x')) << QString(most, QLatin1Char('x'));
    QTest::newRow("one more cut") << QString(most + 1, QLatin1Char('x'))
                                  << cut(QString(most + 1, QLatin1Char('x')));
    QTest::newRow("a megabyte of unknown command") << megabyte << cut(megabyte);
    QTest::newRow("a megabyte of bad value") << "set P1=" + megabyte << cut("set P1=" + megabyte);
    // This character takes two QChars, so a cut after 29 would split it, and only the 28 letters
    // before it are kept. It counts as one character in the total: 28 + 1 + 40 = 69.
    const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
    QTest::newRow("not inside a character")
        << QString(28, QLatin1Char('a')) + smile + QString(40, QLatin1Char('b'))
        << QString(28, QLatin1Char('a')) + QStringLiteral("…") + QString(30, QLatin1Char('b'))
            + QStringLiteral(" (69 characters)");
    // The last carriage return is missing from the expected text because trimming comes before
    // escaping; the tab inside the command is kept and escaped.
    QTest::newRow("control characters escaped")
        << QStringLiteral("jump\x1b[2Jnow\tthere\r") << QStringLiteral("jump\\x1b[2Jnow\\tthere");
}

void tst_sim_controller::errors_show_the_command_cut_short()
{
    QFETCH(QString, command);
    QFETCH(QString, shown);

    VirtualBus bus;
    bus.add_servo(3, 600);
    SimController controller(bus);
    QSignalSpy said(&controller, &SimController::said);
    controller.run(command);
    QCOMPARE(said.size(), 1);
    const QString error = said_lines(said).first();
    // The colon pins down where the echo ends; without it, a longer echo that merely begins with
    // the expected text would pass.
    QVERIFY2(error.startsWith(shown + QStringLiteral(": ")), qPrintable(error.left(200)));
    QVERIFY2(error.contains(QStringLiteral("type help")), qPrintable(error.left(200)));
}

void tst_sim_controller::set_changes_live_and_saved_value()
{
    VirtualBus bus;
    bus.add_servo(3, 600);
    bus.add_servo(7, 601);
    SimController controller(bus);
    QSignalSpy said(&controller, &SimController::said);
    controller.run(QStringLiteral("set 7 right_point_offset=-5"));
    // Values are held as 16 bits, so -5 is stored as 65531 (0xFFFB). The item name was given in
    // lower case and is still found.
    QCOMPARE(int(bus.servo(1).live_value(RIGHT_POINT_OFFSET)), 0xFFFF & -5);
    QCOMPARE(int(bus.servo(1).saved_value(RIGHT_POINT_OFFSET)), 0xFFFF & -5);
    QCOMPARE(int(bus.servo(0).live_value(RIGHT_POINT_OFFSET)), 200);
    // The reply shows the value as a response would carry it.
    QCOMPARE(said.size(), 1);
    QVERIFY2(said_lines(said).first().contains(QStringLiteral("RIGHT_POINT_OFFSET=-5")),
        qPrintable(said_lines(said).first()));

    controller.run(QStringLiteral("status"));
    // One reply to set, plus one status line for each of the two servos.
    QCOMPARE(said.size(), 3);
    QVERIFY(said_lines(said).at(1).startsWith(QStringLiteral("slot 3 app 600: answering;")));
    QVERIFY(said_lines(said).at(2).startsWith(QStringLiteral("slot 7 app 601: answering;")));
}

void tst_sim_controller::power_cycle_is_off_for_a_while_then_saved_values()
{
    VirtualBus bus;
    bus.add_servo(3, 600);
    SimController controller(bus);
    // A write that was never saved.
    QByteArray write = write_byte(600, P1, 99);
    BusFrame::address(write, 3);
    // The frame goes straight to the model, without the line. with_servo() is used because the
    // change has to reach the bus's own servo, not a copy.
    bus.with_servo(0, [&write](ServoModel &servo) { servo.hear(write); });
    // Proves that the write took effect; otherwise the 120 at the end could simply be the value
    // that never changed.
    QCOMPARE(int(bus.servo(0).live_value(P1)), 99);

    controller.run(QStringLiteral("power 3 300"));
    QVERIFY(bus.servo(0).is_silent());
    // Switching off leaves the live value alone. The saved one replaces it when power returns, so
    // 99 is still seen here and 120 after the wait.
    QCOMPARE(int(bus.servo(0).live_value(P1)), 99);
    QTRY_VERIFY_WITH_TIMEOUT(!bus.servo(0).is_silent(), WAIT_MS);
    QCOMPARE(int(bus.servo(0).live_value(P1)), 120);
}

void tst_sim_controller::silence_given_while_off_holds_after_power_on()
{
    VirtualBus bus;
    bus.add_servo(3, 600);
    SimController controller(bus);
    QSignalSpy said(&controller, &SimController::said);
    controller.run(QStringLiteral("power 3 300"));
    controller.run(QStringLiteral("power 3 300"));
    QVERIFY(said_lines(said).last().contains(QStringLiteral("already off")));
    controller.run(QStringLiteral("silent 3"));
    // Waits for the announcement rather than for is_silent(), which is true both while the servo
    // is off and afterwards, and so cannot show that power came back.
    QTRY_VERIFY_WITH_TIMEOUT(
        said_lines(said).last().contains(QStringLiteral("on, with its saved values")), WAIT_MS);
    QVERIFY(bus.servo(0).is_silent());
}

void tst_sim_controller::signals_toggle_silence_for_all()
{
    VirtualBus bus;
    bus.add_servo(3, 600);
    bus.add_servo(7, 601);
    SimController controller(bus);
    // Starts from a mixed state to show that the toggle does not flip each servo by itself, which
    // would give "on silent". With any servo still answering, all fall silent; once all are
    // silent, all resume.
    controller.run(QStringLiteral("silent 3"));
    controller.toggle_silence();
    QCOMPARE(states(bus), QStringLiteral("silent silent"));
    controller.toggle_silence();
    QCOMPARE(states(bus), QStringLiteral("on on"));
}

void tst_sim_controller::noise_reaches_the_line()
{
    VirtualBus bus;
    QVERIFY(bus.start());
    // Opened before the noise is sent: QSerialPort puts the terminal into raw mode, without which
    // arbitrary bytes could be altered or held back until a line end.
    QSerialPort slave(bus.port_path());
    QVERIFY2(slave.open(QIODevice::ReadOnly), qPrintable(slave.errorString()));
    SimController controller(bus);
    controller.run(QStringLiteral("noise 25"));

    QByteArray got;
    // The bytes may come in several pieces, so each retry appends what has arrived. The exact
    // comparison afterwards catches surplus bytes that the >= lets through.
    QTRY_VERIFY_WITH_TIMEOUT((got += slave.readAll()).size() >= 25, WAIT_MS);
    QCOMPARE(got.size(), 25);
}

void tst_sim_controller::quit_is_asked_for()
{
    VirtualBus bus;
    SimController controller(bus);
    // The controller only asks to quit, and leaves the ending to whoever listens. The command
    // needs neither a servo nor a started bus.
    QSignalSpy quit(&controller, &SimController::quit_requested);
    QVERIFY(quit.isValid());
    controller.run(QStringLiteral("quit"));
    QCOMPARE(quit.size(), 1);
}

QTEST_GUILESS_MAIN(tst_sim_controller)
#include "tst_sim_controller.moc"
