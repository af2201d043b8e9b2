// Debris on the line: random garbage, truncated frames, frames split across
// reads, valid frames at every misalignment. The worker passes on only whole
// frames whose checksum holds, at the block boundaries it counts from, and
// the window lives on.

#include "config/parameter_items.h"
#include "link/bus_frame.h"
#include "link/serial_thread.h"
#include "link/serial_thread_p.h"
#include "sim/virtual_bus.h"
#include "support/window_rig.h"

#include <QSignalSpy>
#include <QtTest>

#include <atomic>
#include <random>
#include <thread>

namespace {

// An upper limit rather than a delay: the QTRY macros return as soon as their condition holds.
constexpr int WAIT_MS = 20000;
constexpr std::uint16_t APP_ID = 0x0102;
// Valid frames among the debris carry this ID, so they are never mistaken for the attached
// servo's.
constexpr std::uint16_t OTHER_APP_ID = 0x0BAD;

QByteArray reply(int slot, std::uint8_t prim, std::uint8_t item = 0, std::uint16_t value = 0,
    std::uint16_t app_id = APP_ID)
{
    QByteArray frame = BusFrame::make(prim, app_id, item, value);
    BusFrame::address(frame, slot);
    return frame;
}

// What the worker sent last, heard back first on the single-wire line.
QByteArray echo()
{
    return reply(3, BusFrame::PRIM_IDLE);
}

// A fixed seed repeats the same bytes on every run with the same standard library, so a row that
// expects nothing to pass does not hang on luck. The distribution draws ints because the standard
// does not define it for char types.
QByteArray junk(int size, std::uint32_t seed)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    QByteArray bytes(size, '\0');
    for (char &c : bytes)
        c = static_cast<char>(byte(random));
    return bytes;
}

// Bytes that can never start a block: no marker anywhere.
QByteArray filler(int size)
{
    return QByteArray(size, char(0x55));
}

} // namespace

class tst_bad_input : public QObject
{
    Q_OBJECT

private slots:
    void passes_on_only_whole_aligned_frames_data();
    void passes_on_only_whole_aligned_frames();
    void a_line_full_of_debris();
};

// Each entry of cycles is the input of one worker cycle. The passed list holds the frames expected
// from all cycles of the row together, in order.
void tst_bad_input::passes_on_only_whole_aligned_frames_data()
{
    QTest::addColumn<QList<QByteArray>>("cycles");
    QTest::addColumn<QList<QByteArray>>("passed");

    const QByteArray data = reply(3, BusFrame::PRIM_DATA);
    const QByteArray range = reply(3, BusFrame::PRIM_RESPONSE, RANGE, RANGE_180);
    const QByteArray p1 = reply(3, BusFrame::PRIM_RESPONSE, P1, 200);

    QTest::newRow("echo, then a reply")
        << QList<QByteArray>{echo() + data} << QList<QByteArray>{data};
    QTest::newRow("echo, then three replies in order")
        << QList<QByteArray>{echo() + data + range + p1} << QList<QByteArray>{data, range, p1};
    // The first block of a cycle is taken for the echo, so even a sound reply in that place is not
    // passed on.
    QTest::newRow("a reply alone is block 0") << QList<QByteArray>{data} << QList<QByteArray>{};
    QTest::newRow("nothing at all") << QList<QByteArray>{QByteArray()} << QList<QByteArray>{};
    QTest::newRow("a single stray byte")
        << QList<QByteArray>{QByteArray(1, char(0x08))} << QList<QByteArray>{};
    QTest::newRow("garbage without a marker")
        << QList<QByteArray>{echo() + filler(95)} << QList<QByteArray>{};
    QTest::newRow("random garbage")
        << QList<QByteArray>{junk(4000, 1), junk(4000, 2)} << QList<QByteArray>{};
    // 500 bytes are a whole number of ten-byte blocks, so the reply behind them starts exactly on
    // a boundary and passes despite the garbage before it.
    QTest::newRow("random garbage, then a reply on a block boundary")
        << QList<QByteArray>{junk(500, 3) + data} << QList<QByteArray>{data};
    for (int size = 1; size < BusFrame::SIZE; ++size)
        QTest::addRow("reply truncated to %d bytes", size)
            << QList<QByteArray>{echo() + range.left(size)} << QList<QByteArray>{};
    // Block 1 is made of six bytes of the first reply and four of the next, so its checksum fails.
    // The six bytes left over fill no block, and the sound second reply is lost too.
    QTest::newRow("reply cut short by the next one")
        << QList<QByteArray>{echo() + range.left(6) + p1} << QList<QByteArray>{};
    for (int split = 1; split < BusFrame::SIZE; ++split)
        // Nothing carries over: the tail opens the next cycle and puts
        // everything behind it out of step.
        QTest::addRow("reply split across two reads after byte %d", split) << QList<QByteArray>{
            echo() + range.left(split), range.mid(split) + echo() + data} << QList<QByteArray>{};
    // The two fillers add up to one block. With a shift of 3, the three replies start 3 bytes
    // late, 7 more bytes complete the block, and the last P1 reply is back in step.
    for (int shift = 1; shift < BusFrame::SIZE; ++shift)
        QTest::addRow("replies shifted by %d bytes, then one back on the boundary", shift)
            << QList<QByteArray>{echo() + filler(shift) + data + range + p1
                   + filler(BusFrame::SIZE - shift) + p1}
            << QList<QByteArray>{p1};
    for (int shift = 1; shift < BusFrame::SIZE; ++shift)
        QTest::addRow("a whole cycle of replies shifted by %d bytes", shift) << QList<QByteArray>{
            junk(shift, std::uint32_t(shift)) + echo() + data + range + p1} << QList<QByteArray>{};
    // Only the value changes and the old checksum stays. The damaged reply still fills its block,
    // unlike one cut short, so the reply behind it keeps its place and passes.
    QByteArray damaged = range;
    damaged[BusFrame::OFFSET_VALUE] = char(RANGE_90);
    QTest::newRow("a reply with one byte changed")
        << QList<QByteArray>{echo() + damaged + p1} << QList<QByteArray>{p1};
}

