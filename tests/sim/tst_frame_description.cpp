// What servo-sim's verbose log says about a block on the line.

#include "config/parameter_items.h"
#include "link/bus_frame.h"
#include "sim/frame_description.h"

#include <QtTest>

namespace {

// Takes the frame by value, so a temporary from make() can be addressed and returned in one
// expression. The result has a checksum that fits the slot.
QByteArray addressed(QByteArray frame, int slot)
{
    BusFrame::address(frame, slot);
    return frame;
}

} // namespace

class tst_frame_description : public QObject
{
    Q_OBJECT

private slots:
    void describes_frames_data();
    void describes_frames();
    void log_line_has_time_source_bytes_and_meaning();
};

// In the raw rows the last byte is FF less the sum of the bytes between the 08 and itself: for the
// save frame 22 + 31 + 02 + 01 + 30 = 86, and FF - 86 = 79, all in hex.
void tst_frame_description::describes_frames_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QString>("expected");

    QTest::newRow("idle to slot 0") << QByteArray::fromHex("080000000000000000FF") << "idle slot 0";
    QTest::newRow("read RANGE, 08 A1 30 02 01 04 ... 27")
        << QByteArray::fromHex("08A13002010400000027") << "PRIM_READ slot 1 app 258 RANGE";
    QTest::newRow("data frame") << addressed(BusFrame::make(BusFrame::PRIM_DATA, 600), 3)
                                << "PRIM_DATA slot 3 app 600";
    QTest::newRow("P1 response reads unsigned")
        << addressed(BusFrame::make(BusFrame::PRIM_RESPONSE, 258, P1, 0xC8), 1)
        << "PRIM_RESPONSE slot 1 app 258 P1 = 200";
    // The same byte width as P1 above but a signed item, so 0xFF must read as -1 and not as 255.
    QTest::newRow("RANGE response reads signed")
        << addressed(BusFrame::make(BusFrame::PRIM_RESPONSE, 258, RANGE, 0xFF), 1)
        << "PRIM_RESPONSE slot 1 app 258 RANGE = -1";
    // Here the sign is in the 16th bit: 0xFF38 is 65336, and 65336 - 65536 = -200.
    QTest::newRow("LEFT_POINT_OFFSET response reads 16 bits signed")
        << addressed(BusFrame::make(BusFrame::PRIM_RESPONSE, 258, LEFT_POINT_OFFSET, 0xFF38), 1)
        << "PRIM_RESPONSE slot 1 app 258 LEFT_POINT_OFFSET = -200";
    QTest::newRow("write P1") << addressed(write_byte(258, P1, 150), 31)
                              << "PRIM_WRITE slot 31 app 258 P1 = 150";
    // A save is a PRIM_WRITE to item 0x30 and is described without a value.
    QTest::newRow("save, 08 22 31 02 01 30 ... 79")
        << QByteArray::fromHex("08223102013000000079") << "PRIM_WRITE slot 2 app 258 SAVE_FILE";
    QTest::newRow("move Center") << addressed(write_request(258, TRESK_CMD, 0, TRESK_CENTER), 1)
                                 << "PRIM_WRITE slot 1 app 258 TRESK_CMD = Center";
    // A position without a name falls back to its number in hex, so the log still shows what was
    // sent.
    QTest::newRow("move to no known position") << addressed(write_request(258, TRESK_CMD, 0, 0x10),
        1) << "PRIM_WRITE slot 1 app 258 TRESK_CMD = 0x10";
    // An item without a name is shown by its number, with its value read as unsigned: 0x0102 is
    // 258, which only happens to equal the app id.
    QTest::newRow("undefined item")
        << addressed(BusFrame::make(BusFrame::PRIM_RESPONSE, 258, 9, 0x0102), 1)
        << "PRIM_RESPONSE slot 1 app 258 item 9 = 258";
    QTest::newRow("unknown frame type")
        << addressed(BusFrame::make(0x42, 258), 1) << "type 0x42 slot 1 app 258";
    // The RANGE read from above with its last byte one too high. It is still described in full,
    // with the fault added at the end.
    QTest::newRow("bad checksum") << QByteArray::fromHex("08A13002010400000028")
                                  << "PRIM_READ slot 1 app 258 RANGE (bad checksum)";
    // Begins with 09 in place of 08, so nothing after it is interpreted, although the rest matches
    // the valid read.
    QTest::newRow("no marker") << QByteArray::fromHex("09A13002010400000027") << "not a frame";
    QTest::newRow("short block") << QByteArray::fromHex("08A130") << "not a frame";
}

// Runs once for each row above; QFETCH finds the columns by these variable names.
void tst_frame_description::describes_frames()
{
    QFETCH(QByteArray, block);
    QFETCH(QString, expected);
    QCOMPARE(describe_frame(block), expected);
}

void tst_frame_description::log_line_has_time_source_bytes_and_meaning()
{
    const QString line = frame_log_line(
        12345678901LL, QStringLiteral("servo"), QByteArray::fromHex("08A13002010400000027"));
    // simplified() folds runs of spaces into one, so the padding between columns is not tested.
    QCOMPARE(line.simplified(),
        QStringLiteral("12.345679 servo 08 A1 30 02 01 04 00 00 00 27 PRIM_READ slot 1 app 258 "
                       "RANGE"));
}

QTEST_GUILESS_MAIN(tst_frame_description)
#include "tst_frame_description.moc"
