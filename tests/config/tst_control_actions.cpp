// The user's side of the window: the exact frames each control queues, and
// how the controls are worked (press, keyboard, Return, leaving a field).

#include "support/window_rig.h"

#include <QLineEdit>
#include <QPushButton>

#include <QtTest>

namespace {

using Fixture = WindowRig;

const QString SAVE = QStringLiteral("08 00 31 02 01 30 00 00 00 00");

QString write_of(const char *item_and_value)
{
    return QStringLiteral("08 00 31 02 01 %1 00 00").arg(QLatin1String(item_and_value));
}

// 10^99 + 150: the low 16 bits of 10^99 are zero, so exactly 150 travels.
const QString HUNDRED_DIGITS = QStringLiteral("1") + QString(96, QLatin1Char('0')) + "150";
// Its low 16 bits are 0x0AD2.
const QString FORTY_DIGITS = QStringLiteral("1234567890123456789012345678901234567890");

enum class Activation { Mouse, Space };

void press(QPushButton *button, Activation how)
{
    if (how == Activation::Mouse)
        QTest::mousePress(button, Qt::LeftButton);
    else
        QTest::keyPress(button, Qt::Key_Space);
}

void release(QPushButton *button, Activation how)
{
    if (how == Activation::Mouse)
        QTest::mouseRelease(button, Qt::LeftButton);
    else
        QTest::keyRelease(button, Qt::Key_Space);
}

} // namespace

class tst_control_actions : public QObject
{
    Q_OBJECT

private slots:
    void buttons_data();
    void buttons();
    void fields_data();
    void fields();
    void field_acts_on_leaving_it_even_unchanged_data();
    void field_acts_on_leaving_it_even_unchanged();
    void fields_disabled_by_detach_send_nothing_data();
    void fields_disabled_by_detach_send_nothing();
    void toggle_checked_by_user_writes_and_keeps_caption();
    void controls_before_connect_queue_nothing();
    void requests_before_any_servo_go_to_application_id_0();
};

void tst_control_actions::buttons_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("presses");
    QTest::addColumn<QStringList>("frames");
    QTest::addColumn<QVariantMap>("changes");

    QTest::newRow("Left") << "button_left" << 1 << QStringList{write_of("32 00 00")}
                          << QVariantMap{{"button_left", "off:Left"}};
    QTest::newRow("Center") << "button_center" << 1 << QStringList{write_of("32 00 20")}
                            << QVariantMap{{"button_center", "off:Center"}};
    QTest::newRow("Right") << "button_right" << 1 << QStringList{write_of("32 00 40")}
                           << QVariantMap{{"button_right", "off:Right"}};
    QTest::newRow("Center twice: disabled by the first press")
        << "button_center" << 2 << QStringList{write_of("32 00 20")}
        << QVariantMap{{"button_center", "off:Center"}};
    QTest::newRow("90 Deg") << "button_90" << 1 << QStringList{write_of("04 01 00"), SAVE}
                            << QVariantMap{};
    QTest::newRow("120 Deg") << "button_120" << 1 << QStringList{write_of("04 00 00"), SAVE}
                             << QVariantMap{};
    QTest::newRow("180 Deg") << "button_180" << 1 << QStringList{write_of("04 02 00"), SAVE}
                             << QVariantMap{};
    QTest::newRow("90 Deg twice") << "button_90" << 2
                                  << QStringList{write_of("04 01 00"), SAVE, write_of("04 01 00"),
                                         SAVE}
                                  << QVariantMap{};
}

void tst_control_actions::buttons()
{
    QFETCH(QString, control);
    QFETCH(int, presses);
    QFETCH(QStringList, frames);
    QFETCH(QVariantMap, changes);

    for (const Activation how : {Activation::Mouse, Activation::Space}) {
        const char *by = how == Activation::Mouse ? "mouse" : "space";
        Fixture fx;
        QVERIFY(fx.connect_with_controls_enabled());
        QMap<QString, QString> expected = fx.states();
        for (auto change = changes.cbegin(); change != changes.cend(); ++change)
            expected.insert(change.key(), change.value().toString());

        QPushButton *button = fx.button(control);
        QVERIFY(button);
        button->setFocus();
        QStringList queued;
        for (int i = 0; i < presses; ++i) {
            // The button acts when it goes down; letting it go sends nothing more.
            press(button, how);
            queued << fx.new_frames();
            release(button, how);
            QVERIFY2(fx.new_frames().isEmpty(), by);
        }
        QVERIFY2(queued == frames, qPrintable(QStringLiteral("%1: %2").arg(by, queued.join('|'))));
        QVERIFY2(fx.states() == expected, by);
    }
}

