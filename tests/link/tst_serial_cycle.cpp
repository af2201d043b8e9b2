// One bus cycle's logic, driven without a port: the input cut into blocks,
// the poll scheduler and the silence time-out.

#include "link/bus_frame.h"
#include "link/serial_thread.h"
#include "link/serial_thread_p.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

QByteArray frame(int slot, std::uint8_t prim, std::uint16_t app_id = 0x0102, std::uint8_t item = 0,
    std::uint16_t value = 0)
{
    QByteArray bytes = BusFrame::make(prim, app_id, item, value);
    BusFrame::address(bytes, slot);
    return bytes;
}

QByteArray with_bad_checksum(QByteArray bytes)
{
    bytes[BusFrame::OFFSET_CHECKSUM] = char(bytes[BusFrame::OFFSET_CHECKSUM] ^ 0x01);
    return bytes;
}

const QByteArray echo = frame(7, BusFrame::PRIM_IDLE);

int slot_of(const QByteArray &sent)
{
    return sent.isEmpty() ? -1
                          : BusFrame::phyid_index(BusFrame::byte_at(sent, BusFrame::OFFSET_PHYID));
}

QList<int> seen_slots(const SerialThread &worker)
{
    QList<int> seen;
    for (int slot = 0; slot < BusFrame::SLOT_COUNT; ++slot)
        if (worker.tick_count(slot) == 0)
            seen << slot;
    return seen;
}

QList<int> schedule(SerialThread &worker, int count)
{
    QList<int> order;
    for (int i = 0; i < count; ++i)
        order << worker.get_tresk_id();
    return order;
}

// Marks the given slots active the way the line does: one block from each,
// behind the echo.
void hear_from(SerialThread &worker, const QList<int> &slots_heard)
{
    QByteArray input = echo;
    for (int slot : slots_heard)
        input += frame(slot, BusFrame::PRIM_DATA);
    SerialThreadSteps::take_input(worker, input);
}

} // namespace

class tst_serial_cycle : public QObject
{
    Q_OBJECT

private slots:

    void takes_blocks_behind_the_echo_data();
    void takes_blocks_behind_the_echo();
    void nothing_carries_over_to_the_next_cycle();

    void scheduler_order_data();
    void scheduler_order();

    void sweep_polls_every_slot_outside_the_round_once();
    void next_frame_sends_queue_before_idle();

    void timeout_once_at_fifth_unanswered_poll();
    void counters_carry_over_to_the_next_worker();
    void silent_slot_leaves_the_round_data();
    void silent_slot_leaves_the_round();
    void healthy_servo_keeps_every_second_poll();
};

void tst_serial_cycle::takes_blocks_behind_the_echo_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QList<QByteArray>>("passed_on");
    QTest::addColumn<QList<int>>("seen");

    const QByteArray data3 = frame(3, BusFrame::PRIM_DATA);
    const QByteArray response5 = frame(5, BusFrame::PRIM_RESPONSE, 0x0102, 17, 150);
    const QByteArray junk(10, char(0x55));

    QTest::newRow("nothing") << QByteArray() << QList<QByteArray>{} << QList<int>{};
    QTest::newRow("ten bytes are block 0, never a reply")
        << data3 << QList<QByteArray>{} << QList<int>{};
    QTest::newRow("echo then a reply")
        << echo + response5 << QList<QByteArray>{response5} << QList<int>{5};
    QTest::newRow("fifteen bytes: short block 1 dropped")
        << echo + data3.left(5) << QList<QByteArray>{} << QList<int>{};
    QTest::newRow("bad checksum: slot alive, nothing passed on")
        << echo + with_bad_checksum(data3) << QList<QByteArray>{} << QList<int>{3};
    QTest::newRow("frame type 0: slot alive, nothing passed on")
        << echo + frame(4, BusFrame::PRIM_IDLE) << QList<QByteArray>{} << QList<int>{4};
    QTest::newRow("block 1 junk, block 2 a reply")
        << echo + junk + data3 << QList<QByteArray>{data3} << QList<int>{3};
    QTest::newRow("several replies, in order")
        << echo + response5 + data3 + response5 << QList<QByteArray>{response5, data3, response5}
        << QList<int>{3, 5};
    QTest::newRow("reply out of step with the blocks is lost")
        << echo + junk.left(5) + data3 + junk.left(5) << QList<QByteArray>{} << QList<int>{};
    QByteArray off_table = BusFrame::make(BusFrame::PRIM_DATA, 0x0102);
    off_table[BusFrame::OFFSET_PHYID] = char(0x03); // the table's byte for slot 3 is 0x83
    off_table[BusFrame::OFFSET_CHECKSUM] = char(BusFrame::crc_check(off_table, BusFrame::SIZE));
    QTest::newRow("upper bits of the slot byte are not checked")
        << echo + off_table << QList<QByteArray>{off_table} << QList<int>{3};
}

