// The scan of a settings file's text: where the text stops being JSON, the
// first key given twice in one object (however it is written), and every
// number as written, with the whole number it says exactly.

#include "config/json_scan.h"

#include <QtTest>

using Numbers = QMap<QStringList, QByteArray>;
// The alias is needed here: the macro takes one argument, and the comma in QMap<QStringList,
// QByteArray> would split it in two. The declaration lets the map travel through a test table
// column.
Q_DECLARE_METATYPE(Numbers)

class tst_json_scan : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs each slot with the one of the same name plus _data and runs it once per row of
    // that table, so the two names must change together.
    void finds_what_qt_does_not_keep_data();
    void finds_what_qt_does_not_keep();
    void whole_numbers_are_read_exactly_data();
    void whole_numbers_are_read_exactly();
};

// Each row gives a text, the byte offset where scanning must stop, the path of the repeated key
// and the numbers found. Paths run from the outermost object inwards, so {"s", "p1"} is p1 inside
// s.
void tst_json_scan::finds_what_qt_does_not_keep_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<qsizetype>("stops_at");
    QTest::addColumn<QStringList>("repeated");
    QTest::addColumn<Numbers>("numbers");

    // Stands for a text that is JSON to its end. No byte offset can be negative, so it can't be
    // confused with a stop at 0, which the empty text gives.
    const qsizetype whole = -1;
    QTest::newRow("one number") << QByteArray("{\"a\": 1}") << whole << QStringList()
                                << Numbers{{{"a"}, "1"}};
    QTest::newRow("numbers as written, by their keys")
        << QByteArray("{\"s\": {\"p1\": 150.0, \"p2\": -1E+2}, \"v\": 1}") << whole << QStringList()
        << Numbers{{{"s", "p1"}, "150.0"}, {{"s", "p2"}, "-1E+2"}, {{"v"}, "1"}};
    // A path of keys can't name a list element, so both the 1 and the x inside the list's object
    // are left out.
    QTest::newRow("numbers in lists not kept")
        << QByteArray("{\"l\": [1, {\"x\": 2}], \"n\": null, \"t\": true}") << whole
        << QStringList() << Numbers();
    // The first value stays: "1" is kept and the later "2" doesn't replace it.
    QTest::newRow("a key twice") << QByteArray("{\"a\": 1, \"a\": 2}") << whole << QStringList{"a"}
                                 << Numbers{{{"a"}, "1"}};
    // The repeated key is reported with the keys around it, and it counts as repeated whatever its
    // values are.
    QTest::newRow("a key twice inside") << QByteArray("{\"s\": {\"a\": {}, \"a\": []}}") << whole
                                        << QStringList{"s", "a"} << Numbers();
    QTest::newRow("a key once in each of two objects")
        << QByteArray("{\"a\": {\"b\": 1}, \"c\": {\"b\": 2}}") << whole << QStringList()
        << Numbers{{{"a", "b"}, "1"}, {{"c", "b"}, "2"}};
    QTest::newRow("a key twice, once escaped")
        << QByteArray("{\"p1\": 1, \"p\\u0031\": 2}") << whole << QStringList{"p1"}
        << Numbers{{{"p1"}, "1"}};
    // The four UTF-8 bytes and the surrogate pair d83d de00 both spell U+1F600, so the pair must
    // be joined into one character before comparing.
    QTest::newRow("a key twice, as UTF-8 and as an escaped pair")
        << QByteArray("{\"\xF0\x9F\x98\x80\": 1, \"\\ud83d\\ude00\": 2}") << whole
        << QStringList{QString::fromUtf8("\xF0\x9F\x98\x80")}
        << Numbers{{{QString::fromUtf8("\xF0\x9F\x98\x80")}, "1"}};
    QTest::newRow("keys that differ by their escapes")
        << QByteArray("{\"a\\\"b\": 1, \"a\\\\b\": 2, \"a/b\": 3, \"a\\/c\": 4}") << whole
        << QStringList()
        << Numbers{{{"a\"b"}, "1"}, {{"a\\b"}, "2"}, {{"a/b"}, "3"}, {{"a/c"}, "4"}};
    // The value is the string }{", and its brace and escaped quote must not end the object or the
    // string, or b would be missed.
    QTest::newRow("braces and quotes in a string")
        << QByteArray("{\"a\": \"}{\\\",\", \"b\": 1}") << whole << QStringList()
        << Numbers{{{"b"}, "1"}};
    QTest::newRow("a byte order mark")
        << QByteArray("\xEF\xBB\xBF{}") << whole << QStringList() << Numbers();
    // The number 1 belongs to the second a, so it isn't kept although the first a held no number.
    // The text is also cut short, but the stop column isn't compared in rows with a repeated key.
    QTest::newRow("a key twice, then broken")
        << QByteArray("{\"a\": {}, \"a\": 1, ") << whole << QStringList{"a"} << Numbers();
    // The stop is at the quote where a comma was due: the brace is byte 0, the 1 is byte 6 and the
    // quote byte 8. The second a is therefore not reached, while the number already read stays.
    QTest::newRow("broken, then a key twice") << QByteArray("{\"a\": 1 \"a\": 2}") << qsizetype(8)
                                              << QStringList() << Numbers{{{"a"}, "1"}};
    QTest::newRow("empty") << QByteArray() << qsizetype(0) << QStringList() << Numbers();
    // With nothing but blanks the stop is the length of the text, one past its last byte.
    QTest::newRow("blanks only") << QByteArray(" \n") << qsizetype(2) << QStringList() << Numbers();
    QTest::newRow("a comma before the brace")
        << QByteArray("{\"a\": 1,}") << qsizetype(8) << QStringList() << Numbers{{{"a"}, "1"}};
    QTest::newRow("no colon") << QByteArray("{\"a\" 1}") << qsizetype(5) << QStringList()
                              << Numbers();
    // A 0 ends the number, so it is kept as "0" and the stop falls on the 1 after it. Compare 1.
    // below, where the number is unfinished and nothing is kept.
    QTest::newRow("a leading zero")
        << QByteArray("{\"a\": 01}") << qsizetype(7) << QStringList() << Numbers{{{"a"}, "0"}};
    QTest::newRow("a point without digits")
        << QByteArray("{\"a\": 1.}") << qsizetype(8) << QStringList() << Numbers();
    QTest::newRow("a plus sign") << QByteArray("{\"a\": +1}") << qsizetype(6) << QStringList()
                                 << Numbers();
    QTest::newRow("something after the value")
        << QByteArray("{} x") << qsizetype(3) << QStringList() << Numbers();
    QTest::newRow("a raw control character in a string")
        << QByteArray("{\"a\": \"\x01\"}") << qsizetype(7) << QStringList() << Numbers();
    // The stop is on the x after the backslash, not on the backslash at byte 3.
    QTest::newRow("an unknown escape")
        << QByteArray("{\"a\\x\": 1}") << qsizetype(4) << QStringList() << Numbers();
    QTest::newRow("a short \\u escape")
        << QByteArray("{\"\\u12\": 1}") << qsizetype(6) << QStringList() << Numbers();
    // C0 80 would be a two-byte spelling of U+0000, which UTF-8 forbids. The stop is at the first
    // byte of the bad sequence, as it is for the encoded surrogate below.
    QTest::newRow("an overlong UTF-8 form")
        << QByteArray("{\"\xC0\x80\": 1}") << qsizetype(2) << QStringList() << Numbers();
    QTest::newRow("a surrogate in UTF-8")
        << QByteArray("{\"\xED\xA0\x80\": 1}") << qsizetype(2) << QStringList() << Numbers();
    QTest::newRow("a word cut short")
        << QByteArray("{\"a\": tru}") << qsizetype(9) << QStringList() << Numbers();
    QTest::newRow("cut short in a string")
        << QByteArray("{\"a\": \"abc") << qsizetype(10) << QStringList() << Numbers();
    // Brackets at offsets 0 to 511 are taken and the 513th is refused, so the depth limit is 512.
    // The stop comes from the limit, not from the end of the 600 bytes.
    QTest::newRow("nested too deep")
        << QByteArray(600, '[') << qsizetype(512) << QStringList() << Numbers();
}

