// The user's side of the window: the exact frames each control queues, how
// the controls are worked (press, keyboard, Return, leaving a field), the
// numbers a field refuses, and that nothing is written that the user did not
// ask for or to nobody.

#include "config/parameter_items.h"
#include "support/window_rig.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

using Fixture = WindowRig;

// Simulated mouse and key events work the controls, and the frames that come out are compared as
// hex text with what write_of(), read_of() and change() build. fx.new_frames() returns what was
// queued since it was last called, so a test may call it just to empty the queue before the part
// it checks. Answers of the servo are handed in with fx.receive(). Where the controls have to be
// live, connect_with_controls_enabled() comes before everything else, and where the real keyboard
// focus matters, the window has to be active as well.
const QString SAVE = QStringLiteral("08 00 31 02 01 30 00 00 00 00");

// Takes three bytes of hex, the item and then the value with its low byte first. "11 96 00" is
// item 0x11 with 0x0096, which is 150, and gives the ten bytes 08 00 31 02 01 11 96 00 00 00.
QString write_of(const char *item_and_value)
{
    return QStringLiteral("08 00 31 02 01 %1 00 00").arg(QLatin1String(item_and_value));
}

// Only the item varies here: the third byte is 30 where a write has 31, and the four bytes after
// the item stay zero.
QString read_of(const char *item)
{
    return QStringLiteral("08 00 30 02 01 %1 00 00 00 00").arg(QLatin1String(item));
}

// A change of a setting: the write, the save and the read of the same item.
QStringList change(const char *item, const char *value)
{
    // The lists are compared in order, so a save ahead of its write would fail the test. The
    // QByteArray starts the joining because two plain char pointers cannot be added.
    return {write_of(QByteArray(item) + ' ' + value), SAVE, read_of(item)};
}

// 10^99 + 150: the low 16 bits of 10^99 are zero, so its low bits alone
// would have sent exactly 150.
const QString HUNDRED_DIGITS = QStringLiteral("1") + QString(96, QLatin1Char('0')) + "150";
// About 1.2 * 10^39, well beyond 64 bits, so a conversion to any built-in integer of that width
// would overflow.
const QString FORTY_DIGITS = QStringLiteral("1234567890123456789012345678901234567890");

enum class Activation { Mouse, Space };

// Pressing and releasing are kept apart so that a test can look at the queue between the two.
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

bool refused(const QLineEdit *field)
{
    // A property that was never set gives an invalid QVariant, which toBool() turns into false, so
    // an untouched field counts as not refused.
    return field->property("refused").toBool();
}

/// How a person's keys meet a button that has the focus.
enum class Keys {
    TwoSpaces, ///< Space, and Space again
    Held, ///< Space held down until the keyboard repeats it
    SpaceThenReturns, ///< Space, then Return twice
    AnsweredThenSpace, ///< Space; the servo's read-back marks the range; Space again
};

/// \a key pressed (or released) on whatever has the keyboard focus, as the
/// keyboard sends it.
void key_event(QEvent::Type type, Qt::Key key, bool repeated = false)
{
    const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r");
    QKeyEvent event(type, key, Qt::NoModifier, text, repeated);
    // The receiver is looked up at each event and not fixed beforehand. If a press moves the
    // focus, the next key lands where a person's would, which is what the tests of repeated keys
    // depend on. Some widget has to have the focus when this is called.
    QApplication::sendEvent(QApplication::focusWidget(), &event);
}

// The release looks up the focus again, so it can reach another widget than the press did.
void key_click(Qt::Key key)
{
    key_event(QEvent::KeyPress, key);
    key_event(QEvent::KeyRelease, key);
}

} // namespace

class tst_control_actions : public QObject
{
    Q_OBJECT

private slots:
    void buttons_data();
    void buttons();
    void a_repeated_key_acts_once_data();
    void a_repeated_key_acts_once();
    void fields_data();
    void fields();
    void refused_number_stays_marked_until_edited();
    void return_always_sends_leaving_only_after_an_edit_data();
    void return_always_sends_leaving_only_after_an_edit();
    void tabbing_and_buttons_write_nothing_else();
    void fields_disabled_by_detach_send_nothing_data();
    void fields_disabled_by_detach_send_nothing();
    void toggle_caption_follows_its_state_and_the_servo();
    void controls_before_connect_queue_nothing();
    void nothing_is_written_to_nobody();
    void nothing_is_kept_after_a_failed_open();
};