void tst_serial_cycle::takes_blocks_behind_the_echo()
{
    QFETCH(QByteArray, input);
    QFETCH(QList<QByteArray>, passed_on);
    QFETCH(QList<int>, seen);

    SerialThread worker(nullptr, QString());
    QSignalSpy packets(&worker, &SerialThread::rx_packet);
    QVERIFY(packets.isValid());
    SerialThreadSteps::take_input(worker, input);

    QList<QByteArray> received;
    for (const QList<QVariant> &packet : packets)
        received << packet.at(0).toByteArray();
    QCOMPARE(received, passed_on);
    QCOMPARE(seen_slots(worker), seen);
}

void tst_serial_cycle::nothing_carries_over_to_the_next_cycle()
{
    // A reply that straddles two cycles' input is lost, not glued together.
    SerialThread worker(nullptr, QString());
    QSignalSpy packets(&worker, &SerialThread::rx_packet);
    const QByteArray reply = frame(3, BusFrame::PRIM_DATA);
    SerialThreadSteps::take_input(worker, echo + reply.left(4));
    SerialThreadSteps::take_input(worker, reply.mid(4) + echo);
    QCOMPARE(packets.size(), 0);
    QCOMPARE(seen_slots(worker), QList<int>{});
}

void tst_serial_cycle::scheduler_order_data()
{
    QTest::addColumn<QList<int>>("active");
    QTest::addColumn<QList<int>>("order");

    QList<int> all;
    QList<int> twice;
    for (int slot = 0; slot < BusFrame::SLOT_COUNT; ++slot)
        all << slot;
    twice << all << all << 0;

    QTest::newRow("none active: 0 to 31 round") << QList<int>{} << twice;
    QTest::newRow("all active: 0 to 31 round") << all << twice;

    QList<int> one{5, 0, 5, 1, 5, 2, 5, 3, 5, 4, 5, 6};
    for (int slot = 7; slot < BusFrame::SLOT_COUNT; ++slot)
        one << 5 << slot;
    // When the inactive scan wraps round, the active slot is polled twice running.
    one << 5 << 5 << 0 << 5 << 1;
    QTest::newRow("slot 5 active: every second poll") << QList<int>{5} << one;

    QTest::newRow("slots 2 and 30 active")
        << QList<int>{2, 30} << QList<int>{2, 30, 0, 2, 30, 1, 2, 30, 3, 2, 30, 4};
}

void tst_serial_cycle::scheduler_order()
{
    QFETCH(QList<int>, active);
    QFETCH(QList<int>, order);

    SerialThread worker(nullptr, QString());
    if (!active.isEmpty())
        hear_from(worker, active);
    QCOMPARE(schedule(worker, int(order.size())), order);
}

