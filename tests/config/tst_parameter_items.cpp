// The vocabulary of the bus: requests built byte for byte, values read out of
// responses, and the grammar of a number typed into a field.

#include "config/number_entry.h"
#include "config/parameter_items.h"
#include "link/bus_frame.h"

#include <QtTest>

#include <optional>

// Checks three separate steps between a typed number and the bytes on the wire. Requests are
// compared as hex text before addressing, then addressed to slot 1 and tested for validity.
// Replies made by a small helper are read back as an unsigned byte, a signed byte and a signed
// word, so one pair of value bytes shows all three readings. Typed text is parsed into 64 bits
// that wrap on overflow, and the write requests then keep just the low 8 or 16 of such bits. The
// tests share no state, and each table feeds the slot of the same name.
class tst_parameter_items : public QObject
{
    Q_OBJECT

private slots:
    void requests_data();
    void requests();
    void read_sequence_is_the_nine_items_in_order();
    void values_data();
    void values();
    void number_entry_data();
    void number_entry();
};

namespace {

// Makes a ten-byte reply from application ID 258 (bytes 02 01, low byte first) with the given hex
// digits as its value. The item byte stays 0, so the readers under test must work from the value
// bytes alone.
QByteArray response(const char *value_hex)
{
    QByteArray frame = QByteArray::fromHex("08A13202010000000000");
    const QByteArray value = QByteArray::fromHex(value_hex);
    // The length replaced equals the length put in, so the frame keeps its ten bytes whether two
    // or three value bytes are given.
    frame.replace(BusFrame::OFFSET_VALUE, value.size(), value);
    return frame;
}

} // namespace

// Expected bytes, counted from 0: byte 2 is 30 for a read and 31 for a write or save, bytes 3 and
// 4 hold the application ID low byte first, byte 5 the item, and the value starts at byte 6.
void tst_parameter_items::requests_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("read RANGE for 258")
        << read_request(258, RANGE) << QByteArray("08 00 30 02 01 04 00 00 00 00");
    // Two different ID bytes show the order: 0xABCD goes out as CD AB.
    QTest::newRow("read RIGHT_POINT_OFFSET for 0xABCD")
        << read_request(0xABCD, RIGHT_POINT_OFFSET) << QByteArray("08 00 30 CD AB 23 00 00 00 00");
    // An ID of 0 still gives a complete request; it isn't refused.
    QTest::newRow("read P1 before any servo: application ID 0")
        << read_request(0, P1) << QByteArray("08 00 30 00 00 11 00 00 00 00");
    QTest::newRow("save before any servo: application ID 0")
        << save_request(0) << QByteArray("08 00 31 00 00 30 00 00 00 00");
    QTest::newRow("save for 258") << save_request(258)
                                  << QByteArray("08 00 31 02 01 30 00 00 00 00");
    QTest::newRow("150 to P1") << write_byte(258, P1, 150)
                               << QByteArray("08 00 31 02 01 11 96 00 00 00");
    // 256 is 0x100 and loses its high bit, giving 00. The value is cut, not clamped to FF;
    // likewise 300, which is 0x12C, leaves 2C.
    QTest::newRow("256 to P1: low byte 00")
        << write_byte(258, P1, 256) << QByteArray("08 00 31 02 01 11 00 00 00 00");
    QTest::newRow("300 to P1: low byte 2C")
        << write_byte(258, P1, 300) << QByteArray("08 00 31 02 01 11 2C 00 00 00");
    // As 64 bits, -1 has every bit set, so this row fails if a byte write lets anything spill into
    // byte 7.
    QTest::newRow("-1 to POT_GAP: FF, byte 7 stays 0") << write_byte(
        258, POT_GAP, std::uint64_t(-1)) << QByteArray("08 00 31 02 01 21 FF 00 00 00");
    QTest::newRow("-1 to LEFT_POINT_OFFSET: FF FF") << write_word(
        258, LEFT_POINT_OFFSET, std::uint64_t(-1)) << QByteArray("08 00 31 02 01 22 FF FF 00 00");
    // -10 in 16 bits is 0xFFF6, sent low byte first as F6 FF.
    QTest::newRow("-10 to RIGHT_POINT_OFFSET: F6 FF") << write_word(
        258, RIGHT_POINT_OFFSET, std::uint64_t(-10)) << QByteArray("08 00 31 02 01 23 F6 FF 00 00");
    QTest::newRow("0x12345 to LEFT_POINT_OFFSET: bits above 16 lost, byte 8 stays 0") << write_word(
        258, LEFT_POINT_OFFSET, 0x12345) << QByteArray("08 00 31 02 01 22 45 23 00 00");
    // The codes don't follow the angles: 120 is 0, 90 is 1 and 180 is 2.
    QTest::newRow("RANGE 90") << write_request(258, RANGE, RANGE_90)
                              << QByteArray("08 00 31 02 01 04 01 00 00 00");
    QTest::newRow("RANGE 120") << write_request(258, RANGE, RANGE_120)
                               << QByteArray("08 00 31 02 01 04 00 00 00 00");
    QTest::newRow("RANGE 180") << write_request(258, RANGE, RANGE_180)
                               << QByteArray("08 00 31 02 01 04 02 00 00 00");
    // The fourth argument lands in byte 7, while the third, here 0, fills byte 6.
    QTest::newRow("move Center: byte 7 = 20") << write_request(258, TRESK_CMD, 0, TRESK_CENTER)
                                              << QByteArray("08 00 31 02 01 32 00 20 00 00");
    QTest::newRow("move Right: byte 7 = 40") << write_request(258, TRESK_CMD, 0, TRESK_RIGHT)
                                             << QByteArray("08 00 31 02 01 32 00 40 00 00");
}

