// A line that never falls silent: noise at the full line rate for seconds,
// as a motor beside the adapter makes it. Requests still leave, whole and in
// order; reconnecting and closing still end the worker; the worker's input
// stays bounded; the window's thread never stalls.

#include "config/parameter_items.h"
#include "link/bus_frame.h"
#include "link/serial_thread.h"
#include "sim/noise_source.h"
#include "sim/virtual_bus.h"
#include "support/port_link.h"
#include "support/window_rig.h"

#include <QtTest>

namespace {

constexpr int WAIT_MS = 20000;
constexpr std::uint16_t APP_ID = 0x0102;
constexpr int NOISY_SECONDS = 3;
constexpr int REQUESTS = 20;
// A cycle reads for a bounded time, so at the line rate its input stays at a
// few kilobytes; this allows for a machine that is very late to wake up.
constexpr int INPUT_BOUND = 64 * 1024;

} // namespace

class tst_noisy_line : public QObject
{
    Q_OBJECT

private slots:
    void requests_leave_and_window_closes_under_noise();
};

void tst_noisy_line::requests_leave_and_window_closes_under_noise()
{
    VirtualBus bus;
    bus.add_servo(3, APP_ID);
    QVERIFY(bus.start());
    WindowRig rig({bus.port_path()});
    QVERIFY(rig.connect_and_read_all());

    NoiseSource noise(bus);
    noise.start();
    QTRY_VERIFY_WITH_TIMEOUT(noise.bytes_sent() > NoiseSource::FULL_LINE_RATE / 2, WAIT_MS);

    // Requests queued into the noise: distinct writes, to be heard as queued.
    SerialThread *worker = rig.worker();
    QList<QByteArray> queued;
    for (int i = 0; i < REQUESTS; ++i) {
        queued << write_byte(APP_ID, P2, std::uint64_t(100 + i));
        worker->queue_write(queued.last());
    }
    const auto writes_heard = [&bus] {
        QList<QByteArray> writes;
        for (const QByteArray &request : queued_form(bus.heard()))
            if (BusFrame::byte_at(request, BusFrame::OFFSET_PRIM) == BusFrame::PRIM_WRITE
                && frame_item(request) == P2)
                writes << request;
        return writes;
    };
    QTRY_COMPARE_WITH_TIMEOUT(writes_heard().size(), REQUESTS, WAIT_MS);
    QCOMPARE(writes_heard(), queued);
    QTRY_VERIFY_WITH_TIMEOUT(
        noise.bytes_sent() > NOISY_SECONDS * NoiseSource::FULL_LINE_RATE, NOISY_SECONDS * WAIT_MS);
    QVERIFY(worker->queued_frames().size() <= 1);
    QVERIFY2(worker->input_high_water() <= INPUT_BOUND,
        QByteArray::number(worker->input_high_water()).constData());
    QVERIFY(worker->input_high_water() > 0);
    const int beats = rig.heartbeats();
    QTRY_VERIFY_WITH_TIMEOUT(rig.heartbeats() > beats + 3, WAIT_MS);

    // "Connect" stops the worker in the middle of the noise; its successor
    // takes over the line.
    rig.press_connect();
    QCOMPARE(rig.console().count(QStringLiteral("get servoes")), 2);
    QVERIFY(rig.worker()->is_running());
    const auto heard_before = bus.heard().size();
    QTRY_VERIFY_WITH_TIMEOUT(bus.heard().size() > heard_before + 10, WAIT_MS);

    // Closing the window ends the worker and frees the port, noise or not.
    rig.close_window();
    QVERIFY(rig.worker()->isFinished());
    QCOMPARE(open_descriptors(bus.port_path()), 0);
    QCOMPARE(rig.console().count(QStringLiteral("Thank you")), 1);
    QCOMPARE(rig.console().count(QStringLiteral("Can't open port")), 0);
    QCOMPARE(rig.console().count_starting(QStringLiteral("Lost port")), 0);
    noise.stop();

    for (const HeardFrame &frame : bus.heard())
        QVERIFY2(BusFrame::is_sound(frame.bytes), BusFrame::to_hex(frame.bytes).constData());
}

QTEST_MAIN(tst_noisy_line)
#include "tst_noisy_line.moc"
