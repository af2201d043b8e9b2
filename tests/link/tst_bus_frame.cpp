/*
 * Checks the checksum of a ten-byte bus frame and the mapping between slot numbers and physical
 * IDs against values worked out by hand. Each checksum row is summed with the checksum's place
 * zero, then with the checksum filled in, then with one bit of it spoiled, then with another
 * marker byte. The ID tests rebuild the table from its bit rule and then look up indexes in both
 * directions. The tests share no state, so they hold in any order.
 */
#include "link/bus_frame.h"

#include <QtTest>

class tst_bus_frame : public QObject
{
    Q_OBJECT

private slots:
    void checksum_data();
    void checksum();
    void carry_is_folded_after_every_byte();
    void id_table_follows_its_bit_rule();
    void get_phyid_uses_low_five_bits_data();
    void get_phyid_uses_low_five_bits();
    void phyid_index_ignores_upper_bits();
};

static QByteArray bytes(const char *hex)
{
    return QByteArray::fromHex(hex);
}

void tst_bus_frame::checksum_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<int>("checksum");

    // The tenth byte, the checksum's place, is zero in each row, so summing the frame gives the
    // value to put there.
    QTest::newRow("idle to slot 0: 08 00 00 00 00 00 00 00 00")
        << bytes("08000000000000000000") << 0xFF;
    QTest::newRow("idle to slot 1: 08 A1 00 00 00 00 00 00 00")
        << bytes("08A10000000000000000") << 0x5E;
    // A1 + 30 + 02 + 01 + 04 = D8, and FF - D8 = 27.
    QTest::newRow("read RANGE from 258 to slot 1: 08 A1 30 02 01 04 00 00 00")
        << bytes("08A13002010400000000") << 0x27;
    QTest::newRow("save for 258 to slot 2: 08 22 31 02 01 30 00 00 00")
        << bytes("08223102013000000000") << 0x79;
}

void tst_bus_frame::checksum()
{
    QFETCH(QByteArray, frame);
    QFETCH(int, checksum);

    QCOMPARE(int(BusFrame::crc_check(frame, BusFrame::SIZE)), checksum);

    QByteArray complete = frame;
    complete[BusFrame::OFFSET_CHECKSUM] = char(checksum);
    // With the checksum in place the sum comes to FF, for instance D8 + 27, and FF - FF is 0.
    QCOMPARE(int(BusFrame::crc_check(complete, BusFrame::SIZE)), 0);
    QVERIFY(BusFrame::is_valid(complete));

    // A checksum of 5E becomes 5F: A1 + 5F = 100 folds to 01, and the result is FE instead of 0.
    complete[BusFrame::OFFSET_CHECKSUM] = char(checksum ^ 0x01);
    QVERIFY(BusFrame::crc_check(complete, BusFrame::SIZE) != 0);
    QVERIFY(!BusFrame::is_valid(complete));

    // Byte 0, the marker, is never summed.
    QByteArray other_marker = frame;
    other_marker[0] = char(0x55);
    QCOMPARE(int(BusFrame::crc_check(other_marker, BusFrame::SIZE)), checksum);
}

void tst_bus_frame::carry_is_folded_after_every_byte()
{
    // A1 + 30 = D1; + 34 = 105, folded to 06; + F9 = FF. Folding only once at
    // the end would give 1FF -> 00 instead, and a checksum of FF, not 00.
    const QByteArray frame = bytes("08A13034F9");
    QCOMPARE(int(BusFrame::crc_check(frame, 3)), 0xFF - 0xD1);
    QCOMPARE(int(BusFrame::crc_check(frame, 4)), 0xFF - 0x06);
    QCOMPARE(int(BusFrame::crc_check(frame, 5)), 0x00);

    // Entries past the end of a short frame are not read.
    QCOMPARE(int(BusFrame::crc_check(frame, 100)), 0x00);
}

void tst_bus_frame::id_table_follows_its_bit_rule()
{
    for (int index = 0; index < BusFrame::SLOT_COUNT; ++index) {
        const auto bit = [index](int n) { return (index >> n) & 1; };
        // Index 1 sets bits 5 and 7, giving A1; index 2 sets bit 5, giving 22; in index 3 bit 5
        // cancels out, giving 83.
        const int expected = index | (bit(0) ^ bit(1) ^ bit(2)) << 5
            | (bit(2) ^ bit(3) ^ bit(4)) << 6 | (bit(0) ^ bit(2) ^ bit(4)) << 7;
        QCOMPARE(int(BusFrame::IDTable[index]), expected);
        QCOMPARE(BusFrame::phyid_index(BusFrame::IDTable[index]), index);
    }
}

void tst_bus_frame::get_phyid_uses_low_five_bits_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("phyid");
    QTest::newRow("0") << 0 << 0x00;
    QTest::newRow("1") << 1 << 0xA1;
    QTest::newRow("31") << 31 << 0xFF;
    QTest::newRow("32 wraps to 0") << 32 << 0x00;
    QTest::newRow("33 wraps to 1") << 33 << 0xA1;
    // In two's complement the low five bits of -1 are all ones, which is 31.
    QTest::newRow("-1 wraps to 31") << -1 << 0xFF;
}

void tst_bus_frame::get_phyid_uses_low_five_bits()
{
    QFETCH(int, index);
    QFETCH(int, phyid);
    QCOMPARE(int(BusFrame::get_phyid(index)), phyid);
}

void tst_bus_frame::phyid_index_ignores_upper_bits()
{
    // 0x03 carries slot 3 with upper bits that disagree with the table (0x83).
    QCOMPARE(BusFrame::phyid_index(0x03), 3);
    // E3 is 111 00011, and the last five bits are 3.
    QCOMPARE(BusFrame::phyid_index(0xE3), 3);
    QCOMPARE(BusFrame::phyid_index(0xFF), 31);
}

QTEST_APPLESS_MAIN(tst_bus_frame)
#include "tst_bus_frame.moc"