void tst_control_actions::buttons_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("presses");
    QTest::addColumn<QStringList>("frames");
    // Maps a control to the state text expected after the presses, with "off:" for disabled and
    // "on:" for enabled. Controls that are not named must stay as they were.
    QTest::addColumn<QVariantMap>("changes");

    // A position button sends the write alone, without save or read. With the low byte first the
    // three values are 0x0000, 0x2000 and 0x4000, so Center, 8192, lies halfway between Left, 0,
    // and Right, 16384.
    QTest::newRow("Left") << "button_left" << 1 << QStringList{write_of("32 00 00")}
                          << QVariantMap{{"button_left", "off:Left"}};
    QTest::newRow("Center") << "button_center" << 1 << QStringList{write_of("32 00 20")}
                            << QVariantMap{{"button_center", "off:Center"}};
    QTest::newRow("Right") << "button_right" << 1 << QStringList{write_of("32 00 40")}
                           << QVariantMap{{"button_right", "off:Right"}};
    QTest::newRow("Center twice: disabled by the first press")
        << "button_center" << 2 << QStringList{write_of("32 00 20")}
        << QVariantMap{{"button_center", "off:Center"}};
    // The values do not follow the angles: 120 degrees is 0, 90 is 1 and 180 is 2. A range button
    // sends the write, the save and the read, and pressing it disables nothing, hence the empty
    // map.
    QTest::newRow("90 Deg") << "button_90" << 1 << change("04", "01 00") << QVariantMap{};
    QTest::newRow("120 Deg") << "button_120" << 1 << change("04", "00 00") << QVariantMap{};
    QTest::newRow("180 Deg") << "button_180" << 1 << change("04", "02 00") << QVariantMap{};
    // The button stays enabled as long as the servo has not answered, and both presses go straight
    // to it, so all three frames are expected twice.
    QTest::newRow("90 Deg twice") << "button_90" << 2
                                  << change("04", "01 00") + change("04", "01 00") << QVariantMap{};
}

void tst_control_actions::buttons()
{
    QFETCH(QString, control);
    QFETCH(int, presses);
    QFETCH(QStringList, frames);
    QFETCH(QVariantMap, changes);

    for (const Activation how : {Activation::Mouse, Activation::Space}) {
        const char *by = how == Activation::Mouse ? "mouse" : "space";
        // A new window for each way of pressing: a position button disabled by the mouse would not
        // react to Space in the second pass.
        Fixture fx;
        QVERIFY(fx.connect_with_controls_enabled());
        // Starts from the states as they are and overwrites those the row names, so a change in a
        // control that should not be affected fails the comparison too.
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
        // QVERIFY2 instead of QCOMPARE, so that the message can say whether mouse or Space was at
        // work.
        QVERIFY2(queued == frames, qPrintable(QStringLiteral("%1: %2").arg(by, queued.join('|'))));
        QVERIFY2(fx.states() == expected, by);
    }
}

