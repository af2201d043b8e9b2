// The link worker on a real line: a pseudo-terminal with the virtual servo on
// its master end.

#include "link/bus_frame.h"
#include "link/serial_thread.h"
#include "sim/virtual_bus.h"
#include "support/bus_pace.h"
#include "support/console_capture.h"
#include "support/worker_signals.h"

#include <QSerialPort>
#include <QSignalSpy>
#include <QtTest>

#include <atomic>
#include <memory>
#include <thread>

namespace {

// Upper limit for each single wait, not for a whole test. The waits return as soon as their
// condition holds, so only a failing one uses it up.
constexpr int SETTLE_AND_CYCLES_MS = 10000;
constexpr std::uint16_t APP_ID = 0x0102;
// Fresh starts allowed for a run that the virtual servo did not keep pace with.
constexpr int ATTEMPTS = 10;

// Keeps order and repeats, so entry i is the slot that frame i polled and the list can be compared
// directly with an expected order.
QList<int> polled_slots(const QList<HeardFrame> &frames)
{
    QList<int> polled;
    for (const HeardFrame &frame : frames)
        polled << BusFrame::phyid_index(BusFrame::byte_at(frame.bytes, BusFrame::OFFSET_PHYID));
    return polled;
}

} // namespace

// The tests share nothing but the console capture; each builds its own bus and worker. The bus is
// declared first, so it is destroyed last and outlives the worker that uses its line.
class tst_serial_line : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void polls_every_slot_with_valid_frames();
    void sends_queued_requests_in_order_one_per_cycle();
    void passes_reply_behind_echo();
    void silent_servo_raises_one_timeout();
    void stop_closes_the_port();
    void unopenable_port_reports_and_finishes();
    void keeps_sending_and_stops_under_endless_noise();
    void lost_port_ends_worker_and_reconnect_works();

private:
    std::unique_ptr<ConsoleCapture> console;
};

void tst_serial_line::init()
{
    // Qt Test calls this before each test function, so none sees lines caught during an earlier
    // one.
    console = std::make_unique<ConsoleCapture>();
}

void tst_serial_line::cleanup()
{
    // Runs after a failed test too, so a capture never reaches into the next one.
    console.reset();
}

void tst_serial_line::polls_every_slot_with_valid_frames()
{
    // Slots 0, 1, 2, 3 in turn; once slot 3 has answered it gets every
    // second frame and the silent slots take their turns in between.
    const QList<int> expected{0, 1, 2, 3, 3, 4, 3, 5, 3, 6, 3, 7};
    QList<HeardFrame> heard;
    // A frame the bus took up late changes the order (its echo claims a
    // slot), so the order is judged on a run where it kept pace.
    for (int attempt = 0; attempt < ATTEMPTS; ++attempt) {
        console->clear();
        VirtualBus bus;
        bus.add_servo(3, APP_ID);
        QVERIFY(bus.start());

        SerialThread worker(nullptr, bus.port_path());
        worker.start();
        // Waits for 13 frames though 12 are compared: whether a frame was late is judged by the
        // gap to the one after it, so the twelfth needs a successor.
        QTRY_VERIFY_WITH_TIMEOUT(bus.heard().size() > expected.size(), SETTLE_AND_CYCLES_MS);
        worker.stop();
        // Taken after the stop and kept outside the loop, because the checks below run when this
        // attempt's bus is gone.
        heard = bus.heard();
        QCOMPARE(console->lines().value(0),
            QStringLiteral("Opening %1 at 460800 baud").arg(bus.port_path()));
        if (bus_pace::late_frames(heard.mid(0, expected.size() + 1)) == 0)
            break;
    }

    // Validity does not depend on pace, so all frames of the last attempt are checked, including
    // those beyond the twelve whose order matters.
    for (const HeardFrame &frame : heard) {
        QVERIFY2(BusFrame::is_valid(frame.bytes), BusFrame::to_hex(frame.bytes).constData());
        QCOMPARE(
            int(BusFrame::byte_at(frame.bytes, BusFrame::OFFSET_PRIM)), int(BusFrame::PRIM_IDLE));
    }
    // Keeps a machine that was too slow apart from a wrong polling order, which the next
    // comparison would otherwise report.
    QVERIFY2(bus_pace::late_frames(heard.mid(0, expected.size() + 1)) == 0,
        "the virtual servo fell behind in every attempt");
    QCOMPARE(polled_slots(heard).mid(0, expected.size()), expected);
}

