// The settings file: what it holds, and every way a file can be wrong, each
// refused whole with a clear reason.

#include "config/parameter_items.h"
#include "config/settings_file.h"
#include "config/settings_table.h"
#include "support/settings_json.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A valid file's content, from which the rows below derive their variants by changing one thing.
ServoSettings example()
{
    ServoSettings settings;
    settings.app_id = 258;
    settings.slot = 3;
    // Whole seconds in UTC, so the time survives being written as 2026-12-16T18:48:09Z and
    // compares equal when read back.
    settings.saved_at = QDateTime(QDate(2026, 12, 16), QTime(18, 48, 9), Qt::UTC);
    settings.tool_version = QStringLiteral("0.1.0");
    // In the order of servo_param_prims, which the loop pairs by index, so a new item there needs
    // a value here. -200 and 32767 exercise the signed settings.
    const int values[] = {RANGE_180, 150, 60, 30, 8, 1, 3, -200, 32767};
    for (std::size_t i = 0; i < servo_param_prims.size(); ++i)
        settings.values.insert(servo_param_prims[i], values[i]);
    return settings;
}

QJsonObject example_json()
{
    return QJsonDocument::fromJson(example().to_json()).object();
}

// Edits the example as a JSON object. Such an object holds each key once and its numbers as
// numbers, so repeated keys and exact number spellings need the text helpers below.
QByteArray edited(const std::function<void(QJsonObject &)> &edit)
{
    return edited_json(example().to_json(), edit);
}

QByteArray with_setting(const QString &key, const QJsonValue &value)
{
    return with_setting(example().to_json(), key, value);
}

// The example file with the value of \a key (at the root or among the
// settings) written as \a text, which the file keeps as it is.
QByteArray with_text(const QString &key, const QByteArray &text)
{
    // The pattern relies on the writer's layout of one key per line and a space after the colon.
    // It replaces up to the next comma or line end, so "p1": 150, becomes "p1": 1e2, for the text
    // 1e2.
    QString json = QString::fromUtf8(example().to_json());
    // The pattern has a single group, so Qt takes \1 followed by a digit of the new number as
    // group 1 and then that digit.
    json.replace(QRegularExpression(QStringLiteral("(\"%1\": )[^,\n]*").arg(key)),
        QStringLiteral("\\1") + QString::fromUtf8(text));
    return json.toUtf8();
}

// The example file with \a key given once more, as \a text, before it.
QByteArray with_key_twice(const QString &key, const QByteArray &text)
{
    QString json = QString::fromUtf8(example().to_json());
    // For p1 and 300 this gives "p1": 300, "p1": 150. The good value stays last, so a reader that
    // keeps the last one would accept the file.
    json.replace(QRegularExpression(QStringLiteral("(\"%1\": )").arg(key)),
        QStringLiteral("\"%1\": %2, \\1").arg(key, QString::fromUtf8(text)));
    return json.toUtf8();
}

} // namespace

// Qt Test fills a table from each slot ending in _data, then runs the slot of the same name once
// per row. No slot depends on another.
class tst_settings_file : public QObject
{
    Q_OBJECT

private slots:
    void holds_the_nine_settings_and_their_origin();
    void bad_files_are_refused_whole_data();
    void bad_files_are_refused_whole();
    void numbers_are_read_as_written_data();
    void numbers_are_read_as_written();
    void huge_and_unreadable_files_are_not_read();
};