void tst_bad_input::passes_on_only_whole_aligned_frames()
{
    QFETCH(QList<QByteArray>, cycles);
    QFETCH(QList<QByteArray>, passed);

    // The worker is never started. The test calls its steps from its own thread, so each cycle
    // sees exactly the bytes of one entry.
    SerialThread worker(nullptr, QString());
    QSignalSpy packets(&worker, &SerialThread::rx_packet);
    QVERIFY(packets.isValid());
    for (const QByteArray &input : cycles) {
        SerialThreadSteps::take_input(worker, input);
        // Whatever came in, the frame the worker would send next must be sound, so debris never
        // spoils the outgoing side.
        QVERIFY(BusFrame::is_sound(SerialThreadSteps::next_frame(worker)));
    }
    QList<QByteArray> received;
    for (const QList<QVariant> &packet : packets)
        received << packet.at(0).toByteArray();
    QCOMPARE(received, passed);
}

// The same debris on a real line under a running window, at whatever moments
// the worker's reads happen to cut it.
void tst_bad_input::a_line_full_of_debris()
{
    VirtualBus bus;
    bus.add_servo(3, APP_ID);
    QVERIFY(bus.start());
    WindowRig rig({bus.port_path()});
    QVERIFY(rig.connect_and_read_all());

    QList<QByteArray> received;
    // The window is the context object, so the lambda runs in the window's thread and the list
    // needs no lock.
    connect(rig.worker(), &SerialThread::rx_packet, &rig.window(),
        [&received](const QByteArray &frame) { received << frame; });

    const QByteArray other = reply(7, BusFrame::PRIM_DATA, 0, 0, OTHER_APP_ID);
    QList<QByteArray> debris;
    // The sizes cover both ends: shift 0 gives an unshifted frame, a single byte of it and one
    // junk byte, while the last shift gives a complete frame from left() and 334 junk bytes.
    for (int shift = 0; shift < BusFrame::SIZE; ++shift) {
        debris << filler(shift) + other;
        debris << other.left(shift + 1);
        debris << junk(37 * shift + 1, std::uint32_t(100 + shift));
    }
    std::atomic_bool throwing{true};
    // The debris list is complete before this thread starts and is not changed while it runs. Only
    // the atomic flag is written from outside.
    std::thread debris_source([&bus, &debris, &throwing] {
        for (int round = 0; throwing; ++round) {
            bus.inject(debris[round % debris.size()]);
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
        }
    });

    // Requests still leave whole and in order through the debris.
    QList<QByteArray> queued;
    // The values 40 to 49 all differ, so the comparison below also notices a write that is lost,
    // doubled or out of order.
    for (int i = 0; i < 10; ++i) {
        queued << write_byte(APP_ID, D1, std::uint64_t(40 + i));
        rig.worker()->queue_write(queued.last());
    }
    // Lost and regained contact can add reads to what the bus hears, so only writes of D1 are
    // picked out.
    const auto writes_heard = [&bus] {
        QList<QByteArray> writes;
        for (const QByteArray &request : queued_form(bus.heard()))
            if (BusFrame::byte_at(request, BusFrame::OFFSET_PRIM) == BusFrame::PRIM_WRITE
                && frame_item(request) == D1)
                writes << request;
        return writes;
    };
    QTRY_COMPARE_WITH_TIMEOUT(writes_heard().size(), queued.size(), WAIT_MS);
    // Without enough received frames, the validity loop below could pass on an empty list.
    QTRY_VERIFY_WITH_TIMEOUT(received.size() > 20, WAIT_MS);
    // The flag must be cleared before join(), because the thread leaves its loop only when it sees
    // it false.
    throwing = false;
    debris_source.join();

    QCOMPARE(writes_heard(), queued);
    for (const QByteArray &frame : received)
        QVERIFY2(BusFrame::is_valid(frame), BusFrame::to_hex(frame).constData());
    for (const HeardFrame &frame : bus.heard())
        QVERIFY2(BusFrame::is_sound(frame.bytes), BusFrame::to_hex(frame.bytes).constData());

    // The line clears: the servo is attached and read again if it was lost.
    QTRY_COMPARE_WITH_TIMEOUT(rig.window().attached_app_id(), APP_ID, WAIT_MS);
    QVERIFY(rig.wait_until_all_values_read());
    QVERIFY(rig.worker()->is_running());
}

QTEST_MAIN(tst_bad_input)
#include "tst_bad_input.moc"