// No servo is on this bus, so the frames heard depend only on the queue and the polling turn.
void tst_serial_line::sends_queued_requests_in_order_one_per_cycle()
{
    VirtualBus bus;
    QVERIFY(bus.start());

    SerialThread worker(nullptr, bus.port_path());
    worker.start();
    // Queued while the worker is still letting the line settle.
    const QList<QByteArray> requests{
        QByteArray::fromHex("08003002010400000000"),
        QByteArray::fromHex("08003102011196000000"),
        QByteArray::fromHex("08003102013000000000"),
    };
    for (const QByteArray &request : requests)
        worker.queue_write(request);
    worker.queue_write(QByteArray::fromHex("080030")); // not a frame: dropped

    QTRY_VERIFY_WITH_TIMEOUT(bus.heard().size() >= 5, SETTLE_AND_CYCLES_MS);
    worker.stop();

    const QList<HeardFrame> heard = bus.heard();
    for (int i = 0; i < requests.size(); ++i) {
        QByteArray expected = requests[i];
        // Fills in the bytes left 0 in the queued form. Requests use up slot turns like polls do:
        // request 0 goes out under slot 0, request 1 under slot 1, request 2 under slot 2.
        BusFrame::address(expected, i);
        QCOMPARE(BusFrame::to_hex(heard[i].bytes), BusFrame::to_hex(expected));
    }
    // Eight characters are three bytes with their spaces. The fourth frame is a poll of slot 3,
    // which shows both that the three-byte request never went out and that the turn went on from
    // the requests instead of starting at slot 0.
    QCOMPARE(BusFrame::to_hex(heard[3].bytes).left(8), QByteArray("08 83 00"));
    QVERIFY(BusFrame::is_valid(heard[3].bytes));
}

void tst_serial_line::passes_reply_behind_echo()
{
    VirtualBus bus;
    bus.add_servo(3, APP_ID);
    QVERIFY(bus.start());

    SerialThread worker(nullptr, bus.port_path());
    WorkerSignals heard(&worker);
    QSignalSpy packets(&heard, &WorkerSignals::rx_packet);
    // A spy that failed to connect would stay empty and look like a servo that never answered.
    QVERIFY(packets.isValid());
    worker.start();
    QTRY_VERIFY_WITH_TIMEOUT(packets.size() >= 2, SETTLE_AND_CYCLES_MS);
    worker.stop();

    for (const QList<QVariant> &packet : packets) {
        const QByteArray frame = packet.at(0).toByteArray();
        QVERIFY(BusFrame::is_valid(frame));
        // The worker's own polls carry PRIM_IDLE, so an echo passed on as a packet would fail
        // here.
        QCOMPARE(int(BusFrame::byte_at(frame, BusFrame::OFFSET_PRIM)), int(BusFrame::PRIM_DATA));
        QCOMPARE(int(BusFrame::app_id(frame)), int(APP_ID));
        QCOMPARE(BusFrame::phyid_index(BusFrame::byte_at(frame, BusFrame::OFFSET_PHYID)), 3);
    }
}

void tst_serial_line::silent_servo_raises_one_timeout()
{
    VirtualBus bus;
    bus.add_servo(3, APP_ID);
    QVERIFY(bus.start());

    SerialThread worker(nullptr, bus.port_path());
    WorkerSignals heard(&worker);
    QSignalSpy packets(&heard, &WorkerSignals::rx_packet);
    QSignalSpy timeouts(&heard, &WorkerSignals::rx_timeout);
    QSignalSpy slot_timeouts(&heard, &WorkerSignals::slot_timeout);
    QVERIFY(slot_timeouts.isValid());
    worker.start();
    QTRY_VERIFY_WITH_TIMEOUT(packets.size() >= 3, SETTLE_AND_CYCLES_MS);
    // While the servo answers, no timeout is due; count_explained allows one for each late frame.
    QVERIFY(bus_pace::count_explained(timeouts.size(), 0, bus.heard()));

    // Silent: its slot times out once; twenty more frames raise nothing more.
    bus.set_silent(0, true);
    // Waits on slot 3 alone, since a late echo can raise a timeout for another slot and would end
    // a wait on the total too early.
    QTRY_VERIFY_WITH_TIMEOUT(timeouts_of_slot(slot_timeouts, 3) >= 1, SETTLE_AND_CYCLES_MS);
    const auto heard_at_timeout = bus.heard().size();
    QTRY_VERIFY_WITH_TIMEOUT(bus.heard().size() >= heard_at_timeout + 20, SETTLE_AND_CYCLES_MS);
    QVERIFY2(bus_pace::count_explained(timeouts.size(), 1, bus.heard()),
        qPrintable(QString::number(timeouts.size())));

    // It answers again, falls silent again: one more timeout.
    bus.set_silent(0, false);
    const auto packets_before = packets.size();
    // The worker must have heard the servo again before it falls silent, or there would be no
    // answering slot to time out.
    QTRY_VERIFY_WITH_TIMEOUT(packets.size() > packets_before, SETTLE_AND_CYCLES_MS);
    // Compared with a count taken now instead of a fixed 1, because late frames may already have
    // added timeouts.
    const int slot_timeouts_before = timeouts_of_slot(slot_timeouts, 3);
    bus.set_silent(0, true);
    QTRY_VERIFY_WITH_TIMEOUT(
        timeouts_of_slot(slot_timeouts, 3) > slot_timeouts_before, SETTLE_AND_CYCLES_MS);
    worker.stop();
    // Delivers signals still queued for this thread, so the final count includes them.
    QCoreApplication::processEvents();
    QVERIFY2(bus_pace::count_explained(timeouts.size(), 2, bus.heard()),
        qPrintable(QString::number(timeouts.size())));
}