// Asked for the whole bus, the scheduler polls each slot outside the round
// once, in ascending order, then goes on with the round where it was; the
// end of the sweep is reported once.
void tst_serial_cycle::sweep_polls_every_slot_outside_the_round_once()
{
    SerialThread worker(nullptr, QString());
    hear_from(worker, {2, 30});
    QSignalSpy finished(&worker, &SerialThread::sweep_finished);
    QCOMPARE(schedule(worker, 3), (QList<int>{2, 30, 0}));

    worker.sweep();
    QList<int> outside;
    for (int slot = 0; slot < BusFrame::SLOT_COUNT; ++slot)
        if (slot != 2 && slot != 30)
            outside << slot;
    QCOMPARE(schedule(worker, int(outside.size())), outside);
    QCOMPARE(finished.count(), 0);
    QCOMPARE(schedule(worker, 6), (QList<int>{2, 30, 1, 2, 30, 3}));
    QCOMPARE(finished.count(), 1);
}

void tst_serial_cycle::next_frame_sends_queue_before_idle()
{
    SerialThread worker(nullptr, QString());
    worker.queue_write(QByteArray::fromHex("08003102011196000000"));
    worker.queue_write(QByteArray(11, char(0x08))); // not a frame: dropped
    worker.queue_write(QByteArray::fromHex("08003002010400000000"));
    worker.queue_write(QByteArray::fromHex("08003102013000000000"));

    // Slots 0, 1, 2, 3 in turn, each frame completed with its slot byte and checksum.
    QCOMPARE(BusFrame::to_hex(SerialThreadSteps::next_frame(worker)),
        QByteArray("08 00 31 02 01 11 96 00 00 24"));
    QCOMPARE(BusFrame::to_hex(SerialThreadSteps::next_frame(worker)),
        QByteArray("08 A1 30 02 01 04 00 00 00 27"));
    QCOMPARE(BusFrame::to_hex(SerialThreadSteps::next_frame(worker)),
        QByteArray("08 22 31 02 01 30 00 00 00 79"));
    QCOMPARE(BusFrame::to_hex(SerialThreadSteps::next_frame(worker)),
        QByteArray("08 83 00 00 00 00 00 00 00 7C"));
    QCOMPARE(worker.queued_frames(), QList<QByteArray>{});
}

void tst_serial_cycle::timeout_once_at_fifth_unanswered_poll()
{
    SerialThread worker(nullptr, QString());
    QSignalSpy timeouts(&worker, &SerialThread::rx_timeout);
    QVERIFY(timeouts.isValid());
    hear_from(worker, {3});

    // A hundred silent cycles: slot 3 is polled every second cycle and tested
    // right after each of its polls.
    QList<std::uint64_t> count_at_timeout;
    for (int cycle = 0; cycle < 100; ++cycle) {
        const auto before = timeouts.size();
        SerialThreadSteps::take_input(worker, QByteArray());
        if (timeouts.size() > before)
            count_at_timeout << worker.tick_count(3);
        SerialThreadSteps::next_frame(worker);
    }
    QCOMPARE(count_at_timeout, QList<std::uint64_t>{SerialThread::TIMEOUT_TICKS});

    // Heard once more, silent once more: one more time-out.
    hear_from(worker, {3});
    for (int cycle = 0; cycle < 20; ++cycle) {
        SerialThreadSteps::next_frame(worker);
        SerialThreadSteps::take_input(worker, QByteArray());
    }
    QCOMPARE(timeouts.size(), 2);
}

