// The reply side of the window: which servo is attached, the read sequence,
// what each response does to the controls, and the bus trace.

#include "config/parameter_items.h"
#include "config/trace.h"
#include "link/bus_frame.h"
#include "link/serial_thread.h"
#include "support/window_rig.h"

#include <QComboBox>
#include <QStandardItemModel>

#include <QLineEdit>
#include <QPushButton>

#include <QLoggingCategory>
#include <QtTest>

namespace {

using Fixture = WindowRig;
constexpr std::uint16_t APP_ID = Fixture::APP_ID;

QString read_of(int item, const char *app_id_hex = "02 01")
{
    return QStringLiteral("08 00 30 %1 %2 00 00 00 00")
        .arg(QLatin1String(app_id_hex))
        .arg(item, 2, 16, QLatin1Char('0'))
        .toUpper();
}

// Item codes and the order in which the window reads them.
const QList<int> read_sequence{4, 17, 18, 19, 21, 32, 33, 34, 35};

constexpr std::uint16_t OTHER = 0x0304; // bytes 04 03
constexpr int OTHER_SLOT = 5;

// A frame from the other servo, on its own slot.
QByteArray from_other(std::uint8_t prim, std::uint8_t item = 0, int value = 0)
{
    QByteArray frame = BusFrame::make(prim, OTHER, item, std::uint16_t(value));
    BusFrame::address(frame, OTHER_SLOT);
    return frame;
}

QStringList listed(const Fixture &fx)
{
    const auto *list = fx.window().findChild<QComboBox *>(QStringLiteral("servoList"));
    QStringList entries;
    for (int row = 0; row < list->count(); ++row)
        entries << list->itemText(row);
    return entries;
}

QString shown_in_list(const Fixture &fx)
{
    return fx.window().findChild<QComboBox *>(QStringLiteral("servoList"))->currentText();
}

// The window attached to APP_ID, the first three values read.
bool attached_three_read(Fixture &fx)
{
    if (!fx.connect_held())
        return false;
    fx.receive(Fixture::data_frame(APP_ID));
    for (int i = 0; i < 3; ++i)
        fx.receive(Fixture::response(APP_ID, std::uint8_t(read_sequence[i]), 7));
    fx.new_frames();
    fx.console().clear();
    return fx.window().session().read_position() == 3;
}

QStringList trace_lines;

void capture_trace(QtMsgType, const QMessageLogContext &context, const QString &text)
{
    if (QLatin1String(context.category) == QLatin1String("servoconfig.trace"))
        trace_lines << text;
}

} // namespace

class tst_servo_replies : public QObject
{
    Q_OBJECT

private slots:
    void data_frame_attaches_and_reads_range();
    void nine_responses_cause_nine_reads_one_after_another();
    void response_for_another_item_does_not_move_sequence_data();
    void response_for_another_item_does_not_move_sequence();
    void another_servo_is_listed_not_shown();
    void picking_another_servo_reads_it_afresh();
    void only_the_attached_slots_silence_detaches();
    void count_from_an_earlier_link_never_detaches_a_servo_heard_here();
    void first_response_of_new_servo_is_shown_before_attach();
    void servo_with_application_id_0_never_attaches();
    void rx_timeout_disables_all_controls_and_next_frame_reattaches();
    void frame_types_data();
    void frame_types();
    void update_ui_data();
    void update_ui();
    void position_buttons_keep_last_command_when_one_is_enabled();
    void trace_is_off_by_default_and_switched_on_by_logging_rules();
};