void tst_control_actions::fields_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("frames");

    const auto sends
        = [](const char *name, const char *field, const QString &text, const char *item_and_value) {
              QTest::newRow(name) << field << text << QStringList{write_of(item_and_value), SAVE};
          };
    const auto sends_nothing = [](const char *name, const char *field, const QString &text) {
        QTest::newRow(name) << field << text << QStringList();
    };

    sends("P1 150", "edit_p1", "150", "11 96 00");
    sends("P2 300 as 2C", "edit_p2", "300", "12 2C 00");
    sends("D1 256 as 00", "edit_d1", "256", "13 00 00");
    sends("TD -1 as FF", "edit_td", "-1", "15 FF 00");
    sends("gap +7", "edit_gap", "+7", "21 07 00");
    sends("gap 007", "edit_gap", "007", "21 07 00");
    sends("P1 blanks around -20", "edit_p1", "  -20 ", "11 EC 00");
    sends("P1 forty digits", "edit_p1", FORTY_DIGITS, "11 D2 00");
    sends("P1 a hundred digits", "edit_p1", HUNDRED_DIGITS, "11 96 00");
    sends("left blanks around -20", "edit_left", "  -20  ", "22 EC FF");
    sends("left -1 as FF FF", "edit_left", "-1", "22 FF FF");
    sends("right -10 as F6 FF", "edit_right", "-10", "23 F6 FF");
    sends("right 300", "edit_right", "300", "23 2C 01");
    sends("right 65541 loses bit 16", "edit_right", "65541", "23 05 00");
    sends("left forty digits", "edit_left", FORTY_DIGITS, "22 D2 0A");
    sends("left minus forty digits", "edit_left", "-" + FORTY_DIGITS, "22 2E F5");
    sends("right a hundred digits", "edit_right", HUNDRED_DIGITS, "23 96 00");

    sends_nothing("P1 junk", "edit_p1", "abc");
    sends_nothing("P1 empty", "edit_p1", "");
    sends_nothing("P1 blanks only", "edit_p1", "   ");
    sends_nothing("P1 1.5", "edit_p1", "1.5");
    sends_nothing("P1 0x10", "edit_p1", "0x10");
    sends_nothing("P1 lone minus", "edit_p1", "-");
    sends_nothing("P1 hundred digits then a letter", "edit_p1", HUNDRED_DIGITS + "x");
    sends_nothing("D1 blank inside", "edit_d1", "1 2");
    sends_nothing("left 1.5", "edit_left", "1.5");
    sends_nothing("left empty", "edit_left", "");
    sends_nothing("right 0x10", "edit_right", "0x10");
    sends_nothing("right junk", "edit_right", "-2O"); // letter O, not zero
}

void tst_control_actions::fields()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QStringList, frames);

    Fixture fx;
    QVERIFY(fx.connect_with_controls_enabled());
    const QMap<QString, QString> before = fx.states();

    QLineEdit *edit = fx.field(field);
    QVERIFY(edit);
    edit->setText(text);
    QCOMPARE(fx.new_frames(), QStringList()); // text put in is not an edit
    QTest::keyClick(edit, Qt::Key_Return);

    QCOMPARE(fx.new_frames(), frames);
    // Only the field's own text differs; no control changes its enabled state.
    QMap<QString, QString> expected = before;
    expected.insert(field, "on:" + text);
    QCOMPARE(fx.states(), expected);
}

void tst_control_actions::field_acts_on_leaving_it_even_unchanged_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QStringList>("frames");

    QTest::newRow("P1") << "edit_p1" << QStringList{write_of("11 96 00"), SAVE};
    QTest::newRow("right offset") << "edit_right" << QStringList{write_of("23 96 00"), SAVE};
}

void tst_control_actions::field_acts_on_leaving_it_even_unchanged()
{
    QFETCH(QString, field);
    QFETCH(QStringList, frames);

    Fixture fx;
    QVERIFY(fx.connect_with_controls_enabled());
    QVERIFY(QTest::qWaitForWindowActive(&fx.window()));
    QLineEdit *edit = fx.field(field);
    QLineEdit *elsewhere = fx.field("edit_gap"); // empty: sends nothing when left
    QVERIFY(edit && elsewhere);

    QTest::mouseClick(edit, Qt::LeftButton);
    QTRY_VERIFY(edit->hasFocus());
    QTest::keyClicks(edit, "150");
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(fx.new_frames(), frames);

    // Leaving by a click elsewhere, text unchanged: the same again.
    QTest::mouseClick(elsewhere, Qt::LeftButton);
    QTRY_VERIFY(elsewhere->hasFocus());
    QCOMPARE(fx.new_frames(), frames);

    // And each time it is entered and left.
    QTest::mouseClick(edit, Qt::LeftButton);
    QTRY_VERIFY(edit->hasFocus());
    QCOMPARE(fx.new_frames(), QStringList());
    QTest::mouseClick(elsewhere, Qt::LeftButton);
    QTRY_VERIFY(elsewhere->hasFocus());
    QCOMPARE(fx.new_frames(), frames);
}