void tst_settings_file::holds_the_nine_settings_and_their_origin()
{
    const QJsonObject root = example_json();
    // The names and the version are spelled out instead of taken from the code, so a change to the
    // written format fails here.
    QCOMPARE(root.value("format").toString(), QStringLiteral("servo-config settings"));
    QCOMPARE(root.value("format_version").toInt(), 1);
    QCOMPARE(root.value("application_id").toInt(), 258);
    QCOMPARE(root.value("slot").toInt(), 3);
    QCOMPARE(root.value("saved_at").toString(), QStringLiteral("2026-12-16T18:48:09Z"));
    QCOMPARE(root.value("tool_version").toString(), QStringLiteral("0.1.0"));
    // QJsonObject returns its keys sorted, so this list is alphabetical whatever the order of the
    // settings.
    QCOMPARE(root.value("settings").toObject().keys(),
        QStringList({"d1", "left_point_offset", "motor_polarity", "p1", "p2", "pot_gap", "range",
            "right_point_offset", "td"}));
    QCOMPARE(root.value("settings").toObject().value("left_point_offset").toInt(), -200);

    QString error;
    const auto read = ServoSettings::from_json(example().to_json(), error);
    QVERIFY2(read, qPrintable(error));
    QCOMPARE(read->values, example().values);
    QCOMPARE(read->app_id, std::uint16_t(258));
    QCOMPARE(read->slot, 3);
    QCOMPARE(read->saved_at, example().saved_at);
}