void tst_servo_replies::data_frame_attaches_and_reads_range()
{
    Fixture fx;
    QVERIFY(fx.connect_held());
    QCOMPARE(fx.window().attached_app_id(), std::uint16_t(0));
    const QMap<QString, QString> before = fx.states();

    fx.receive(Fixture::data_frame(APP_ID));

    QCOMPARE(fx.window().attached_app_id(), APP_ID);
    QCOMPARE(fx.window().session().read_position(), 0);
    QCOMPARE(fx.new_frames(), QStringList{"08 00 30 02 01 04 00 00 00 00"});
    QCOMPARE(fx.states(), before);

    // More data frames from the same servo change nothing.
    fx.receive(Fixture::data_frame(APP_ID));
    QCOMPARE(fx.new_frames(), QStringList());
    QCOMPARE(fx.window().session().read_position(), 0);
}

void tst_servo_replies::nine_responses_cause_nine_reads_one_after_another()
{
    Fixture fx;
    QVERIFY(fx.connect_held());
    fx.receive(Fixture::data_frame(APP_ID));

    for (int i = 0; i < read_sequence.size(); ++i) {
        // Until the response arrives, nothing but the read it answers is out.
        QCOMPARE(fx.all_frames().size(), i + 1);
        QCOMPARE(fx.all_frames().last(), read_of(read_sequence[i]));
        fx.receive(Fixture::data_frame(APP_ID));
        QCOMPARE(fx.all_frames().size(), i + 1);

        fx.receive(Fixture::response(APP_ID, std::uint8_t(read_sequence[i]), 0));
        QCOMPARE(fx.window().session().read_position(), i + 1);
    }

    QStringList expected;
    for (const int item : read_sequence)
        expected << read_of(item);
    QCOMPARE(fx.all_frames(), expected);

    // The sequence is complete: further responses queue nothing.
    fx.receive(Fixture::response(APP_ID, 4, 0));
    fx.receive(Fixture::response(APP_ID, 35, 0));
    QCOMPARE(fx.all_frames(), expected);
    QCOMPARE(fx.window().session().read_position(), READ_SEQUENCE_END);
}

void tst_servo_replies::response_for_another_item_does_not_move_sequence_data()
{
    QTest::addColumn<int>("answered");
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("shown");

    // "answered": how many items of the sequence have been answered already.
    QTest::newRow("P2 while P1 is awaited") << 1 << 18 << 77 << "edit_p2"
                                            << "on:77";
    QTest::newRow("RANGE again while P1 is awaited") << 1 << 4 << 2 << "button_180"
                                                     << "off:180 Deg";
    QTest::newRow("P1 while RANGE is awaited") << 0 << 17 << 9 << "edit_p1"
                                               << "on:9";
    QTest::newRow("undefined item 3") << 2 << 3 << 1 << ""
                                      << "";
    QTest::newRow("D2, not handled") << 2 << 20 << 1 << ""
                                     << "";
    QTest::newRow("SERVOID, recognised") << 4 << 1 << 1 << ""
                                         << "";
}

void tst_servo_replies::response_for_another_item_does_not_move_sequence()
{
    QFETCH(int, answered);
    QFETCH(int, item);
    QFETCH(int, value);
    QFETCH(QString, field);
    QFETCH(QString, shown);

    Fixture fx;
    QVERIFY(fx.connect_held());
    fx.receive(Fixture::data_frame(APP_ID));
    for (int i = 0; i < answered; ++i)
        fx.receive(Fixture::response(APP_ID, std::uint8_t(read_sequence[i]), 0));
    fx.new_frames();

    fx.receive(Fixture::response(APP_ID, std::uint8_t(item), value));

    QCOMPARE(fx.window().session().read_position(), answered);
    QCOMPARE(fx.new_frames(), QStringList());
    if (!field.isEmpty())
        QCOMPARE(fx.state(field), shown);

    // The awaited response still moves it on.
    fx.receive(Fixture::response(APP_ID, std::uint8_t(read_sequence[answered]), 0));
    QCOMPARE(fx.window().session().read_position(), answered + 1);
    QCOMPARE(fx.new_frames(), QStringList{read_of(read_sequence[answered + 1])});
}

