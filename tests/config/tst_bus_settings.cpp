// The bus file: the settings of several servos in one file, each servo's as
// a settings file holds them under its ID, read back as exactly as a
// settings file and refused whole with a clear reason.

#include "config/bus_settings.h"
#include "config/item_codes.h"
#include "support/settings_json.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Every broken input starts as a good bus file that edited() or with_entry() changes in one place,
// so the reason reported can be traced to that change. The _data() methods pair each text with a
// part of the message expected, and the test methods hand the text to bus_settings, which returns
// the servos or fills in an error. The number 150 given to the builders comes back as P1. Only the
// last test goes through a file on disk, where load_any() has to tell the two kinds apart.
const QList<std::uint16_t> IDS{257, 258, 300};

QByteArray edited(const std::function<void(QJsonObject &)> &edit)
{
    return edited_json(new_bus_settings(IDS, 150), edit);
}

/// The bus file with servo \a key's entry changed by \a edit.
QByteArray with_entry(const QString &key, const std::function<void(QJsonObject &)> &edit)
{
    // QJsonValue::toObject() returns a copy, so the changed entry has to be put back into servos
    // and servos back into root; without both inserts the edit would be lost. A key that is not in
    // the file would yield an empty object and be added as a new entry, so key has to be one of
    // IDS.
    return edited([&key, &edit](QJsonObject &root) {
        QJsonObject servos = root.value("servos").toObject();
        QJsonObject entry = servos.value(key).toObject();
        edit(entry);
        servos.insert(key, entry);
        root.insert("servos", servos);
    });
}

// A short write counts as a failure too. The QFile closes as it goes out of scope, so the bytes
// are on their way to disk before the caller reads the path.
bool write_file(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class tst_bus_settings : public QObject
{
    Q_OBJECT

private slots:
    void reads_back_what_it_keeps();
    void bad_bus_files_are_refused_whole_data();
    void bad_bus_files_are_refused_whole();
    void a_file_to_load_is_either_kind_data();
    void a_file_to_load_is_either_kind();
};

void tst_bus_settings::reads_back_what_it_keeps()
{
    QString error;
    // The IDs are given out of order on purpose of the checks below: 300 comes first and holds
    // slot 1, 257 comes second and holds slot 2, yet the list read back starts with 257 and ends
    // with 300.
    const std::optional<QList<ServoSettings>> servos
        = bus_settings::from_json(new_bus_settings({300, 257, 258}, 150), error);
    QVERIFY2(servos, qPrintable(error));
    QCOMPARE(servos->size(), 3);
    // In the order of their IDs, each with its own slot and settings.
    QCOMPARE(servos->at(0).app_id, std::uint16_t(257));
    QCOMPARE(servos->at(0).slot, 2);
    QCOMPARE(servos->at(2).app_id, std::uint16_t(300));
    QCOMPARE(servos->at(2).slot, 1);
    for (const ServoSettings &servo : *servos) {
        QCOMPARE(servo.values.size(), 9);
        QCOMPARE(servo.values.value(P1), 150);
    }
    const QDateTime when(QDate(2026, 12, 18), QTime(13, 2, 11), Qt::UTC);
    // The same time goes into both calls of to_json(), so only the settings could make the two
    // texts differ.
    const QByteArray written = bus_settings::to_json(*servos, when);
    const std::optional<QList<ServoSettings>> again = bus_settings::from_json(written, error);
    QVERIFY2(again, qPrintable(error));
    // Written, read and written again: a setting that reading dropped or altered would show up as
    // a difference in the text.
    QCOMPARE(bus_settings::to_json(*again, when), written);
}

void tst_bus_settings::bad_bus_files_are_refused_whole_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("reason");

    QTest::newRow("empty") << QByteArray() << "the file is empty";
    QTest::newRow("not JSON") << QByteArray("{\"servos\": ") << "not valid JSON";
    QTest::newRow("format version 2")
        << edited([](QJsonObject &root) { root.insert("format_version", 2); })
        << "format version 2 is not one this tool reads (it reads 1)";
    QTest::newRow("no format version")
        << edited([](QJsonObject &root) { root.remove("format_version"); })
        << "\"format_version\" is missing or not a number";
    QTest::newRow("unknown key") << edited([](QJsonObject &root) {
        root.insert("robot", "hexapod");
    }) << "unknown key \"robot\"";
    QTest::newRow("no servos") << edited([](QJsonObject &root) { root.remove("servos"); })
                               << "\"servos\" is missing";
    // A list in place of the object is treated like an absent key and gets the same reason.
    QTest::newRow("servos a list")
        << edited([](QJsonObject &root) { root.insert("servos", QJsonValue(QJsonArray{1})); })
        << "\"servos\" is missing";
    // An object that is there but empty is a case of its own, with its own reason.
    QTest::newRow("not one servo")
        << edited([](QJsonObject &root) { root.insert("servos", QJsonObject()); })
        << "it holds no servo's settings";
    QTest::newRow("an entry that is a number") << edited([](QJsonObject &root) {
        QJsonObject servos = root.value("servos").toObject();
        // insert() on a key already present replaces its value, so the settings of 258 give way to
        // the number 5.
        servos.insert("258", 5);
        root.insert("servos", servos);
    }) << "the entry \"258\" is not a servo's settings";
    QTest::newRow("an entry of another format")
        << with_entry("300", [](QJsonObject &entry) { entry.insert("format", "notes"); })
        << "the entry \"300\": not a settings file";
    // The bad entry has the highest ID; the two good ones before it must not be returned either.
    QTest::newRow("an entry's P1 out of range") << with_entry("300", [](QJsonObject &entry) {
        QJsonObject settings = entry.value("settings").toObject();
        settings.insert("p1", 300);
        entry.insert("settings", settings);
    }) << "the entry \"300\": p1 must be a whole number from 0 to 255, not 300";
    QTest::newRow("an entry missing a setting") << with_entry("257", [](QJsonObject &entry) {
        QJsonObject settings = entry.value("settings").toObject();
        settings.remove("td");
        entry.insert("settings", settings);
    }) << "the entry \"257\": missing setting \"td\"";
    QTest::newRow("an entry with an unknown key")
        << with_entry("257", [](QJsonObject &entry) { entry.insert("colour", "red"); })
        << "the entry \"257\": unknown key \"colour\"";
    QTest::newRow("a key that is not the ID as written") << edited([](QJsonObject &root) {
        QJsonObject servos = root.value("servos").toObject();
        // take() removes the entry and hands it over, so the settings still name 257 while the key
        // now reads "0257". As numbers the two are equal; only a comparison as text tells them
        // apart.
        servos.insert("0257", servos.take("257"));
        root.insert("servos", servos);
    }) << "the entry \"0257\" holds the settings of ID 257";
    QTest::newRow("a key of a thousand characters") << edited([](QJsonObject &root) {
        QJsonObject servos = root.value("servos").toObject();
        // Shown in full, this key alone would break the limit of 250 characters on the message, so
        // the reason gives its length instead.
        servos.insert(QString(1000, QLatin1Char('7')), servos.take("257"));
        root.insert("servos", servos);
    }) << "(1000 characters)\" holds the settings of ID 257";
    for (const InexactFile &file : inexact_bus_files())
        QTest::addRow("%s", file.name) << file.text << file.reason;
}