void tst_settings_file::bad_files_are_refused_whole_data()
{
    QTest::addColumn<QByteArray>("text");
    // A part of the message that must appear in the error, not the whole of it.
    QTest::addColumn<QString>("reason");

    QTest::newRow("empty") << QByteArray() << "the file is empty";
    QTest::newRow("blanks only") << QByteArray(" \n\t ") << "the file is empty";
    QTest::newRow("not JSON") << QByteArray("P1=150\n") << "not valid JSON";
    QTest::newRow("cut short") << example().to_json().left(60) << "not valid JSON";
    // Bytes counted from 1 and never past the end of the file.
    QTest::newRow("cut short in a string")
        << QByteArray("{\"a\": \"abc") << "unterminated string at byte 10)";
    QTest::newRow("a list") << QByteArray("[1, 2]") << "holds no JSON object";
    QTest::newRow("another format")
        << edited([](QJsonObject &root) { root.insert("format", "something else"); })
        << "is not \"servo-config settings\"";
    QTest::newRow("format version 2")
        << edited([](QJsonObject &root) { root.insert("format_version", 2); })
        << "format version 2 is not one this tool reads";
    // A missing version is reported as null; it is not taken to be version 1.
    QTest::newRow("no format version")
        << edited([](QJsonObject &root) { root.remove("format_version"); })
        << "format version null";
    QTest::newRow("P1 256") << with_setting("p1", 256) << "p1 must be a whole number from 0 to 255";
    QTest::newRow("gap -1") << with_setting("pot_gap", -1) << "pot_gap must be a whole number";
    QTest::newRow("range 3") << with_setting("range", 3)
                             << "range must be a whole number from 0 to 2";
    // 40000 would fit 16 unsigned bits; it must be refused, not wrapped to -25536.
    QTest::newRow("left end 40000")
        << with_setting("left_point_offset", 40000) << "from -32768 to 32767, not 40000";
    QTest::newRow("P1 1.5") << with_setting("p1", 1.5) << "not 1.5";
    // Text that looks like a number is not converted.
    QTest::newRow("P1 as text") << with_setting("p1", "150") << "not \"150\"";
    QTest::newRow("unknown setting")
        << with_setting("current_limit", 120) << "unknown setting \"current_limit\"";
    QTest::newRow("unknown key") << edited([](QJsonObject &root) {
        root.insert("comment", "tuned");
    }) << "unknown key \"comment\"";
    // Inserting an undefined value into a QJsonObject removes the key.
    QTest::newRow("missing setting")
        << with_setting("td", QJsonValue::Undefined) << "missing setting \"td\"";
    QTest::newRow("no settings") << edited([](QJsonObject &root) { root.remove("settings"); })
                                 << "\"settings\" is missing";
    // Found by fuzzing: what the file says is shown one short line long.
    QTest::newRow("key with a line break")
        << edited([](QJsonObject &root) { root.insert("co\nmment", "tuned"); })
        << "unknown key \"co\\nmment\"";
    // The keys run from key100 to key199: three are named and the other 97 only counted, which
    // keeps the message short.
    QTest::newRow("a hundred unknown keys") << edited([](QJsonObject &root) {
        for (int key = 100; key < 200; ++key)
            root.insert(QStringLiteral("key%1").arg(key), key);
    }) << "unknown key \"key100\", \"key101\", \"key102\", and 97 more";
    QTest::newRow("P1 as text with a line break")
        << with_setting("p1", "1\n5\t") << "not \"1\\n5\\t\"";
    // Refused instead of being cut to 16 bits, which would give 4464.
    QTest::newRow("application ID 70000")
        << edited([](QJsonObject &root) { root.insert("application_id", 70000); })
        << "\"application_id\" must be a whole number from 0 to 65535";

    // A key given twice: Qt's reader would keep the last silently.
    QTest::newRow("P1 twice") << with_key_twice("p1", "300")
                              << "\"p1\" is given twice; a settings file names each key once";
    // The repetition alone is the error, even when both values agree.
    QTest::newRow("P1 twice, the same value")
        << with_key_twice("p1", "150") << "\"p1\" is given twice";
    QTest::newRow("slot twice") << with_key_twice("slot", "3") << "\"slot\" is given twice";
    // Keys are counted per object: p1 occurs in both settings objects, yet the key reported is
    // "settings".
    QTest::newRow("settings twice, the first an object")
        << with_key_twice("settings", "{\"p1\": 1}") << "\"settings\" is given twice";
    QTest::newRow("a key twice, once written with an escape")
        << with_key_twice("p1", "150").replace("\"p1\": 150, ", "\"p\\u0031\": 150, ")
        << "\"p1\" is given twice";
    // The repeated key is reported ahead of the unknown key "notes" that holds it.
    QTest::newRow("a key twice in an unknown object") << edited([](QJsonObject &root) {
        root.insert("notes", QJsonObject{{"a", 1}});
    }).replace("\"a\": 1", "\"a\": 1, \"a\": 2") << "\"a\" is given twice";
    // The text also breaks off, but the repetition found before that point is the reason given.
    QTest::newRow("a key twice behind broken JSON")
        << QByteArray("{\"format\": {}, \"format\": 1, ") << "\"format\" is given twice";
    // Whole numbers are judged from their text, not from the double it rounds to.
    QTest::newRow("P1 254.99999999999999999")
        << with_text("p1", "254.99999999999999999")
        << "p1 must be a whole number from 0 to 255, not 254.99999999999999999";
    // The nearest double is exactly 255, so a check on the double would let this through.
    QTest::newRow("P1 255.00000000000001")
        << with_text("p1", "255.00000000000001") << "not 255.00000000000001";
    // As a double this is 256 and out of range anyway; the row makes sure the message quotes the
    // number as written.
    QTest::newRow("P1 255.9999999999999999")
        << with_text("p1", "255.9999999999999999")
        << "p1 must be a whole number from 0 to 255, not 255.9999999999999999";
    QTest::newRow("P1 1.5e0") << with_text("p1", "1.5e0") << "not 1.5e0";
    QTest::newRow("P1 15e-1") << with_text("p1", "15e-1") << "not 15e-1";
    // Qt's reader takes no number beyond a double's range.
    QTest::newRow("P1 1e400") << with_text("p1", "1e400") << "not valid JSON (illegal number";
    // Half a step below the lowest value; cutting off the fraction would turn it into a valid
    // -32768.
    QTest::newRow("left end -32768.5")
        << with_text("left_point_offset", "-32768.5") << "not -32768.5";
    QTest::newRow("slot 3.0000000000000001")
        << with_text("slot", "3.0000000000000001") << "\"slot\" one from 0 to 31";
    QTest::newRow("format version 1.0000000000000001") << with_text("format_version",
        "1.0000000000000001") << "format version 1.0000000000000001 is not one this tool reads";
    // 150. is 4 characters, and a thousand zeros and the final 1 make 1005. The message shows both
    // ends and the length.
    QTest::newRow("P1 of a thousand digits")
        << with_text("p1", "150." + QByteArray(1000, '0') + "1")
        << "not 150.0000000000…000000000000001 (1005 characters)";
}