void tst_servo_replies::another_servo_is_listed_not_shown()
{
    Fixture fx;
    QVERIFY(attached_three_read(fx));
    QTRY_COMPARE(listed(fx), QStringList{"ID 258 · slot 3"});
    QTRY_COMPARE(shown_in_list(fx), QStringLiteral("ID 258 · slot 3"));

    // Its data frames, its responses, even a frame of a type nobody knows:
    // listed, never shown, and the window stays where it was.
    fx.receive(from_other(BusFrame::PRIM_DATA));
    fx.receive(from_other(BusFrame::PRIM_RESPONSE, P2, 99));
    fx.receive(from_other(0x31, P1, 5));
    QCOMPARE(fx.window().attached_app_id(), APP_ID);
    QCOMPARE(fx.window().session().read_position(), 3);
    QCOMPARE(fx.state("edit_p2"), QStringLiteral("on:7"));
    QCOMPARE(fx.new_frames(), QStringList());
    QCOMPARE(fx.console().lines(), QStringList{"not find"});
    QTRY_COMPARE(listed(fx), QStringList({"ID 258 · slot 3", "ID 772 · slot 5"}));
    QTRY_COMPARE(shown_in_list(fx), QStringLiteral("ID 258 · slot 3"));

    // The attached servo's own responses still move its reading on.
    fx.receive(Fixture::response(APP_ID, std::uint8_t(read_sequence[3]), 7));
    QCOMPARE(fx.new_frames(), QStringList{read_of(read_sequence[4])});
}

void tst_servo_replies::picking_another_servo_reads_it_afresh()
{
    Fixture fx;
    QVERIFY(attached_three_read(fx));
    fx.receive(from_other(BusFrame::PRIM_DATA));
    auto *list = fx.window().findChild<QComboBox *>(QStringLiteral("servoList"));
    // The list is redrawn a few times a second at most.
    QTRY_COMPARE(list->count(), 2);

    // Choosing the servo already attached does nothing.
    emit list->activated(0);
    QCOMPARE(fx.new_frames(), QStringList());

    emit list->activated(1);
    QCOMPARE(fx.window().attached_app_id(), OTHER);
    QCOMPARE(fx.window().session().attached_slot(), OTHER_SLOT);
    QCOMPARE(fx.window().session().read_position(), 0);
    QCOMPARE(fx.new_frames(), QStringList{read_of(4, "04 03")});
    QTRY_COMPARE(shown_in_list(fx), QStringLiteral("ID 772 · slot 5"));
    QCOMPARE(fx.window().status_text(),
        QStringLiteral("Servo ID 772 in slot 5: reading value 1 of 9 (range)…"));
    // Nothing of the first servo stays on screen.
    QCOMPARE(fx.enabled_servo_controls(), 0);
    QCOMPARE(fx.state("edit_p1"), QStringLiteral("off:"));

    // A late answer of the first servo is not shown; the picked one's are.
    fx.receive(Fixture::response(APP_ID, P1, 11));
    QCOMPARE(fx.state("edit_p1"), QStringLiteral("off:"));
    fx.receive(from_other(BusFrame::PRIM_RESPONSE, RANGE, RANGE_90));
    fx.receive(from_other(BusFrame::PRIM_RESPONSE, P1, 150));
    QCOMPARE(fx.state("edit_p1"), QStringLiteral("on:150"));
    QCOMPARE(fx.new_frames(), (QStringList{read_of(17, "04 03"), read_of(18, "04 03")}));
    // Edits go to the picked servo.
    fx.enter("edit_p1", "77");
    QCOMPARE(fx.new_frames(),
        (QStringList{"08 00 31 04 03 11 4D 00 00 00", "08 00 31 04 03 30 00 00 00 00",
            read_of(17, "04 03")}));
}