void tst_json_scan::finds_what_qt_does_not_keep()
{
    QFETCH(QByteArray, text);
    QFETCH(qsizetype, stops_at);
    QFETCH(QStringList, repeated);
    QFETCH(Numbers, numbers);

    const JsonScan scan = scan_json(text);
    QCOMPARE(scan.repeated_key, repeated);
    // The stop is compared just for texts without a repeated key; the numbers are compared in
    // either case, so those found before a break count too.
    if (repeated.isEmpty())
        QCOMPARE(scan.stops_at, stops_at);
    QCOMPARE(scan.numbers, numbers);
}

// In rows where whole is false the value column is a filler 0 and isn't compared.
void tst_json_scan::whole_numbers_are_read_exactly_data()
{
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<bool>("whole");
    QTest::addColumn<qint64>("value");

    QTest::newRow("150") << QByteArray("150") << true << qint64(150);
    QTest::newRow("-0") << QByteArray("-0") << true << qint64(0);
    QTest::newRow("150.0") << QByteArray("150.0") << true << qint64(150);
    QTest::newRow("1e2") << QByteArray("1e2") << true << qint64(100);
    QTest::newRow("1E+2") << QByteArray("1E+2") << true << qint64(100);
    // The exponent cancels the trailing zero: 10 times a tenth is 1. A negative exponent alone
    // doesn't make a number fractional.
    QTest::newRow("10e-1") << QByteArray("10e-1") << true << qint64(1);
    QTest::newRow("0.5e1") << QByteArray("0.5e1") << true << qint64(5);
    QTest::newRow("-32768") << QByteArray("-32768") << true << qint64(-32768);
    // This exponent doesn't fit in 64 bits, yet zero times any power of ten is zero, so the size
    // of the exponent must not decide the answer.
    QTest::newRow("0e99999999999999999999")
        << QByteArray("0e99999999999999999999") << true << qint64(0);
    QTest::newRow("0.000e-5") << QByteArray("0.000e-5") << true << qint64(0);
    QTest::newRow("eighteen nines")
        << QByteArray("999999999999999999") << true << qint64(999999999999999999);
    QTest::newRow("1e17") << QByteArray("1e17") << true << qint64(100000000000000000);
    QTest::newRow("1.5") << QByteArray("1.5") << false << qint64(0);
    // As a double this would round to 255 and look whole, as would the next row. The digits
    // themselves have to be examined.
    QTest::newRow("254.99999999999999999")
        << QByteArray("254.99999999999999999") << false << qint64(0);
    QTest::newRow("255.00000000000001") << QByteArray("255.00000000000001") << false << qint64(0);
    QTest::newRow("15e-1") << QByteArray("15e-1") << false << qint64(0);
    QTest::newRow("1e-99999999999999999999")
        << QByteArray("1e-99999999999999999999") << false << qint64(0);
    // The accepted range ends at eighteen digits: 999999999999999999 passes, while 1e18 is refused
    // although a qint64 could hold it.
    QTest::newRow("1e18, beyond the range") << QByteArray("1e18") << false << qint64(0);
    QTest::newRow("1e99999999999999999999")
        << QByteArray("1e99999999999999999999") << false << qint64(0);
    QTest::newRow("not a number") << QByteArray("1x") << false << qint64(0);
    QTest::newRow("nothing") << QByteArray() << false << qint64(0);
}

void tst_json_scan::whole_numbers_are_read_exactly()
{
    QFETCH(QByteArray, written);
    QFETCH(bool, whole);
    QFETCH(qint64, value);

    const std::optional<qint64> number = exact_whole_number(written);
    QCOMPARE(number.has_value(), whole);
    // Guards the dereference: reading an empty optional is undefined.
    if (whole)
        QCOMPARE(*number, value);
}

// Runs the tests under a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(tst_json_scan)
#include "tst_json_scan.moc"