void tst_control_actions::a_repeated_key_acts_once_data()
{
    QTest::addColumn<QString>("control");
    // The Keys value travels as an int and is cast back in the test, so the enum need not be known
    // to Qt's type system.
    QTest::addColumn<int>("keys");
    QTest::addColumn<QStringList>("frames");
    QTest::addColumn<int>("range");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("after_tab");

    struct Button
    {
        const char *control;
        QStringList frames;
        int range; ///< -1 for a position button
    };
    const QList<Button> buttons{
        {"button_left", {write_of("32 00 00")}, -1},
        {"button_center", {write_of("32 00 20")}, -1},
        {"button_right", {write_of("32 00 40")}, -1},
        {"button_120", change("04", "00 00"), RANGE_120},
        {"button_90", change("04", "01 00"), RANGE_90},
        {"button_180", change("04", "02 00"), RANGE_180},
    };
    const QList<std::pair<Keys, const char *>> patterns{{Keys::TwoSpaces, "two Spaces"},
        {Keys::Held, "Space held down"}, {Keys::SpaceThenReturns, "Space, then Return twice"},
        {Keys::AnsweredThenSpace, "Space, the servo answers, Space"}};
    // Six buttons by four patterns, less the three combinations skipped below, make 21 rows. The
    // frames expected are the same for each pattern of a button: those of a single press.
    for (const Button &button : buttons)
        for (const auto &[keys, what] : patterns) {
            // The servo's answer reports a range, and a position button has none to report.
            if (keys == Keys::AnsweredThenSpace && button.range < 0)
                continue;
            const bool range = button.range >= 0;
            QTest::addRow("%s: %s", button.control, what)
                << button.control << int(keys) << button.frames << button.range
                << (range ? "range_buttons" : "position_buttons")
                << (range ? "button_motor_dir" : "edit_left");
        }
}

// A button that acts disables itself (it marks the range or the move), and
// the focus would pass to the next button, where the second key acts again.
void tst_control_actions::a_repeated_key_acts_once()
{
    QFETCH(QString, control);
    QFETCH(int, keys);
    QFETCH(QStringList, frames);
    QFETCH(int, range);
    QFETCH(QString, group);
    QFETCH(QString, after_tab);

    Fixture fx;
    QVERIFY(fx.connect_with_controls_enabled());
    // Qt gives the keyboard focus only to widgets of the active window, so focus set before this
    // could go missing.
    QVERIFY(QTest::qWaitForWindowActive(&fx.window()));
    QPushButton *button = fx.button(control);
    button->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(button->hasFocus());
    fx.new_frames();

    switch (Keys(keys)) {
    case Keys::TwoSpaces:
        key_click(Qt::Key_Space);
        key_click(Qt::Key_Space);
        break;
    case Keys::Held:
        // A keyboard that repeats sends pairs of release and press flagged as repeats. Eight such
        // pairs lie between the one real press and the one real release.
        key_event(QEvent::KeyPress, Qt::Key_Space);
        for (int repeat = 0; repeat < 8; ++repeat) {
            key_event(QEvent::KeyRelease, Qt::Key_Space, true);
            key_event(QEvent::KeyPress, Qt::Key_Space, true);
        }
        key_event(QEvent::KeyRelease, Qt::Key_Space);
        break;
    case Keys::SpaceThenReturns:
        key_click(Qt::Key_Space);
        key_click(Qt::Key_Return);
        key_click(Qt::Key_Return);
        break;
    case Keys::AnsweredThenSpace:
        key_click(Qt::Key_Space);
        // The answer confirms the range just chosen, which disables its button while the focus is
        // in this group. The second Space must then find no other range button to act on.
        fx.receive(Fixture::response(Fixture::APP_ID, RANGE, range));
        QVERIFY(!button->isEnabled());
        key_click(Qt::Key_Space);
        break;
    }
    QCOMPARE(fx.new_frames(), frames);

    // The focus stays with the group, which says what it marks, and Tab
    // goes on from there.
    QCOMPARE(QApplication::focusWidget(), fx.widget(group));
    // A position button is marked by its own press, a range button only by the servo's answer. For
    // a range without an answer there is no mark yet to announce, so the name is left unchecked.
    if (Keys(keys) == Keys::AnsweredThenSpace || range < 0)
        QTRY_VERIFY2(fx.widget(group)->accessibleName().endsWith(
                         QStringLiteral(": %1.").arg(button->text())),
            qPrintable(fx.widget(group)->accessibleName()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), after_tab);
    // Neither the keys swallowed by the group nor the Tab out of it may send anything.
    QCOMPARE(fx.new_frames(), QStringList());
}

