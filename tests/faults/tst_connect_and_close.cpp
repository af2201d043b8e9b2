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

QTEST_MAIN(tst_connect_and_close)
#include "tst_connect_and_close.moc"