void tst_servo_replies::only_the_attached_slots_silence_detaches()
{
    Fixture fx;
    QVERIFY(attached_three_read(fx));
    fx.receive(from_other(BusFrame::PRIM_DATA));

    // The other servo falls silent: marked in the list, greyed, not to be
    // chosen; the attached one stays.
    emit fx.worker()->slot_timeout(OTHER_SLOT, true);
    QCOMPARE(fx.window().attached_app_id(), APP_ID);
    QTRY_COMPARE(listed(fx), QStringList({"ID 258 · slot 3", "ID 772 · slot 5 (silent)"}));
    auto *list = fx.window().findChild<QComboBox *>(QStringLiteral("servoList"));
    const auto *model = qobject_cast<const QStandardItemModel *>(list->model());
    QVERIFY(!model->item(1)->isEnabled());
    // Another slot altogether: nothing.
    emit fx.worker()->slot_timeout(9, true);
    QCOMPARE(fx.window().attached_app_id(), APP_ID);

    // It answers again: back in the list.
    fx.receive(from_other(BusFrame::PRIM_DATA));
    QTRY_COMPARE(listed(fx), QStringList({"ID 258 · slot 3", "ID 772 · slot 5"}));
    QVERIFY(model->item(1)->isEnabled());

    // The attached servo's own slot: detached, still shown in the list as
    // the servo whose values the window holds, and the next servo to answer
    // is attached.
    emit fx.worker()->slot_timeout(Fixture::REPLY_SLOT, true);
    QCOMPARE(fx.window().attached_app_id(), std::uint16_t(0));
    QCOMPARE(fx.enabled_servo_controls(), 0);
    QTRY_COMPARE(shown_in_list(fx), QStringLiteral("ID 258 · slot 3 (silent)"));
    fx.receive(from_other(BusFrame::PRIM_DATA));
    QCOMPARE(fx.window().attached_app_id(), OTHER);
    QCOMPARE(fx.new_frames(), QStringList{read_of(4, "04 03")});
}

void tst_servo_replies::count_from_an_earlier_link_never_detaches_a_servo_heard_here()
{
    Fixture fx;
    QVERIFY(attached_three_read(fx));
    // A new connection: the servo attached before is kept, but not yet heard.
    QVERIFY(fx.connect_held());
    QCOMPARE(fx.window().attached_app_id(), APP_ID);
    QTRY_COMPARE(listed(fx), QStringList{"ID 258 · slot 3 (silent)"});

    // Heard on the new link: a count begun on the old one does not let go
    // of it; a count of this link's own polls does.
    fx.receive(Fixture::data_frame(APP_ID));
    QTRY_COMPARE(shown_in_list(fx), QStringLiteral("ID 258 · slot 3"));
    emit fx.worker()->slot_timeout(Fixture::REPLY_SLOT, false);
    QCOMPARE(fx.window().attached_app_id(), APP_ID);
    emit fx.worker()->slot_timeout(Fixture::REPLY_SLOT, true);
    QCOMPARE(fx.window().attached_app_id(), std::uint16_t(0));

    // A servo attached on the old link and never heard on this one goes with
    // its slot's count, wherever that count began; until then another
    // servo's frames take over, since the held one does not answer here.
    QVERIFY(attached_three_read(fx));
    QVERIFY(fx.connect_held());
    emit fx.worker()->slot_timeout(Fixture::REPLY_SLOT, false);
    QCOMPARE(fx.window().attached_app_id(), std::uint16_t(0));
    QVERIFY(attached_three_read(fx));
    QVERIFY(fx.connect_held());
    fx.receive(from_other(BusFrame::PRIM_DATA));
    QCOMPARE(fx.window().attached_app_id(), OTHER);
}