void tst_control_actions::fields_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("frames");
    QTest::addColumn<QString>("status");

    // The value is given as hex bytes, low byte first, and the status as a part of the line
    // expected.
    const auto sends = [](const char *name, const char *field, const QString &text,
                           const char *item, const char *value, const char *status) {
        QTest::newRow(name) << field << text << change(item, value) << status;
    };
    const auto refuses = [](const char *name, const char *field, const QString &text) {
        // The two end offsets are signed 16-bit numbers and the other fields take a single
        // unsigned byte, so the field decides which range the message has to name.
        const bool offset = QByteArray(field) == "edit_left" || QByteArray(field) == "edit_right";
        QTest::newRow(name) << field << text << QStringList()
                            << (offset ? QStringLiteral("from -32768 to 32767")
                                       : QStringLiteral("from 0 to 255"));
    };

    // 150 is 0x96 and goes out as 96 00.
    sends("P1 150", "edit_p1", "150", "11", "96 00", "Writing P1 = 150 and saving it");
    sends("P1 0", "edit_p1", "0", "11", "00 00", "Writing P1 = 0");
    // A minus sign alone is no reason to refuse: the number is zero, which lies in the range.
    sends("P1 -0", "edit_p1", "-0", "11", "00 00", "Writing P1 = 0");
    sends("P1 255", "edit_p1", "255", "11", "FF 00", "Writing P1 = 255");
    sends("P2 +255 with leading zeros", "edit_p2", "+000255", "12", "FF 00", "P2 = 255");
    sends("D1 blanks around 20", "edit_d1", "  20 ", "13", "14 00", "D1 = 20");
    sends("TD 9", "edit_td", "9", "15", "09 00", "TD = 9");
    sends("gap 007", "edit_gap", "007", "21", "07 00", "gap = 7");
    // Negative offsets go out in two's complement: -20 is 0xFFEC, sent as EC FF.
    sends("left blanks around -20", "edit_left", "  -20  ", "22", "EC FF", "left end offset = -20");
    // The lowest value there is: 0x8000, sent as 00 80.
    sends("left -32768", "edit_left", "-32768", "22", "00 80", "= -32768");
    sends("right 32767", "edit_right", "32767", "23", "FF 7F", "= 32767");
    // More than a byte holds, so both bytes count: 300 is 0x012C, sent as 2C 01.
    sends("right 300", "edit_right", "300", "23", "2C 01", "right end offset = 300");

    refuses("P1 256", "edit_p1", "256");
    // Cut to its low byte, 300 would go out as 44; it has to be refused instead.
    refuses("P2 300", "edit_p2", "300");
    refuses("TD -1", "edit_td", "-1");
    refuses("gap -5", "edit_gap", "-5");
    refuses("P1 forty digits", "edit_p1", FORTY_DIGITS);
    refuses("P1 a hundred digits ending in 150", "edit_p1", HUNDRED_DIGITS);
    refuses("left -32769", "edit_left", "-32769");
    refuses("right 32768", "edit_right", "32768");
    // 65541 is 65536 + 5, so a conversion that kept only the low 16 bits would send 5.
    refuses("right 65541", "edit_right", "65541");
    refuses("left minus forty digits", "edit_left", "-" + FORTY_DIGITS);
    refuses("P1 junk", "edit_p1", "abc");
    refuses("P1 empty", "edit_p1", "");
    refuses("P1 blanks only", "edit_p1", "   ");
    refuses("P1 1.5", "edit_p1", "1.5");
    // Hexadecimal notation is not taken, though 16 would fit the range.
    refuses("P1 0x10", "edit_p1", "0x10");
    refuses("P1 lone minus", "edit_p1", "-");
    refuses("D1 blank inside", "edit_d1", "1 2");
    refuses("left 1.5", "edit_left", "1.5");
    refuses("right junk", "edit_right", "-2O"); // letter O, not zero
}

void tst_control_actions::fields()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QStringList, frames);
    QFETCH(QString, status);

    Fixture fx;
    QVERIFY(fx.connect_with_controls_enabled());
    const QMap<QString, QString> before = fx.states();

    QLineEdit *edit = fx.field(field);
    QVERIFY(edit);
    edit->setText(text);
    QCOMPARE(fx.new_frames(), QStringList()); // text put in is not an edit
    QTest::keyClick(edit, Qt::Key_Return);

    QCOMPARE(fx.new_frames(), frames);
    QVERIFY2(fx.window().status_text().contains(status), qPrintable(fx.window().status_text()));
    // A row without frames is a row to be refused, so the same column says whether the mark is
    // expected.
    QCOMPARE(refused(edit), frames.isEmpty());
    // Only the field's own text differs; no control changes its enabled state.
    QMap<QString, QString> expected = before;
    // The text stays just as it was entered, blanks and leading zeros included, even when the
    // number was sent.
    expected.insert(field, "on:" + text);
    QCOMPARE(fx.states(), expected);
}