// The comparison has to come first, since addressing changes the request in place.
void tst_parameter_items::requests()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, bytes);

    // Bytes 1 and 9 stay 0 for the link worker to fill in.
    QCOMPARE(BusFrame::to_hex(request), bytes);

    // Once addressed, the request leaves the link as a valid frame.
    BusFrame::address(request, 1);
    QVERIFY(BusFrame::is_valid(request));
    // Slot 1 is expected as A1 in the frame, not as a plain 01.
    QCOMPARE(int(BusFrame::byte_at(request, BusFrame::OFFSET_PHYID)), 0xA1);
}

void tst_parameter_items::read_sequence_is_the_nine_items_in_order()
{
    // Written as plain decimals rather than by name, so a renumbered constant fails here. They
    // match the item bytes above: 17 is hex 11 (P1) and 35 is hex 23 (RIGHT_POINT_OFFSET).
    const QList<int> expected{4, 17, 18, 19, 21, 32, 33, 34, 35};
    QList<int> sequence;
    for (const std::uint8_t item : servo_param_prims)
        sequence << item;
    QCOMPARE(sequence, expected);
}

// The byte columns read byte 6 alone; the word column joins bytes 6 and 7, low byte first.
void tst_parameter_items::values_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<int>("unsigned_byte");
    QTest::addColumn<int>("signed_byte");
    QTest::addColumn<int>("signed_word");

    QTest::newRow("00 00") << response("0000") << 0 << 0 << 0;
    // C8 is 200, or 200 - 256 = -56 as a signed byte. The word is 0x00C8, whose sign bit is clear,
    // so it stays 200.
    QTest::newRow("C8 00: 200 unsigned, -56 signed") << response("C800") << 200 << -56 << 200;
    QTest::newRow("FF 00: RANGE -1, matching no range") << response("FF00") << 255 << -1 << 255;
    // The word is 0xFF38, 65336 - 65536 = -200. The low byte 38 is positive by itself, so a byte
    // reader gives 56 for a word-sized item.
    QTest::newRow("38 FF: -200") << response("38FF") << 0x38 << 0x38 << -200;
    QTest::newRow("FF FF: -1") << response("FFFF") << 255 << -1 << -1;
    QTest::newRow("F6 FF: -10") << response("F6FF") << 0xF6 << -10 << -10;
    QTest::newRow("7F 00") << response("7F00") << 127 << 127 << 127;
    QTest::newRow("80 00") << response("8000") << 128 << -128 << 128;
    QTest::newRow("FF 7F: largest word") << response("FF7F") << 255 << -1 << 32767;
    QTest::newRow("00 80: smallest word") << response("0080") << 0 << 0 << -32768;
    // The third byte, AA, lands in byte 8 and must leave all three readings at 5.
    QTest::newRow("byte 8 is never read") << response("0500AA") << 5 << 5 << 5;
}