void tst_servo_replies::first_response_of_new_servo_is_shown_before_attach()
{
    Fixture fx;
    QVERIFY(fx.connect_held());
    fx.receive(Fixture::data_frame(APP_ID));
    fx.receive(Fixture::response(APP_ID, 4, 0));
    QCOMPARE(fx.window().session().read_position(), 1); // P1 awaited from 258
    fx.window().servo_timeout();
    fx.new_frames();

    // No servo attached: the other servo's P1 is shown and moves the old
    // sequence on, though no read goes out for nobody; then the attach
    // restarts the sequence for the new servo.
    fx.receive(from_other(BusFrame::PRIM_RESPONSE, P1, 99));
    QCOMPARE(fx.state("edit_p1"), QStringLiteral("on:99"));
    QCOMPARE(fx.window().attached_app_id(), OTHER);
    QCOMPARE(fx.window().session().read_position(), 0);
    QCOMPARE(fx.new_frames(), QStringList{read_of(4, "04 03")});
}

void tst_servo_replies::servo_with_application_id_0_never_attaches()
{
    Fixture fx;
    QVERIFY(fx.connect_held());
    fx.receive(Fixture::data_frame(0));
    fx.receive(Fixture::response(0, 17, 42));
    QCOMPARE(fx.window().attached_app_id(), std::uint16_t(0));
    QCOMPARE(fx.state("edit_p1"), QStringLiteral("on:42"));
    // Shown, but P1 is not what the sequence awaits (RANGE): nothing queued.
    QCOMPARE(fx.new_frames(), QStringList());
}

void tst_servo_replies::rx_timeout_disables_all_controls_and_next_frame_reattaches()
{
    Fixture fx;
    QVERIFY(fx.connect_held());
    fx.receive(Fixture::data_frame(APP_ID));
    const QList<int> values{1, 150, 60, 30, 8, 1, 3, 0x38, 200};
    for (int i = 0; i < read_sequence.size(); ++i)
        fx.receive(Fixture::response(
            APP_ID, std::uint8_t(read_sequence[i]), values[i], read_sequence[i] == 34 ? 0xFF : 0));
    QCOMPARE(fx.window().session().read_position(), READ_SEQUENCE_END);
    fx.new_frames();

    const QMap<QString, QString> attached = fx.states();
    // All on but edit_center and "90 Deg", which marks the servo's range.
    for (const QString &name : Fixture::servo_control_names())
        QVERIFY2(fx.widget(name)->isEnabled() != (name == "edit_center" || name == "button_90"),
            qPrintable(name));

    fx.window().servo_timeout();

    QCOMPARE(fx.window().attached_app_id(), std::uint16_t(0));
    QCOMPARE(fx.window().session().read_position(), READ_SEQUENCE_END);
    QCOMPARE(fx.new_frames(), QStringList());
    // Disabled, with texts, the toggle's state and its caption kept.
    for (const QString &name : Fixture::servo_control_names()) {
        const QString kept = attached.value(name).section(QLatin1Char(':'), 1);
        QCOMPARE(fx.state(name), QStringLiteral("off:") + kept);
    }
    QCOMPARE(fx.state("edit_left"), QStringLiteral("off:-200"));
    QCOMPARE(fx.state("button_motor_dir"), QStringLiteral("off:Motor Install Reverse:checked"));

    // The same servo answers again: attached anew, from RANGE.
    fx.receive(Fixture::data_frame(APP_ID));
    QCOMPARE(fx.window().attached_app_id(), APP_ID);
    QCOMPARE(fx.window().session().read_position(), 0);
    QCOMPARE(fx.new_frames(), QStringList{read_of(4)});
    fx.receive(Fixture::response(APP_ID, 4, 1));
    QCOMPARE(fx.new_frames(), QStringList{read_of(17)});
    QCOMPARE(fx.state("button_left"), QStringLiteral("on:Left"));
    QCOMPARE(fx.state("button_90"), QStringLiteral("off:90 Deg"));
    QCOMPARE(fx.state("button_120"), QStringLiteral("on:120 Deg"));
    QCOMPARE(fx.state("edit_p1"), QStringLiteral("off:150"));
}

