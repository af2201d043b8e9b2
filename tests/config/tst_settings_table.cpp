// The table of settings: every row round-trips through a write, the servo's
// response and the settings file, and the file keeps the keys it always had.

#include "config/parameter_items.h"
#include "config/settings_file.h"
#include "config/settings_table.h"
#include "link/bus_frame.h"
#include "sim/frame_description.h"
#include "sim/servo_model.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QtTest>

class tst_settings_table : public QObject
{
    Q_OBJECT

private slots:
    void every_row_round_trips_data();
    void every_row_round_trips();
    void file_keys_are_the_ones_files_hold();
    void controls_have_a_place_of_their_own();
};

void tst_settings_table::every_row_round_trips_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("value");
    for (const Setting &setting : SERVO_SETTINGS) {
        const int middle = (setting.range.minimum + setting.range.maximum) / 2;
        for (const int value : {setting.range.minimum, middle, setting.range.maximum})
            QTest::addRow("%s = %d", setting.file_key, value) << int(setting.item) << value;
    }
}

void tst_settings_table::every_row_round_trips()
{
    QFETCH(int, item);
    QFETCH(int, value);
    const auto code = std::uint8_t(item);
    constexpr std::uint16_t APP_ID = 258;

    // Written to a servo, which takes the value bytes as they come, and read
    // back from it; both sent in polls of another slot, as the link may.
    ServoModel servo(3, APP_ID);
    QByteArray write = write_value(APP_ID, code, value);
    BusFrame::address(write, 5);
    servo.hear(write);
    QByteArray read = read_request(APP_ID, code);
    BusFrame::address(read, 5);
    servo.hear(read);
    QByteArray poll = BusFrame::idle_frame();
    BusFrame::address(poll, 3);
    const std::optional<QByteArray> response = servo.hear(poll);
    QVERIFY(response);
    QCOMPARE(frame_item(*response), code);
    QCOMPARE(response_value(*response), value);
    QVERIFY2(describe_frame(*response).endsWith(QStringLiteral("= %1").arg(value)),
        qPrintable(describe_frame(*response)));

    // Kept in a file and read again.
    ServoSettings settings;
    for (std::uint8_t each : servo_param_prims)
        settings.values.insert(each, value_range(each).minimum);
    settings.values.insert(code, value);
    QString error;
    const std::optional<ServoSettings> again = ServoSettings::from_json(settings.to_json(), error);
    QVERIFY2(again, qPrintable(error));
    QCOMPARE(again->values, settings.values);
}

// Files saved before the table existed must still load, and nothing in the
// code's names may change the format.
void tst_settings_table::file_keys_are_the_ones_files_hold()
{
    const QStringList keys{"range", "p1", "p2", "d1", "td", "motor_polarity", "pot_gap",
        "left_point_offset", "right_point_offset"};
    QStringList in_table;
    for (const Setting &setting : SERVO_SETTINGS)
        in_table << QString::fromLatin1(setting.file_key);
    QCOMPARE(in_table, keys);

    ServoSettings settings;
    for (std::uint8_t item : servo_param_prims)
        settings.values.insert(item, 0);
    const QJsonObject written
        = QJsonDocument::fromJson(settings.to_json()).object().value("settings").toObject();
    const QStringList written_keys = written.keys();
    QCOMPARE(QSet<QString>(written_keys.begin(), written_keys.end()),
        QSet<QString>(keys.begin(), keys.end()));
    for (const Setting &setting : SERVO_SETTINGS)
        QCOMPARE(setting_by_key(setting.file_key), &setting);
}

void tst_settings_table::controls_have_a_place_of_their_own()
{
    // Rows 0 and 1, the center field and the settings buttons are the window's own.
    QSet<QPair<int, int>> taken{{2, 1}, {7, 0}, {7, 2}};
    QSet<QString> names;
    const auto place = [&](const char *name, int row, int column) {
        QVERIFY2(row >= 2 && row <= 7, name);
        QVERIFY2(!taken.contains({row, column}), name);
        QVERIFY2(!names.contains(QLatin1String(name)), name);
        taken.insert({row, column});
        names.insert(QLatin1String(name));
    };
    for (const Setting &setting : SERVO_SETTINGS) {
        if (setting.control)
            place(setting.control, setting.row, setting.column);
        if (setting.shown == Shown::Buttons)
            for (const SettingChoice &choice : choices_of(setting))
                place(choice.control, choice.row, choice.column);
        if (setting.shown != Shown::Field)
            QCOMPARE(int(setting.choice_count), setting.range.maximum - setting.range.minimum + 1);
    }
    QCOMPARE(names.size(), 11);
}

QTEST_MAIN(tst_settings_table)
#include "tst_settings_table.moc"