void tst_control_actions::refused_number_stays_marked_until_edited()
{
    Fixture fx;
    QVERIFY(fx.connect_with_controls_enabled());
    QLineEdit *p1 = fx.field("edit_p1");
    // A copy taken before the first refusal, to compare the background with once the mark is gone.
    const QPalette normal = p1->palette();
    fx.enter("edit_p1", "300");
    QVERIFY(refused(p1));
    QVERIFY(p1->palette().color(QPalette::Base) != normal.color(QPalette::Base));
    QCOMPARE(fx.window().status_text(),
        QStringLiteral("P1 takes a whole number from 0 to 255: \"300\" was not sent."));

    // Typing again takes the mark away; a number that fits goes out.
    QTest::keyClick(p1, Qt::Key_Backspace);
    QVERIFY(!refused(p1));
    QCOMPARE(p1->palette().color(QPalette::Base), normal.color(QPalette::Base));
    fx.new_frames();
    QTest::keyClick(p1, Qt::Key_Return);
    // Backspace took the last digit of 300, leaving 30, which is 0x1E.
    QCOMPARE(fx.new_frames(), change("11", "1E 00"));

    // So does a value read from the servo.
    fx.enter("edit_p1", "999");
    QVERIFY(refused(p1));
    fx.receive(Fixture::response(Fixture::APP_ID, P1, 77));
    QVERIFY(!refused(p1));
    // The servo's value also replaces the refused text, so 999 does not linger in the field.
    QCOMPARE(p1->text(), QStringLiteral("77"));
}

void tst_control_actions::return_always_sends_leaving_only_after_an_edit_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QStringList>("frames");

    QTest::newRow("P1") << "edit_p1" << change("11", "96 00");
    QTest::newRow("right offset") << "edit_right" << change("23", "96 00");
}

void tst_control_actions::return_always_sends_leaving_only_after_an_edit()
{
    QFETCH(QString, field);
    QFETCH(QStringList, frames);

    Fixture fx;
    QVERIFY(fx.connect_with_controls_enabled());
    QVERIFY(QTest::qWaitForWindowActive(&fx.window()));
    QLineEdit *edit = fx.field(field);
    // The gap field only serves as a place to go. Its own text is never edited, so leaving it
    // again adds no frames.
    QLineEdit *elsewhere = fx.field("edit_gap");
    QVERIFY(edit && elsewhere);

    // Typed and left: the edit is sent.
    QTest::mouseClick(edit, Qt::LeftButton);
    QTRY_VERIFY(edit->hasFocus());
    // clear() resets the modified flag of a QLineEdit and the typed keys set it again, which makes
    // the text that follows the user's edit.
    edit->clear();
    QTest::keyClicks(edit, "150");
    QTest::mouseClick(elsewhere, Qt::LeftButton);
    QTRY_VERIFY(elsewhere->hasFocus());
    QCOMPARE(fx.new_frames(), frames);

    // Entered and left without an edit: nothing.
    QTest::mouseClick(edit, Qt::LeftButton);
    QTRY_VERIFY(edit->hasFocus());
    QTest::mouseClick(elsewhere, Qt::LeftButton);
    QTRY_VERIFY(elsewhere->hasFocus());
    QCOMPARE(fx.new_frames(), QStringList());

    // Return is an explicit "write this", changed or not, every time.
    QTest::mouseClick(edit, Qt::LeftButton);
    QTRY_VERIFY(edit->hasFocus());
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(fx.new_frames(), frames);
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(fx.new_frames(), frames);
    // What Return sent is not sent again on leaving.
    QTest::mouseClick(elsewhere, Qt::LeftButton);
    QTRY_VERIFY(elsewhere->hasFocus());
    QCOMPARE(fx.new_frames(), QStringList());

    // A value the servo reported is not an edit either.
    QTest::mouseClick(edit, Qt::LeftButton);
    QTRY_VERIFY(edit->hasFocus());
    // The answer has to be for the item this field shows; one for another item would leave the
    // field alone and the check below would prove nothing.
    fx.receive(Fixture::response(Fixture::APP_ID, field == "edit_p1" ? P1 : RIGHT_POINT_OFFSET, 9));
    fx.new_frames(); // the read sequence may move on
    QTest::mouseClick(elsewhere, Qt::LeftButton);
    QTRY_VERIFY(elsewhere->hasFocus());
    QCOMPARE(fx.new_frames(), QStringList());
}