void tst_servo_replies::frame_types_data()
{
    QTest::addColumn<int>("prim");
    QTest::addColumn<bool>("not_find");

    QTest::newRow("0x10 data") << 0x10 << false;
    QTest::newRow("0x32 response") << 0x32 << false;
    QTest::newRow("0x30 read") << 0x30 << true;
    QTest::newRow("0x31 write") << 0x31 << true;
    QTest::newRow("0x00 idle") << 0x00 << true;
    QTest::newRow("0x11") << 0x11 << true;
    QTest::newRow("0xFF") << 0xFF << true;
}

void tst_servo_replies::frame_types()
{
    QFETCH(int, prim);
    QFETCH(bool, not_find);

    Fixture fx;
    QVERIFY(fx.connect_held());
    fx.console().clear();

    // P1 = 5 from a new servo: whatever the type, the servo attaches.
    fx.receive(Fixture::reply(std::uint8_t(prim), APP_ID, 17, 5));

    QCOMPARE(fx.console().lines(), not_find ? QStringList{"not find"} : QStringList());
    QCOMPARE(fx.window().attached_app_id(), APP_ID);
    QCOMPARE(fx.new_frames(), QStringList{read_of(4)});
    QCOMPARE(fx.state("edit_p1"), prim == 0x32 ? QStringLiteral("on:5") : QStringLiteral("on:"));
}