void tst_control_actions::fields_disabled_by_detach_send_nothing_data()
{
    QTest::addColumn<QString>("focus");

    QTest::newRow("focus in P1") << "edit_p1";
    QTest::newRow("focus in the left offset") << "edit_left";
    // Disabling passes the focus on through every field below "Center".
    QTest::newRow("focus on Center") << "button_center";
}

void tst_control_actions::fields_disabled_by_detach_send_nothing()
{
    QFETCH(QString, focus);

    Fixture fx;
    QVERIFY(fx.connect_with_controls_enabled());
    QVERIFY(QTest::qWaitForWindowActive(&fx.window()));
    for (const char *name :
        {"edit_left", "edit_right", "edit_p1", "edit_p2", "edit_d1", "edit_td", "edit_gap"})
        fx.field(name)->setText("150");
    QWidget *focused = fx.widget(focus);
    focused->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(focused->hasFocus());
    fx.new_frames();

    fx.window().servo_timeout();

    QCOMPARE(fx.new_frames(), QStringList());
    for (const QString &name : Fixture::servo_control_names())
        QVERIFY2(!fx.widget(name)->isEnabled(), qPrintable(name));
}

void tst_control_actions::toggle_checked_by_user_writes_and_keeps_caption()
{
    Fixture fx;
    QVERIFY(fx.connect_with_controls_enabled());
    QPushButton *toggle = fx.button("button_motor_dir");
    QVERIFY(toggle);

    QTest::mouseClick(toggle, Qt::LeftButton);
    QCOMPARE(fx.new_frames(), (QStringList{write_of("20 01 00"), SAVE}));
    // Only a response for MOTOR_POLARITY changes the caption.
    QCOMPARE(fx.state("button_motor_dir"), QStringLiteral("on:Motor Install Normal:checked"));

    QTest::mouseClick(toggle, Qt::LeftButton);
    QCOMPARE(fx.new_frames(), (QStringList{write_of("20 00 00"), SAVE}));
    QCOMPARE(fx.state("button_motor_dir"), QStringLiteral("on:Motor Install Normal"));

    QTest::keyClick(toggle, Qt::Key_Space);
    QCOMPARE(fx.new_frames(), (QStringList{write_of("20 01 00"), SAVE}));

    // The servo confirms: caption follows, nothing more is sent.
    fx.receive(Fixture::response(Fixture::APP_ID, 32, 1));
    QCOMPARE(fx.state("button_motor_dir"), QStringLiteral("on:Motor Install Reverse:checked"));
    QCOMPARE(fx.new_frames(), QStringList());
}

void tst_control_actions::controls_before_connect_queue_nothing()
{
    Fixture fx;
    // Replies can only come from a worker, but they are what enables the
    // controls, so hand some in directly.
    fx.receive(Fixture::data_frame(Fixture::APP_ID));
    for (const int item : {4, 32, 34, 35})
        fx.receive(Fixture::response(Fixture::APP_ID, item, item == 4 ? 0xFF : 0));
    QVERIFY(fx.button("button_90")->isEnabled());

    for (const char *name :
        {"button_left", "button_center", "button_right", "button_120", "button_90", "button_180"}) {
        QTest::mousePress(fx.button(name), Qt::LeftButton);
        QTest::mouseRelease(fx.button(name), Qt::LeftButton);
    }
    QTest::mouseClick(fx.button("button_motor_dir"), Qt::LeftButton);
    for (const char *name :
        {"edit_left", "edit_right", "edit_p1", "edit_p2", "edit_d1", "edit_td", "edit_gap"}) {
        fx.field(name)->setText("150");
        QTest::keyClick(fx.field(name), Qt::Key_Return);
    }
    fx.receive(Fixture::response(Fixture::APP_ID, 32, 0)); // toggle back, by the servo
    QVERIFY(!fx.window().worker());

    // Nothing was kept for later either.
    QVERIFY(fx.connect_to_dead_port());
    QCOMPARE(fx.all_frames(), QStringList());
}

void tst_control_actions::requests_before_any_servo_go_to_application_id_0()
{
    Fixture fx;
    QVERIFY(fx.connect_to_dead_port());
    QCOMPARE(fx.window().attached_app_id(), std::uint16_t(0));

    fx.field("edit_p1")->setText("150");
    QTest::keyClick(fx.field("edit_p1"), Qt::Key_Return);
    QCOMPARE(fx.new_frames(),
        (QStringList{"08 00 31 00 00 11 96 00 00 00", "08 00 31 00 00 30 00 00 00 00"}));
}

QTEST_MAIN(tst_control_actions)
#include "tst_control_actions.moc"