void tst_serial_line::stop_closes_the_port()
{
    VirtualBus bus;
    QVERIFY(bus.start());

    SerialThread worker(nullptr, bus.port_path());
    worker.start();
    // A frame heard proves that the worker had the port open; otherwise the reopening below would
    // show nothing.
    QTRY_VERIFY_WITH_TIMEOUT(bus.heard().size() >= 1, SETTLE_AND_CYCLES_MS);
    worker.stop();
    QVERIFY(worker.isFinished());

    // QSerialPort opens a port for exclusive use, so this open fails while the worker still holds
    // it.
    QSerialPort again(bus.port_path());
    QVERIFY2(again.open(QIODevice::ReadWrite), qPrintable(again.errorString()));
}

void tst_serial_line::unopenable_port_reports_and_finishes()
{
    for (const QString &name : {QStringLiteral("/dev/no-such-servo-port"), QString()}) {
        console->clear();
        SerialThread worker(nullptr, name);
        WorkerSignals heard(&worker);
        QSignalSpy finished(&heard, &WorkerSignals::finished);
        worker.start();
        QVERIFY(finished.wait(SETTLE_AND_CYCLES_MS));
        QVERIFY(!worker.is_running());
        // Stopping a worker that has already ended by itself must simply return.
        worker.stop();
        QCOMPARE(console->lines().value(0), QStringLiteral("Opening %1 at 460800 baud").arg(name));
        QCOMPARE(console->lines().value(1), QStringLiteral("Can't open port"));
    }
}

void tst_serial_line::keeps_sending_and_stops_under_endless_noise()
{
    VirtualBus bus;
    QVERIFY(bus.start());

    SerialThread worker(nullptr, bus.port_path());
    worker.start();
    QTRY_VERIFY_WITH_TIMEOUT(bus.heard().size() >= 1, SETTLE_AND_CYCLES_MS);

    // A line that never falls silent: bytes at about the full line rate.
    std::atomic_bool noisy{true};
    std::thread noise([&bus, &noisy] {
        // 460 bytes every 10 ms are 46000 bytes a second; 460800 baud at ten bits a byte carries
        // 46080.
        const QByteArray burst(460, char(0x55));
        while (noisy) {
            bus.inject(burst);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });

    const auto heard_before = bus.heard().size();
    // Ten more frames show that the worker does not wait for a quiet line before sending.
    QTRY_VERIFY_WITH_TIMEOUT(bus.heard().size() >= heard_before + 10, SETTLE_AND_CYCLES_MS);
    // The noise is still running here on purpose: stopping must not depend on silence either.
    worker.stop();
    QVERIFY(worker.isFinished());

    // The flag must fall before the join, or the loop never ends; the join must come before the
    // bus it refers to is destroyed.
    noisy = false;
    noise.join();
}

void tst_serial_line::lost_port_ends_worker_and_reconnect_works()
{
    VirtualBus bus;
    bus.add_servo(3, APP_ID);
    QVERIFY(bus.start());
    // Kept because the bus is started again below and may then have another path.
    const QString first_path = bus.port_path();

    SerialThread worker(nullptr, first_path);
    WorkerSignals heard(&worker);
    QSignalSpy lost(&heard, &WorkerSignals::port_lost);
    QSignalSpy finished(&heard, &WorkerSignals::finished);
    worker.start();
    QTRY_VERIFY_WITH_TIMEOUT(bus.heard().size() >= 3, SETTLE_AND_CYCLES_MS);

    bus.unplug();
    // Nobody has called stop yet: the worker has to end on its own when the line goes.
    QVERIFY(finished.wait(SETTLE_AND_CYCLES_MS));
    QCOMPARE(lost.size(), 1);
    QCOMPARE(lost.first().first().value<PortLoss>().port_name, first_path);
    QVERIFY(!worker.is_running());
    worker.stop();

    // The adapter comes back.
    QVERIFY(bus.start());
    // The path is read afresh after the restart. The servo added at the beginning must still
    // answer there.
    SerialThread second(nullptr, bus.port_path());
    WorkerSignals second_heard(&second);
    QSignalSpy packets(&second_heard, &WorkerSignals::rx_packet);
    second.start();
    QTRY_VERIFY_WITH_TIMEOUT(packets.size() >= 1, SETTLE_AND_CYCLES_MS);
    second.stop();
}

// Needs no display, yet provides the application object and event loop that the signal waits rely
// on.
QTEST_GUILESS_MAIN(tst_serial_line)
#include "tst_serial_line.moc"