void tst_servo_replies::update_ui_data()
{
    QTest::addColumn<QList<QByteArray>>("before");
    QTest::addColumn<QByteArray>("response");
    QTest::addColumn<QVariantMap>("changes");
    QTest::addColumn<QStringList>("writes");

    const auto r = [](int item, int x, int y = 0) { return Fixture::response(APP_ID, item, x, y); };
    const QList<QByteArray> fresh;
    // Showing what the servo holds never writes anything back.
    const QStringList none;

    // Every row's response also enables the three position buttons; the body
    // checks that. "changes" names every other control that changes.
    QTest::newRow("RANGE 0 marks 120")
        << fresh << r(4, 0) << QVariantMap{{"button_90", "on:90 Deg"}, {"button_180", "on:180 Deg"}}
        << none;
    QTest::newRow("RANGE 1 marks 90")
        << fresh << r(4, 1)
        << QVariantMap{{"button_120", "on:120 Deg"}, {"button_180", "on:180 Deg"}} << none;
    QTest::newRow("RANGE 2 marks 180")
        << fresh << r(4, 2) << QVariantMap{{"button_90", "on:90 Deg"}, {"button_120", "on:120 Deg"}}
        << none;
    QTest::newRow("RANGE FF (-1) marks none")
        << fresh << r(4, 0xFF)
        << QVariantMap{{"button_90", "on:90 Deg"}, {"button_120", "on:120 Deg"},
               {"button_180", "on:180 Deg"}}
        << none;
    QTest::newRow("RANGE 3 marks none")
        << fresh << r(4, 3)
        << QVariantMap{{"button_90", "on:90 Deg"}, {"button_120", "on:120 Deg"},
               {"button_180", "on:180 Deg"}}
        << none;
    QTest::newRow("RANGE 01 00 with byte 7 set: byte 6 alone counts")
        << fresh << r(4, 1, 0x02)
        << QVariantMap{{"button_120", "on:120 Deg"}, {"button_180", "on:180 Deg"}} << none;
    QTest::newRow("RANGE 2 after 90 marked")
        << QList<QByteArray>{r(4, 1)} << r(4, 2)
        << QVariantMap{{"button_90", "on:90 Deg"}, {"button_180", "off:180 Deg"}} << none;
    QTest::newRow("RANGE FF after 90 marked: all enabled")
        << QList<QByteArray>{r(4, 1)} << r(4, 0xFF) << QVariantMap{{"button_90", "on:90 Deg"}}
        << none;
    // The mark follows what the servo reports: a range that has no button
    // takes the mark of the one it held before away.
    QTest::newRow("RANGE FF after 120 marked: none marked")
        << QList<QByteArray>{r(4, 0)} << r(4, 0xFF) << QVariantMap{{"button_120", "on:120 Deg"}}
        << none;

    QTest::newRow("P1 C8 unsigned: 200")
        << fresh << r(17, 0xC8) << QVariantMap{{"edit_p1", "on:200"}} << none;
    QTest::newRow("P1 byte 7 ignored")
        << fresh << r(17, 5, 0x12) << QVariantMap{{"edit_p1", "on:5"}} << none;
    QTest::newRow("P2 FF: 255") << fresh << r(18, 0xFF) << QVariantMap{{"edit_p2", "on:255"}}
                                << none;
    QTest::newRow("D1 00: 0") << fresh << r(19, 0) << QVariantMap{{"edit_d1", "on:0"}} << none;
    QTest::newRow("TD 80: 128") << fresh << r(21, 0x80) << QVariantMap{{"edit_td", "on:128"}}
                                << none;
    QTest::newRow("POT_GAP 07") << fresh << r(33, 7) << QVariantMap{{"edit_gap", "on:7"}} << none;
    QTest::newRow("P1 replaces the text shown before")
        << QList<QByteArray>{r(17, 1)} << r(17, 2) << QVariantMap{{"edit_p1", "on:2"}} << none;

    QTest::newRow("LEFT 38 FF: -200")
        << fresh << r(34, 0x38, 0xFF) << QVariantMap{{"edit_left", "on:-200"}} << none;
    QTest::newRow("LEFT FF FF: -1")
        << fresh << r(34, 0xFF, 0xFF) << QVariantMap{{"edit_left", "on:-1"}} << none;
    QTest::newRow("LEFT FF 7F: 32767")
        << fresh << r(34, 0xFF, 0x7F) << QVariantMap{{"edit_left", "on:32767"}} << none;
    QTest::newRow("RIGHT 2C 01: 300")
        << fresh << r(35, 0x2C, 0x01) << QVariantMap{{"edit_right", "on:300"}} << none;
    QTest::newRow("RIGHT 00 80: -32768")
        << fresh << r(35, 0x00, 0x80) << QVariantMap{{"edit_right", "on:-32768"}} << none;

    QTest::newRow("MOTOR_POLARITY 1 while unchecked: reverse, nothing sent")
        << fresh << r(32, 1)
        << QVariantMap{{"button_motor_dir", "on:Motor Install Reverse:checked"}} << none;
    QTest::newRow("MOTOR_POLARITY FF (-1): reverse")
        << fresh << r(32, 0xFF)
        << QVariantMap{{"button_motor_dir", "on:Motor Install Reverse:checked"}} << none;
    QTest::newRow("MOTOR_POLARITY 0 while unchecked: nothing sent")
        << fresh << r(32, 0) << QVariantMap{{"button_motor_dir", "on:Motor Install Normal"}}
        << none;
    QTest::newRow("MOTOR_POLARITY 1 again: nothing sent")
        << QList<QByteArray>{r(32, 1)} << r(32, 1) << QVariantMap{} << none;
    QTest::newRow("MOTOR_POLARITY 0 after 1: normal, nothing sent")
        << QList<QByteArray>{r(32, 1)} << r(32, 0)
        << QVariantMap{{"button_motor_dir", "on:Motor Install Normal"}} << none;

    QTest::newRow("PHYID changes nothing") << fresh << r(0, 5) << QVariantMap{} << none;
    QTest::newRow("CURRENT_LIMIT changes nothing") << fresh << r(16, 5) << QVariantMap{} << none;
    QTest::newRow("D2 changes nothing") << fresh << r(20, 5) << QVariantMap{} << none;
    QTest::newRow("SAVE_FILE changes nothing") << fresh << r(48, 5) << QVariantMap{} << none;
    QTest::newRow("TRESK_CMD changes nothing") << fresh << r(50, 0, 0x20) << QVariantMap{} << none;
    QTest::newRow("undefined 36 changes nothing") << fresh << r(36, 5) << QVariantMap{} << none;
    QTest::newRow("undefined 255 changes nothing") << fresh << r(255, 5) << QVariantMap{} << none;
}