void tst_bus_settings::bad_bus_files_are_refused_whole()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, reason);

    QString error;
    QVERIFY(!bus_settings::from_json(text, error));
    QVERIFY2(error.contains(reason), qPrintable(error));
    // One line: what the file says is shown cut short, escaped.
    QVERIFY2(error.size() < 250, qPrintable(error));
    // QChar::isPrint() is false for line feeds, tabs and other control characters, so a raw one
    // copied from the input into the message fails here.
    for (const QChar c : error)
        QVERIFY2(c.isPrint(), qPrintable(error));
}

void tst_bus_settings::a_file_to_load_is_either_kind_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("bus_file");
    QTest::addColumn<QList<int>>("app_ids");
    // An empty reason marks a row that has to load. For the others bus_file and app_ids are not
    // compared.
    QTest::addColumn<QString>("reason");

    QTest::newRow("one servo's settings")
        << new_servo_settings(150) << false << QList<int>{258} << QString();
    QTest::newRow("a bus file") << new_bus_settings(IDS, 150) << true << QList<int>{257, 258, 300}
                                << QString();
    QTest::newRow("a bad settings file") << with_setting(new_servo_settings(150), "p1",
        256) << false << QList<int>{} << "p1 must be a whole number from 0 to 255, not 256";
    QTest::newRow("a bad bus file") << inexact_bus_files().first().text << true << QList<int>{}
                                    << inexact_bus_files().first().reason;
    QTest::newRow("neither") << QByteArray("{\"format\": \"notes\"}") << false << QList<int>{}
                             << "not a settings file: \"format\" is not \"servo-config settings\"";
}

void tst_bus_settings::a_file_to_load_is_either_kind()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, bus_file);
    QFETCH(QList<int>, app_ids);
    QFETCH(QString, reason);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath("file.json");
    QVERIFY(write_file(path, text));
    QString error;
    const std::optional<bus_settings::LoadedFile> file = bus_settings::load_any(path, error);
    // A refused row ends here, as file then holds no value and must not be dereferenced further
    // down.
    if (!reason.isEmpty()) {
        QVERIFY(!file);
        QVERIFY2(error.contains(reason), qPrintable(error));
        return;
    }
    QVERIFY2(file, qPrintable(error));
    QCOMPARE(file->bus_file, bus_file);
    // Gathered as int because QCOMPARE needs the same type on both sides and the column holds
    // QList<int>.
    QList<int> read;
    for (const ServoSettings &servo : file->servos)
        read << servo.app_id;
    QCOMPARE(read, app_ids);
}

// No widgets are involved, so a QCoreApplication is enough and the test runs without a display.
QTEST_GUILESS_MAIN(tst_bus_settings)
#include "tst_bus_settings.moc"