void tst_control_actions::tabbing_and_buttons_write_nothing_else()
{
    Fixture fx;
    QVERIFY(fx.connect_with_controls_enabled());
    QVERIFY(QTest::qWaitForWindowActive(&fx.window()));
    // Gives each field a number from the servo, so that all of them hold something valid that the
    // user did not type.
    for (const char *name :
        {"edit_left", "edit_right", "edit_p1", "edit_p2", "edit_d1", "edit_td", "edit_gap"})
        fx.receive(Fixture::response(Fixture::APP_ID,
            QByteArray(name) == "edit_left"        ? LEFT_POINT_OFFSET
                : QByteArray(name) == "edit_right" ? RIGHT_POINT_OFFSET
                : QByteArray(name) == "edit_p1"    ? P1
                : QByteArray(name) == "edit_p2"    ? P2
                : QByteArray(name) == "edit_d1"    ? D1
                : QByteArray(name) == "edit_td"    ? TD
                                                   : POT_GAP,
            5));
    fx.new_frames();

    // Tab through the whole window twice: D1, TD and the gap are passed
    // through, nothing is written.
    fx.field("edit_left")->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(fx.field("edit_left")->hasFocus());
    // The focus moves with each Tab, so the receiver is looked up anew at every step.
    for (int step = 0; step < 40; ++step)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(fx.new_frames(), QStringList());

    // "Right" with the focus in the left end offset: the move alone.
    fx.field("edit_left")->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(fx.field("edit_left")->hasFocus());
    QTest::mouseClick(fx.button("button_right"), Qt::LeftButton);
    // Puts a field into and out of the focus between the two moves, which must not add a write for
    // the gap either.
    QTest::mouseClick(fx.field("edit_gap"), Qt::LeftButton);
    QTest::mouseClick(fx.button("button_left"), Qt::LeftButton);
    QCOMPARE(fx.new_frames(), (QStringList{write_of("32 00 40"), write_of("32 00 00")}));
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
    QWidget *focused = fx.widget(focus);
    focused->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(focused->hasFocus());
    // Every field edited but not yet sent.
    for (const char *name :
        {"edit_left", "edit_right", "edit_p1", "edit_p2", "edit_d1", "edit_td", "edit_gap"}) {
        // setText() clears the modified flag, so setModified(true) has to come after it. The other
        // way round the fields would count as unedited and would send nothing in any case.
        fx.field(name)->setText("150");
        fx.field(name)->setModified(true);
    }
    fx.new_frames();

    // Disabling a widget that has the focus takes the focus away, which to a field looks like the
    // user leaving it. With an edit pending, that must not send it.
    fx.window().servo_timeout();

    QCOMPARE(fx.new_frames(), QStringList());
    for (const QString &name : Fixture::servo_control_names())
        QVERIFY2(!fx.widget(name)->isEnabled(), qPrintable(name));
}