void tst_serial_cycle::counters_carry_over_to_the_next_worker()
{
    TickCounters ticks;
    {
        SerialThread first(nullptr, QString(), ticks);
        hear_from(first, {3});
        while (ticks.count(3) < SerialThread::TIMEOUT_TICKS - 1)
            SerialThreadSteps::next_frame(first);
    }

    // The new worker has never seen slot 3, yet its fifth silent poll counts.
    SerialThread second(nullptr, QString(), ticks);
    QSignalSpy timeouts(&second, &SerialThread::rx_timeout);
    QSignalSpy second_silent(&second, &SerialThread::slot_timeout);
    for (int cycle = 0; cycle < 64 && timeouts.isEmpty(); ++cycle) {
        SerialThreadSteps::next_frame(second);
        SerialThreadSteps::take_input(second, QByteArray());
    }
    QCOMPARE(timeouts.size(), 1);
    QCOMPARE(ticks.count(3), SerialThread::TIMEOUT_TICKS);
    // The window learns that the count began under the first worker.
    QCOMPARE(second_silent.size(), 1);
    QCOMPARE(second_silent.first().at(0).toInt(), 3);
    QCOMPARE(second_silent.first().at(1).toBool(), false);
}

// Slot 3 holds a servo that answers every poll; the other slots were marked
// active once, by noise or a backlog of echoes, and never answer.
void tst_serial_cycle::silent_slot_leaves_the_round_data()
{
    QTest::addColumn<QList<int>>("phantoms");
    QTest::newRow("one phantom slot") << QList<int>{17};
    QTest::newRow("thirty phantom slots") << [] {
        QList<int> slots_marked;
        for (int slot = 0; slot < BusFrame::SLOT_COUNT; ++slot)
            if (slot != 3 && slot != 8)
                slots_marked << slot;
        return slots_marked;
    }();
}

void tst_serial_cycle::silent_slot_leaves_the_round()
{
    QFETCH(QList<int>, phantoms);

    SerialThread worker(nullptr, QString());
    QSignalSpy silent(&worker, &SerialThread::slot_timeout);
    QVERIFY(silent.isValid());
    hear_from(worker, QList<int>{3} + phantoms);

    QMap<int, int> polls;
    QByteArray sent;
    for (int cycle = 0; cycle < 40 * (phantoms.size() + 1); ++cycle) {
        // The echo, and slot 3's answer when it was polled.
        QByteArray input = sent;
        if (slot_of(sent) == 3)
            input += frame(3, BusFrame::PRIM_DATA);
        SerialThreadSteps::take_input(worker, input);
        sent = SerialThreadSteps::next_frame(worker);
        ++polls[slot_of(sent)];
    }

    // Each phantom was polled five times as an active slot and then fell back
    // to the scan of the inactive slots: one time-out each, its own count.
    QMap<int, int> timeouts;
    for (const QList<QVariant> &call : silent) {
        ++timeouts[call.at(0).toInt()];
        QVERIFY(call.at(1).toBool());
    }
    for (int phantom : phantoms)
        QCOMPARE(timeouts.value(phantom), 1);
    QCOMPARE(timeouts.value(3), 0);
    // So the servo is back to every second poll.
    const QList<int> recent = schedule(worker, 20);
    QCOMPARE(recent.count(3), 10);
}

void tst_serial_cycle::healthy_servo_keeps_every_second_poll()
{
    SerialThread worker(nullptr, QString());
    QSignalSpy silent(&worker, &SerialThread::slot_timeout);
    hear_from(worker, {5});
    QList<int> order;
    QByteArray sent;
    for (int cycle = 0; cycle < 200; ++cycle) {
        QByteArray input = sent;
        if (slot_of(sent) == 5)
            input += frame(5, BusFrame::PRIM_DATA);
        SerialThreadSteps::take_input(worker, input);
        sent = SerialThreadSteps::next_frame(worker);
        order << slot_of(sent);
    }
    // The scheduler's rule untouched: slot 5 at least every second poll
    // (twice running where the inactive scan wraps), never leaving the round,
    // while the silent slots time out around it.
    for (int i = 0; i + 1 < order.size(); ++i)
        QVERIFY(order[i] == 5 || order[i + 1] == 5);
    QVERIFY(order.count(5) >= order.size() / 2);
    for (const QList<QVariant> &call : silent)
        QVERIFY(call.at(0).toInt() != 5);
}

QTEST_GUILESS_MAIN(tst_serial_cycle)
#include "tst_serial_cycle.moc"