void tst_parameter_items::values()
{
    QFETCH(QByteArray, frame);
    QFETCH(int, unsigned_byte);
    QFETCH(int, signed_byte);
    QFETCH(int, signed_word);

    QCOMPARE(value_unsigned_byte(frame), unsigned_byte);
    QCOMPARE(value_signed_byte(frame), signed_byte);
    QCOMPARE(value_signed_word(frame), signed_word);
}

// The number column holds the 64-bit pattern, so a negative entry appears as 2^64 minus its size.
void tst_parameter_items::number_entry_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<quint64>("number");

    // The 0 is a filler that the test doesn't compare for refused text.
    const auto refused = [](const char *name, const QString &text) {
        QTest::newRow(name) << text << false << quint64(0);
    };
    const auto accepted = [](const char *name, const QString &text, quint64 number) {
        QTest::newRow(name) << text << true << number;
    };

    accepted("150", "150", 150);
    accepted("0", "0", 0);
    accepted("+7", "+7", 7);
    accepted("-20 with blanks around", "   -20  ", quint64(-20));
    accepted("tab and newline around", "\t12\n", 12);
    accepted("leading zeros", "007", 7);
    accepted("-0", "-0", 0);
    accepted("-1", "-1", ~quint64(0));
    // Gives the same bits as -1 above; the parsed result alone can't tell the two entries apart.
    accepted("2^64 - 1", "18446744073709551615", ~quint64(0));
    // Too large a number is accepted and reduced modulo 2^64 rather than refused or held at the
    // maximum.
    accepted("2^64 wraps to 0", "18446744073709551616", 0);
    // 1234567890123456789012345678901234567890 mod 2^64.
    accepted("40 digits: low 64 bits exact", "1234567890123456789012345678901234567890",
        Q_UINT64_C(12446928571455179474));
    // The sign applies after the reduction: 0 minus the low 64 bits of the digits, again modulo
    // 2^64.
    accepted("40 digits negative", "-1234567890123456789012345678901234567890",
        quint64(0) - Q_UINT64_C(12446928571455179474));
    // The text has 102 digits but its value is 42, so the length of the text must not count as
    // overflow.
    accepted("leading zeros beyond 64 bits", QString(100, QLatin1Char('0')) + "42", 42);

    refused("empty", "");
    refused("blanks only", "   ");
    refused("junk", "abc");
    refused("digits then junk", "12a");
    refused("fraction", "1.5");
    refused("hexadecimal", "0x10");
    refused("exponent", "1e3");
    refused("lone minus", "-");
    refused("lone plus", " + ");
    refused("two signs", "+-5");
    // Blanks are allowed around the whole entry but not between the sign and its digits.
    refused("sign after blank", "- 5");
    refused("blank inside", "1 2");
    refused("thousands separator", "1,000");
    // Unicode classes these as decimal digits, so a check such as QChar::isDigit would let them
    // in. The grammar takes just the ASCII 0 to 9.
    refused("Arabic-Indic digits", QString::fromUtf8("\u0661\u0662"));
    refused("fullwidth digits", QString::fromUtf8("\uFF11\uFF12"));
    refused("superscript two", QString::fromUtf8("\u00B2"));
    refused("Unicode minus sign", QString::fromUtf8("\u22125"));
}

void tst_parameter_items::number_entry()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(quint64, number);

    const std::optional<std::uint64_t> parsed = parse_number(text);
    QCOMPARE(parsed.has_value(), accepted);
    // Refused text leaves the optional empty, and it must not be dereferenced then.
    if (accepted)
        QCOMPARE(quint64(*parsed), number);
}

QTEST_GUILESS_MAIN(tst_parameter_items)
#include "tst_parameter_items.moc"
