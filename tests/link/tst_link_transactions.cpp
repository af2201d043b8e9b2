// Requests that belong together: a write, its save and its read-back leave
// in consecutive cycles, and once the write is out the rest follows even
// when the worker is stopped meanwhile; what had not begun stays unsent and
// is counted so.

#include "config/parameter_items.h"
#include "link/bus_frame.h"
#include "link/serial_thread.h"
#include "sim/virtual_bus.h"
#include "support/window_rig.h"

#include <QtTest>

#include <atomic>

namespace {

constexpr std::uint16_t APP_ID = 258;
constexpr int WAIT_MS = 20000;

QList<QByteArray> transaction(std::uint8_t item, int value)
{
    return {write_value(APP_ID, item, value), save_request(APP_ID), read_request(APP_ID, item)};
}

} // namespace

class tst_link_transactions : public QObject
{
    Q_OBJECT

private slots:
    void stopped_after_a_write_still_sends_its_save();
    void requests_are_numbered_in_queue_order();
};

// The worker is stopped the moment the bus hears the write: the save and
// the read-back of the same transaction follow, the next transaction never
// begins.
void tst_link_transactions::stopped_after_a_write_still_sends_its_save()
{
    VirtualBus bus;
    bus.add_servo(3, APP_ID);
    SerialThread *worker = nullptr;
    std::atomic_bool stopped{false};
    const QByteArray first_write = write_value(APP_ID, P1, 150);
    bus.set_observer([&](const HeardFrame &heard, const QList<QByteArray> &) {
        QByteArray request = heard.bytes;
        request[BusFrame::OFFSET_PHYID] = 0;
        request[BusFrame::OFFSET_CHECKSUM] = 0;
        if (request == first_write && !stopped.exchange(true))
            worker->stop();
    });
    QVERIFY(bus.start());
    SerialThread link(nullptr, bus.port_path());
    worker = &link;
    link.queue_transaction(transaction(P1, 150));
    link.queue_transaction(transaction(P2, 70));
    link.start();

    QTRY_VERIFY_WITH_TIMEOUT(stopped.load() && link.isFinished(), WAIT_MS);
    QCOMPARE(queued_form(bus.heard()), transaction(P1, 150));
    QCOMPARE(link.frames_sent(), quint64(3));
    QCOMPARE(link.queued_frames(), transaction(P2, 70));
    QCOMPARE(bus.servo(0).save_count(), 1);
    QCOMPARE(bus.servo(0).saved_value(P1), std::uint16_t(150));
}

void tst_link_transactions::requests_are_numbered_in_queue_order()
{
    SerialThread link(nullptr, QString());
    QCOMPARE(link.queue_transaction(transaction(P1, 1)), quint64(0));
    link.queue_write(read_request(APP_ID, RANGE));
    QCOMPARE(link.queue_transaction(transaction(P2, 2)), quint64(4));
    // A transaction with a frame of the wrong length is not queued at all.
    QCOMPARE(link.queue_transaction({QByteArray(3, '\0'), save_request(APP_ID)}), quint64(7));
    QCOMPARE(link.queued_count(), 7);
}

QTEST_MAIN(tst_link_transactions)
#include "tst_link_transactions.moc"