void tst_control_actions::toggle_caption_follows_its_state_and_the_servo()
{
    Fixture fx;
    QVERIFY(fx.connect_with_controls_enabled());
    QPushButton *toggle = fx.button("button_motor_dir");
    QVERIFY(toggle);

    QTest::mouseClick(toggle, Qt::LeftButton);
    QCOMPARE(fx.new_frames(), change("20", "01 00"));
    QCOMPARE(fx.state("button_motor_dir"), QStringLiteral("on:Motor Install Reverse:checked"));
    QVERIFY(fx.window().status_text().contains("motor direction = reverse"));

    // The servo confirms: nothing more is sent, the status line says so.
    fx.receive(Fixture::response(Fixture::APP_ID, MOTOR_POLARITY, 1));
    QCOMPARE(fx.state("button_motor_dir"), QStringLiteral("on:Motor Install Reverse:checked"));
    QCOMPARE(fx.new_frames(), QStringList());
    QCOMPARE(fx.window().status_text(),
        QStringLiteral("Motor direction = reverse saved and read back."));

    QTest::keyClick(toggle, Qt::Key_Space);
    QCOMPARE(fx.new_frames(), change("20", "00 00"));
    QCOMPARE(fx.state("button_motor_dir"), QStringLiteral("on:Motor Install Normal"));

    // The servo did not take it: the toggle shows what it holds, and nothing
    // is written back.
    fx.receive(Fixture::response(Fixture::APP_ID, MOTOR_POLARITY, 1));
    QCOMPARE(fx.state("button_motor_dir"), QStringLiteral("on:Motor Install Reverse:checked"));
    QCOMPARE(fx.new_frames(), QStringList());
    QCOMPARE(fx.window().status_text(),
        QStringLiteral("Motor direction: normal was written, but the servo holds reverse."));
}

void tst_control_actions::controls_before_connect_queue_nothing()
{
    Fixture fx;
    // Replies can only come from a worker, but they are what enables the
    // controls, so hand some in directly.
    fx.receive(Fixture::data_frame(Fixture::APP_ID));
    // These are the items 04, 20, 22 and 23 of the hex frames: the range, the motor direction and
    // the two end offsets. The range is answered with 0xFF, which is none of the values 0, 1 and 2
    // that the range buttons send, so no range button is disabled as the current one.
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
    // Working the controls must not start a worker by itself; without one there is no queue that
    // could hold a frame.
    QVERIFY(!fx.window().worker());
    QVERIFY2(fx.window().status_text().startsWith("Not connected"),
        qPrintable(fx.window().status_text()));

    // Nothing was kept for later either.
    QVERIFY(fx.connect_held());
    QCOMPARE(fx.all_frames(), QStringList());
}

void tst_control_actions::nothing_is_written_to_nobody()
{
    Fixture fx;
    QVERIFY(fx.connect_held());
    // ID 0 stands for no servo attached, although the line itself is open.
    QCOMPARE(fx.window().attached_app_id(), std::uint16_t(0));

    for (const char *name : {"edit_p1", "edit_p2", "edit_d1", "edit_td", "edit_gap"})
        fx.enter(name, "77");
    QCOMPARE(fx.new_frames(), QStringList());
    QCOMPARE(fx.window().status_text(), QStringLiteral("No servo is attached: nothing was sent."));

    // Nor to a servo that fell silent.
    QVERIFY(fx.connect_and_attach());
    fx.window().servo_timeout();
    // The timeout disabled the field. Enabling it by hand lets the key through, so what is tested
    // is the refusal to send and not just the disabled control.
    fx.field("edit_p1")->setEnabled(true);
    fx.enter("edit_p1", "77");
    QCOMPARE(fx.new_frames(), QStringList());
}

void tst_control_actions::nothing_is_kept_after_a_failed_open()
{
    // The rig is given the dead port as its only one, so the attempt to open it has to fail.
    Fixture fx(QStringList{Fixture::DEAD_PORT});
    QVERIFY(fx.connect_to_dead_port());
    QTRY_COMPARE(fx.window().session().link_state(), ServoSession::LinkState::OpenFailed);
    // A servo handed in by hand: there is still no line to reach it.
    fx.receive(Fixture::data_frame(Fixture::APP_ID));
    // The field now has a servo to write to but no line, and the status has to name the missing
    // connection.
    fx.enter("edit_p1", "150");
    QCOMPARE(fx.all_frames(), QStringList());
    QVERIFY2(fx.window().status_text().startsWith("Not connected"),
        qPrintable(fx.window().status_text()));
}

// Real widgets need a QApplication, which QTEST_MAIN sets up here.
QTEST_MAIN(tst_control_actions)
#include "tst_control_actions.moc"
