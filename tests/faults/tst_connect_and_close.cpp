// Impatient hands: "Connect" pressed over and over, and the window closed
// while the line is still settling. At no moment do two workers hold the
// port, nothing hangs, and the last connection works.

#include "config/parameter_items.h"
#include "link/serial_thread.h"
#include "sim/virtual_bus.h"
#include "support/port_link.h"
#include "support/window_rig.h"

#include <QSerialPort>
#include <QtTest>

namespace {

constexpr int WAIT_MS = 20000;
constexpr std::uint16_t APP_ID = 0x0102;
constexpr int PRESSES = 20;

} // namespace

class tst_connect_and_close : public QObject
{
    Q_OBJECT

private slots:
    void connect_pressed_twenty_times();
    void close_while_settling();
    void closing_right_after_a_return_still_saves_data();
    void closing_right_after_a_return_still_saves();
};

void tst_connect_and_close::connect_pressed_twenty_times()
{
    VirtualBus bus;
    bus.add_servo(3, APP_ID);
    QVERIFY(bus.start());
    const QString port = bus.port_path();
    WindowRig rig({port});

    for (int press = 0; press < PRESSES; ++press) {
        rig.press_connect();
        // The worker before has closed the port before its successor started.
        QVERIFY(open_descriptors(port) <= 1);
    }

    QTRY_COMPARE_WITH_TIMEOUT(rig.window().attached_app_id(), APP_ID, WAIT_MS);
    QVERIFY(rig.wait_until_all_values_read());
    QCOMPARE(open_descriptors(port), 1);
    QCOMPARE(rig.console().count(QStringLiteral("get servoes")), PRESSES);
    QCOMPARE(rig.console().count(QStringLiteral("Opening %1 at 460800 baud").arg(port)), PRESSES);
    QCOMPARE(rig.console().count(QStringLiteral("Can't open port")), 0);
    QCOMPARE(rig.console().count_starting(QStringLiteral("Lost port")), 0);

    // Only the last worker ever reached the line, and it read the servo once.
    QList<QByteArray> reads;
    for (std::uint8_t item : servo_param_prims)
        reads << read_request(APP_ID, item);
    QCOMPARE(queued_form(bus.heard()), reads);
    const int beats = rig.heartbeats();
    QTRY_VERIFY_WITH_TIMEOUT(rig.heartbeats() > beats + 3, WAIT_MS);
}

void tst_connect_and_close::close_while_settling()
{
    VirtualBus bus;
    bus.add_servo(3, APP_ID);
    QVERIFY(bus.start());
    const QString port = bus.port_path();
    WindowRig rig({port});

    rig.press_connect();
    QTRY_COMPARE_WITH_TIMEOUT(open_descriptors(port), 1, WAIT_MS);
    QVERIFY(rig.worker()->is_running());
    rig.close_window();

    QVERIFY(!rig.window().isVisible());
    QVERIFY(rig.worker()->isFinished());
    QCOMPARE(open_descriptors(port), 0);
    QCOMPARE(rig.console().lines(),
        QStringList({QStringLiteral("get servoes"),
            QStringLiteral("Opening %1 at 460800 baud").arg(port), QStringLiteral("Thank you")}));
    QVERIFY(bus.heard().isEmpty());

    // The port is free for the next program.
    QSerialPort again(port);
    QVERIFY2(again.open(QIODevice::ReadWrite), qPrintable(again.errorString()));
}

void tst_connect_and_close::closing_right_after_a_return_still_saves_data()
{
    QTest::addColumn<int>("delay_ms");
    QTest::newRow("at once") << 0;
    QTest::newRow("3 ms later") << 3;
    QTest::newRow("6 ms later") << 6;
    QTest::newRow("10 ms later") << 10;
}

// The window closed within a cycle of a Return: the write may or may not
// have left, but a write that left is never left unsaved.
void tst_connect_and_close::closing_right_after_a_return_still_saves()
{
    QFETCH(int, delay_ms);
    VirtualBus bus;
    bus.add_servo(3, APP_ID);
    QVERIFY(bus.start());
    WindowRig rig({bus.port_path()});
    QVERIFY(rig.connect_and_read_all());
    const int saves_before = bus.servo(0).save_count();

    rig.enter(QStringLiteral("edit_p1"), QStringLiteral("150"));
    QThread::msleep(static_cast<unsigned long>(delay_ms));
    rig.close_window();

    // Either the write left, and the bus hears it, or the console says it
    // was not sent.
    const QByteArray write = write_value(APP_ID, P1, 150);
    const QString not_sent = QStringLiteral("Not sent, the link stopped: write of P1 = 150");
    QTRY_VERIFY_WITH_TIMEOUT(
        queued_form(bus.heard()).contains(write) || rig.console().count_starting(not_sent) == 1,
        WAIT_MS);
    if (rig.console().count_starting(not_sent) == 1) {
        QVERIFY(!queued_form(bus.heard()).contains(write));
        QCOMPARE(bus.servo(0).save_count(), saves_before);
        return;
    }
    // A write that left is saved.
    QTRY_COMPARE_WITH_TIMEOUT(bus.servo(0).saved_value(P1), std::uint16_t(150), WAIT_MS);
    QCOMPARE(bus.servo(0).save_count(), saves_before + 1);
}

QTEST_MAIN(tst_connect_and_close)
#include "tst_connect_and_close.moc"