void tst_servo_replies::update_ui()
{
    QFETCH(QList<QByteArray>, before);
    QFETCH(QByteArray, response);
    QFETCH(QVariantMap, changes);
    QFETCH(QStringList, writes);

    Fixture fx;
    QVERIFY(fx.connect_and_attach());
    for (const QByteArray &frame : before)
        fx.receive(frame);
    QMap<QString, QString> expected = fx.states();
    fx.new_frames();

    fx.receive(response);

    expected.insert("button_left", "on:Left");
    expected.insert("button_center", "on:Center");
    expected.insert("button_right", "on:Right");
    for (auto change = changes.cbegin(); change != changes.cend(); ++change)
        expected.insert(change.key(), change.value().toString());
    for (const QString &name : Fixture::servo_control_names())
        QCOMPARE(fx.state(name), expected.value(name));

    // Reads of the sequence aside, what the response made the window send.
    QStringList sent;
    for (const QString &frame : fx.new_frames())
        if (!frame.startsWith(QLatin1String("08 00 30")))
            sent << frame;
    QCOMPARE(sent, writes);
}

void tst_servo_replies::position_buttons_keep_last_command_when_one_is_enabled()
{
    Fixture fx;
    QVERIFY(fx.connect_and_attach());
    fx.receive(Fixture::response(APP_ID, 17, 1));
    QTest::mousePress(fx.button("button_left"), Qt::LeftButton);
    QTest::mouseRelease(fx.button("button_left"), Qt::LeftButton);
    QCOMPARE(fx.state("button_left"), QStringLiteral("off:Left"));

    fx.receive(Fixture::response(APP_ID, 18, 1));
    QCOMPARE(fx.state("button_left"), QStringLiteral("off:Left"));
    QCOMPARE(fx.state("button_center"), QStringLiteral("on:Center"));
    QCOMPARE(fx.state("button_right"), QStringLiteral("on:Right"));
}

void tst_servo_replies::trace_is_off_by_default_and_switched_on_by_logging_rules()
{
    trace_lines.clear();
    const QtMessageHandler previous = qInstallMessageHandler(capture_trace);

    Fixture fx;
    QVERIFY(fx.connect_held());
    QVERIFY(!lcServoTrace().isDebugEnabled());
    fx.receive(Fixture::data_frame(APP_ID));
    fx.receive(Fixture::response(APP_ID, 4, 1));
    fx.window().servo_timeout();
    QCOMPARE(trace_lines, QStringList());

    QLoggingCategory::setFilterRules(QStringLiteral("servoconfig.trace.debug=true"));
    fx.receive(Fixture::data_frame(APP_ID));
    fx.receive(Fixture::response(APP_ID, 4, 1));
    fx.window().servo_timeout();
    QLoggingCategory::setFilterRules(QString());
    qInstallMessageHandler(previous);

    QVERIFY(!lcServoTrace().isDebugEnabled());
    // The received frame as it came, checksum and slot byte included.
    const QString response_hex
        = QString::fromLatin1(BusFrame::to_hex(Fixture::response(APP_ID, 4, 1)));
    const QStringList expected{
        "T:08 00 30 02 01 04 00 00 00 00",
        "R:" + response_hex,
        "T:08 00 30 02 01 11 00 00 00 00",
    };
    QStringList hex_lines;
    for (const QString &line : trace_lines)
        if (line.startsWith(QLatin1String("R:")) || line.startsWith(QLatin1String("T:")))
            hex_lines << line;
    QCOMPARE(hex_lines, expected);
    // Attach and detach are traced too.
    QCOMPARE(trace_lines.size(), expected.size() + 2);
}

QTEST_MAIN(tst_servo_replies)
#include "tst_servo_replies.moc"
