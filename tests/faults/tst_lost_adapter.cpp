// The adapter pulled out under a running window: at each moment that matters
// the worker ends, the window detaches and stays alive, nothing that was
// queued goes out damaged or out of order, and "Connect" on the replugged
// adapter starts over cleanly.

#include "config/parameter_items.h"
#include "link/bus_frame.h"
#include "link/serial_thread.h"
#include "sim/virtual_bus.h"
#include "support/port_link.h"
#include "support/window_rig.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

constexpr int WAIT_MS = 20000;
constexpr int SERVO_SLOT = 3;
constexpr std::uint16_t APP_ID = 0x0102;
// All but edit_center, which nothing enables, and the range button that
// marks the servo's range.
constexpr int ENABLED_WHEN_READ = 13;

enum class Moment {
    Cycling,
    Settling,
    BetweenWriteAndSave,
};

QList<QByteArray> read_sequence()
{
    QList<QByteArray> reads;
    for (std::uint8_t item : servo_param_prims)
        reads << read_request(APP_ID, item);
    return reads;
}

QByteArray hex(const QList<QByteArray> &frames)
{
    QByteArray text;
    for (const QByteArray &frame : frames)
        text += BusFrame::to_hex(frame) + " | ";
    return text;
}

} // namespace

Q_DECLARE_METATYPE(Moment)

class tst_lost_adapter : public QObject
{
    Q_OBJECT

private slots:
    void window_survives_and_reconnects_data();
    void window_survives_and_reconnects();
};

void tst_lost_adapter::window_survives_and_reconnects_data()
{
    QTest::addColumn<Moment>("moment");
    QTest::newRow("while cycling") << Moment::Cycling;
    QTest::newRow("while settling after a reconnect") << Moment::Settling;
    QTest::newRow("between a write and its save") << Moment::BetweenWriteAndSave;
}

void tst_lost_adapter::window_survives_and_reconnects()
{
    QFETCH(Moment, moment);

    // Holds the bus's thread the moment it has heard the write of P1, so
    // that the adapter vanishes before the save behind it can be heard.
    std::atomic_bool hold_after_write{moment == Moment::BetweenWriteAndSave};
    std::atomic_bool write_heard{false};
    std::atomic_bool unplugging{false};

    VirtualBus bus;
    const int servo = bus.add_servo(SERVO_SLOT, APP_ID);
    bus.set_observer([&](const HeardFrame &frame, const QList<QByteArray> &) {
        if (!hold_after_write
            || BusFrame::byte_at(frame.bytes, BusFrame::OFFSET_PRIM) != BusFrame::PRIM_WRITE
            || frame_item(frame.bytes) != P1)
            return;
        hold_after_write = false;
        write_heard = true;
        const auto give_up = std::chrono::steady_clock::now() + std::chrono::milliseconds(WAIT_MS);
        while (!unplugging && std::chrono::steady_clock::now() < give_up)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Let unplug() reach the bus before it looks at the line again.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    });
    QVERIFY(bus.start());
    PortLink link;
    QVERIFY(link.follow(bus.port_path()));

    WindowRig rig({link.path()});
    QVERIFY(rig.connect_and_read_all());
    QCOMPARE(rig.window().attached_app_id(), APP_ID);
    QCOMPARE(rig.enabled_servo_controls(), ENABLED_WHEN_READ);

    QList<QByteArray> queued = read_sequence();
    switch (moment) {
    case Moment::Cycling:
        bus.unplug();
        break;
    case Moment::Settling:
        rig.press_connect();
        // The new worker has the port open and lets it settle.
        QTRY_COMPARE_WITH_TIMEOUT(open_descriptors(bus.port_path()), 1, WAIT_MS);
        QVERIFY(rig.worker()->is_running());
        bus.unplug();
        break;
    case Moment::BetweenWriteAndSave:
        rig.enter("edit_p1", QStringLiteral("150"));
        queued << write_byte(APP_ID, P1, 150) << save_request(APP_ID) << read_request(APP_ID, P1);
        QTRY_VERIFY_WITH_TIMEOUT(write_heard, WAIT_MS);
        unplugging = true;
        bus.unplug();
        break;
    }

    // The worker ends by itself and the window lets go of the servo.
    SerialThread *lost = rig.worker();
    QTRY_VERIFY_WITH_TIMEOUT(lost->isFinished(), WAIT_MS);
    QVERIFY(!lost->is_running());
    QTRY_COMPARE_WITH_TIMEOUT(rig.window().attached_app_id(), std::uint16_t(0), WAIT_MS);
    QCOMPARE(rig.enabled_servo_controls(), 0);
    QCOMPARE(rig.console().count_starting(QStringLiteral("Lost port %1: ").arg(link.path())), 1);
    QCOMPARE(rig.console().count(QStringLiteral("Can't open port")), 0);
    QCOMPARE(rig.button("button_connect")->text(), QStringLiteral("Connect"));
    QVERIFY2(rig.window().status_text().startsWith(
                 QStringLiteral("Lost the port %1: The adapter was unplugged").arg(link.path())),
        qPrintable(rig.window().status_text()));
    const int beats = rig.heartbeats();
    QTRY_VERIFY_WITH_TIMEOUT(rig.heartbeats() > beats + 3, WAIT_MS);

    // What left before the loss left whole and in order. The save and the
    // read behind the write may or may not have made it; what did is whole.
    const QList<QByteArray> heard = queued_form(bus.heard());
    if (moment == Moment::BetweenWriteAndSave) {
        const int unsent = int(queued.size() - heard.size());
        QVERIFY2(unsent >= 0 && unsent <= 2, hex(heard).constData());
        queued = queued.mid(0, heard.size());
    }
    QVERIFY2(heard == queued, hex(heard).constData());
    const bool saved = heard.contains(save_request(APP_ID));
    QCOMPARE(bus.servo(servo).saved_value(P1), std::uint16_t(saved ? 150 : 120));

    // The adapter comes back under the same name.
    QVERIFY(bus.start());
    QVERIFY(link.follow(bus.port_path()));
    rig.press_connect();
    QTRY_COMPARE_WITH_TIMEOUT(rig.window().attached_app_id(), APP_ID, WAIT_MS);
    QVERIFY(rig.wait_until_all_values_read());
    QCOMPARE(rig.enabled_servo_controls(), ENABLED_WHEN_READ);
    QCOMPARE(queued_form(bus.heard()).mid(heard.size()), read_sequence());
    // The servo reports what it holds now: the new value, saved or not.
    const QString p1
        = moment == Moment::BetweenWriteAndSave ? QStringLiteral("150") : QStringLiteral("120");
    QCOMPARE(rig.field("edit_p1")->text(), p1);
    QCOMPARE(rig.console().count_starting(QStringLiteral("Lost port ")), 1);
    QCOMPARE(rig.console().count(QStringLiteral("Can't open port")), 0);
}

QTEST_MAIN(tst_lost_adapter)
#include "tst_lost_adapter.moc"