void tst_settings_file::bad_files_are_refused_whole()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, reason);

    QString error;
    // The result is empty for every row: no settings come back from a file that is wrong in one
    // place.
    QVERIFY(!ServoSettings::from_json(text, error));
    QVERIFY2(error.contains(reason), qPrintable(error));
    // The limit also holds for the rows with a hundred keys and a thousand digits, so file content
    // cannot flood the message.
    QVERIFY2(error.size() < 200, qPrintable(error));
}

void tst_settings_file::numbers_are_read_as_written_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("value");

    QTest::newRow("150") << "p1" << QByteArray("150") << 150;
    QTest::newRow("150.0") << "p1" << QByteArray("150.0") << 150;
    QTest::newRow("150.000000000000000000000")
        << "p1" << QByteArray("150.000000000000000000000") << 150;
    QTest::newRow("1e2") << "p1" << QByteArray("1e2") << 100;
    QTest::newRow("1E+2") << "p1" << QByteArray("1E+2") << 100;
    QTest::newRow("1.5e1") << "p1" << QByteArray("1.5e1") << 15;
    // A negative exponent is fine as long as only zeros fall behind the point: 1500e-1 is 150,
    // while 15e-1 is refused above.
    QTest::newRow("1500e-1") << "p1" << QByteArray("1500e-1") << 150;
    QTest::newRow("0.255e3") << "p1" << QByteArray("0.255e3") << 255;
    QTest::newRow("-0") << "pot_gap" << QByteArray("-0") << 0;
    // The exponent is far outside a double's range, but with zero digits the value is still 0.
    QTest::newRow("0e-400") << "pot_gap" << QByteArray("0e-400") << 0;
    QTest::newRow("-32768") << "left_point_offset" << QByteArray("-32768") << -32768;
    // The lowest value allowed, reached through a fraction and an exponent.
    QTest::newRow("-3.2768e4") << "left_point_offset" << QByteArray("-3.2768e4") << -32768;
}

void tst_settings_file::numbers_are_read_as_written()
{
    QFETCH(QString, key);
    QFETCH(QByteArray, text);
    QFETCH(int, value);

    QString error;
    const std::optional<ServoSettings> read = ServoSettings::from_json(with_text(key, text), error);
    QVERIFY2(read, qPrintable(error));
    // The values are stored by item, so the key used in the file is first looked up in the
    // settings table.
    const Setting *setting = setting_by_key(key.toLatin1().constData());
    QVERIFY(setting);
    QCOMPARE(read->values.value(setting->item), value);
}

void tst_settings_file::huge_and_unreadable_files_are_not_read()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QString error;

    QFile huge(folder.filePath("huge.json"));
    QVERIFY(huge.open(QIODevice::WriteOnly));
    // One byte over the limit and all blanks. Had the content been read, the error would be "the
    // file is empty", so the message below shows that the size is judged first.
    QVERIFY(huge.write(QByteArray(ServoSettings::MAX_FILE_BYTES + 1, ' ')) > 0);
    huge.close();
    QVERIFY(!ServoSettings::load(huge.fileName(), error));
    QVERIFY2(error.contains("far too large for a settings file"), qPrintable(error));

    QVERIFY(!ServoSettings::load(folder.filePath("missing.json"), error));
    QVERIFY2(error.startsWith("cannot read it"), qPrintable(error));

    QFile good(folder.filePath("good.json"));
    QVERIFY(good.open(QIODevice::WriteOnly));
    good.write(example().to_json());
    // Closing writes out what QFile still buffers; load opens the file by name and must find all
    // of it.
    good.close();
    // The counterpart to the refusals above: an ordinary file of the same folder loads.
    QVERIFY2(ServoSettings::load(good.fileName(), error), qPrintable(error));
}

// Nothing here needs a widget, so the test runs without a display.
QTEST_GUILESS_MAIN(tst_settings_file)
#include "tst_settings_file.moc"
