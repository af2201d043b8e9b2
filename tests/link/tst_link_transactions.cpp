// Requests that belong together: a write, its save and its read-back leave
// in consecutive cycles, and once the write is out the rest follows even
// when the worker is stopped meanwhile; what had not begun stays unsent and
// is counted so.

#include "config/parameter_items.h"
#include "link/bus_frame.h"
#include "link/serial_thread.h"
#include "sim/virtual_bus.h"
#include "support/heard_requests.h"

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

// The worker is stopped the moment the bus hears the first write: the save
// and the read-back of the same transaction follow, the next transaction
// never begins. A starved bus may hear that write only after the worker has
// gone on; the stop then lands later, and what holds still is that the line
// carries whole transactions only, in order, and the rest stay queued.
void tst_link_transactions::stopped_after_a_write_still_sends_its_save()
{
    constexpr int TRANSACTIONS = 8;
    VirtualBus bus;
    bus.add_servo(3, APP_ID);
    std::atomic<SerialThread *> worker{nullptr};
    std::atomic_bool stopped{false};
    const QByteArray first_write = write_value(APP_ID, P1, 100);
    bus.set_observer([&](const HeardFrame &heard, const QList<QByteArray> &) {
        QByteArray request = heard.bytes;
        request[BusFrame::OFFSET_PHYID] = 0;
        request[BusFrame::OFFSET_CHECKSUM] = 0;
        if (request == first_write && !stopped.exchange(true))
            worker.load()->stop();
    });
    QVERIFY(bus.start());
    SerialThread link(nullptr, bus.port_path());
    worker = &link;
    QList<QByteArray> all;
    for (int i = 0; i < TRANSACTIONS; ++i) {
        link.queue_transaction(transaction(P1, 100 + i));
        all << transaction(P1, 100 + i);
    }
    link.start();

    QTRY_VERIFY_WITH_TIMEOUT(stopped.load() && link.isFinished(), WAIT_MS);
    const int frames = int(link.frames_sent());
    QVERIFY2(frames % 3 == 0, "the worker stopped inside a transaction");
    const int whole = frames / 3;
    QVERIFY(whole >= 1);
    QCOMPARE(link.queued_frames(), all.mid(frames));
    // The worker has finished; a starved bus may still be taking up its last frames.
    QTRY_COMPARE_WITH_TIMEOUT(int(queued_form(bus.heard()).size()), frames, WAIT_MS);
    QCOMPARE(queued_form(bus.heard()), all.mid(0, frames));
    QTRY_COMPARE_WITH_TIMEOUT(bus.servo(0).save_count(), whole, WAIT_MS);
    QCOMPARE(bus.servo(0).saved_value(P1), std::uint16_t(100 + whole - 1));
    if (whole == TRANSACTIONS)
        QSKIP("The bus heard the first write only after the whole queue had gone out");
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
