// The window without a mouse and without the manual: every control named for
// assistive tools, fields with placeholders, the tab order following the
// grid, and every action reachable from the keyboard.

#include "app/servo_window.h"
#include "config/parameter_items.h"
#include "link/bus_frame.h"
#include "link/serial_thread.h"
#include "support/window_rig.h"

#include <QAccessible>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

// The id of the made-up servo, used both for the frames fed to the window and for those expected
// back. 258 is 0x0102, so it appears low byte first as "02 01" in the hex strings of the keyboard
// test; changing it here means changing those strings as well.
constexpr std::uint16_t APP_ID = 258;

// The grid row by row, left to right.
const QStringList grid_order{
    "button_connect",
    "servoList",
    "comList",
    "button_left",
    "button_center",
    "button_right",
    "edit_left",
    "edit_center",
    "edit_right",
    "button_120",
    "button_90",
    "button_180",
    "button_motor_dir",
    "edit_p1",
    "edit_p2",
    "edit_d1",
    "edit_td",
    "button_save_settings",
    "edit_gap",
    "button_load_settings",
    "button_all_servos",
};

// Ports that can't be opened, for tests that need no link. There are two so that pressing Down in
// the port list has a different entry to move to, which the connect test then looks for by name.
const QStringList DEAD_PORTS{"/dev/no-such-port", "/dev/no-such-port-2"};

const QStringList field_names{"edit_left", "edit_center", "edit_right", "edit_p1", "edit_p2",
    "edit_d1", "edit_td", "edit_gap"};

// Looks a control up by its object name at any depth below the window. The result is null when
// nothing has that name, so a renamed control shows up as a failed lookup in the tests that check
// it.
QWidget *control(const servoWindow &window, const QString &name)
{
    return window.findChild<QWidget *>(name);
}

// A servo is heard and answers all nine reads; its range matches no range
// button, so all three are enabled and every control but the unused center
// field is open.
void attach_servo(servoWindow &window)
{
    // The typed values in the keyboard test all differ from the ones held here, for instance P1
    // goes from 10 to 150 and the gap from 5 to 3, so each entry there is a real change. The
    // polarity of 0 is why the direction button is expected to send 1.
    const std::pair<std::uint8_t, std::uint16_t> values[] = {
        {RANGE, 0xFF},
        {P1, 10},
        {P2, 20},
        {D1, 30},
        {TD, 40},
        {MOTOR_POLARITY, 0},
        {POT_GAP, 5},
        {LEFT_POINT_OFFSET, 100},
        {RIGHT_POINT_OFFSET, 200},
    };
    // The servo is heard first, then the nine responses arrive under the same id. The frames go
    // straight into the window's receive method, so this works with or without an open port.
    window.serial_receive(BusFrame::make(BusFrame::PRIM_DATA, APP_ID));
    for (const auto &[item, value] : values)
        window.serial_receive(BusFrame::make(BusFrame::PRIM_RESPONSE, APP_ID, item, value));
}

// Gives an empty name when no widget has the focus, as happens while the window isn't active. A
// comparison then fails with a readable message instead of going through a null pointer.
QString focused_name()
{
    const QWidget *focused = QApplication::focusWidget();
    return focused ? focused->objectName() : QString();
}

// Tabs from the current focus to \a name, as a user would; false when the
// focus runs round the window without finding it.
bool tab_to(const QString &name)
{
    // With the 21 names of the grid this allows up to 22 Tabs, enough for a full round with one to
    // spare. No key is sent if the focus is already there. Some widget must hold the focus on
    // entry, so callers activate the window first; it is looked up again for each key because Tab
    // moves it.
    for (int step = 0; step <= grid_order.size() && focused_name() != name; ++step)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    return focused_name() == name;
}

// Turns frames into spaced hex text, so that expected frames can be written as plain strings and a
// failed comparison prints something readable.
QList<QByteArray> hex_frames(const QList<QByteArray> &frames)
{
    QList<QByteArray> hex;
    for (const QByteArray &frame : frames)
        hex << BusFrame::to_hex(frame);
    return hex;
}

// Returns what was queued after the first \a before frames, as hex. The caller notes the queue's
// length before acting and passes it here, which relies on the queue keeping its earlier frames in
// place. A worker must exist, so connect first.
QList<QByteArray> frames_since(const servoWindow &window, int before)
{
    return hex_frames(window.worker()->queued_frames().mid(before));
}

} // namespace

// Qt Test runs each private slot as a test and pairs it with the slot of the same name ending in
// _data, running it once per row. Every test builds its own WindowRig, so no focus, port or servo
// carries over from one row to the next.
class tst_control_descriptions : public QObject
{
    Q_OBJECT

private slots:

    void every_control_is_named_data();
    void every_control_is_named();
    void bus_window_controls_are_named_data();
    void bus_window_controls_are_named();
    void accessible_tree_names_every_control();
    void names_stay_visible_when_fields_hold_values();
    void tab_order_follows_the_grid();
    void connect_by_keyboard();
    void keyboard_reaches_every_action_data();
    void keyboard_reaches_every_action();
};

void tst_control_descriptions::every_control_is_named_data()
{
    QTest::addColumn<QString>("name");
    // The column type must match the type streamed into it and the one named in QFETCH, which is
    // why the roles are kept as QAccessible::Role and not as plain numbers.
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QStringList>("phrases"); // each must appear in the accessible name

    const auto button = QAccessible::Button;
    const auto field = QAccessible::EditableText;
    QTest::newRow("button_connect") << "button_connect" << button << QStringList{"Connect", "port"};
    QTest::newRow("comList") << "comList" << QAccessible::ComboBox << QStringList{"Serial port"};
    QTest::newRow("button_left") << "button_left" << button << QStringList{"Left", "left end"};
    QTest::newRow("button_center") << "button_center" << button << QStringList{"Center"};
    QTest::newRow("button_right") << "button_right" << button << QStringList{"Right", "right end"};
    QTest::newRow("edit_left") << "edit_left" << field
                               << QStringList{"Left end offset", "-32768 to 32767"};
    QTest::newRow("edit_center") << "edit_center" << field << QStringList{"not used"};
    QTest::newRow("edit_right") << "edit_right" << field
                                << QStringList{"Right end offset", "-32768 to 32767"};
    QTest::newRow("button_120") << "button_120" << button << QStringList{"120 Deg", "range"};
    QTest::newRow("button_90") << "button_90" << button << QStringList{"90 Deg", "range"};
    QTest::newRow("button_180") << "button_180" << button << QStringList{"180 Deg", "range"};
    // Qt reports a checkable push button as a check box, so this role also verifies that the
    // direction button is a toggle, unlike the range buttons above, which are plain buttons.
    QTest::newRow("button_motor_dir")
        << "button_motor_dir" << QAccessible::CheckBox << QStringList{"Motor", "direction"};
    QTest::newRow("edit_p1") << "edit_p1" << field << QStringList{"P1 gain (0-255)"};
    QTest::newRow("edit_p2") << "edit_p2" << field << QStringList{"P2 gain (0-255)"};
    QTest::newRow("edit_d1") << "edit_d1" << field << QStringList{"D1 gain (0-255)"};
    QTest::newRow("edit_td") << "edit_td" << field << QStringList{"TD (0-255)"};
    QTest::newRow("edit_gap") << "edit_gap" << field << QStringList{"gap (0-255)"};
    QTest::newRow("button_all_servos")
        << "button_all_servos" << button << QStringList{"All servos", "every servo"};
}

// Looks at the window before any connection, so names, roles and tooltips have to be in place from
// the start and can't depend on a servo being attached.
void tst_control_descriptions::every_control_is_named()
{
    QFETCH(QString, name);
    QFETCH(QAccessible::Role, role);
    QFETCH(QStringList, phrases);

    WindowRig rig(DEAD_PORTS);
    servoWindow &window = rig.window();
    QWidget *widget = control(window, name);
    QVERIFY(widget);
    QAccessibleInterface *access = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(access && access->isValid());
    QCOMPARE(access->role(), role);
    // On Linux Qt reports a combo box's chosen entry as its name (assistive
    // tools look for a label there); the name we give it is the widget's.
    const QString accessible_name = role == QAccessible::ComboBox ? widget->accessibleName()
                                                                  : access->text(QAccessible::Name);
    // Matching phrases, not whole names, leaves the wording free to change as long as the
    // essential words stay. The full name is printed on failure.
    for (const QString &phrase : phrases)
        QVERIFY2(accessible_name.contains(phrase), qPrintable(accessible_name));
    // Checked before the comparison below, which two empty strings would pass.
    QVERIFY(!widget->toolTip().isEmpty());
    QCOMPARE(access->text(QAccessible::Description), widget->toolTip());
}

void tst_control_descriptions::bus_window_controls_are_named_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QStringList>("phrases"); // each must appear in the accessible name

    const auto button = QAccessible::Button;
    QTest::newRow("button_read_all")
        << "button_read_all" << button << QStringList{"Read all servos"};
    QTest::newRow("button_attach")
        << "button_attach" << button << QStringList{"Attach", "main window"};
    QTest::newRow("bus_table") << "bus_table" << QAccessible::Table
                               << QStringList{"Servos on the bus"};
    // Its name says what its caption says: whose settings, to how many.
    QTest::newRow("button_copy_to_selected")
        << "button_copy_to_selected" << button << QStringList{"Copy settings", "selected"};
    QTest::newRow("button_load_into_selected")
        << "button_load_into_selected" << button << QStringList{"settings file", "selected"};
    // The rig is never connected in this test, so the status line has to say so.
    QTest::newRow("bus_status") << "bus_status" << QAccessible::StatusBar
                                << QStringList{"Not connected"};
}

void tst_control_descriptions::bus_window_controls_are_named()
{
    QFETCH(QString, name);
    QFETCH(QAccessible::Role, role);
    QFETCH(QStringList, phrases);

    WindowRig rig(DEAD_PORTS);
    // The bus window is opened the way a user does it, through its button, and is then looked up
    // as a descendant of the main window. Visibility is checked too, since a window that exists
    // but stays hidden could still be found.
    QTest::mouseClick(rig.button("button_all_servos"), Qt::LeftButton);
    auto *bus = rig.window().findChild<QWidget *>("bus_window");
    QVERIFY(bus && bus->isVisible());
    QWidget *widget = bus->findChild<QWidget *>(name);
    QVERIFY2(widget, qPrintable(name));
    QAccessibleInterface *access = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(access && access->isValid());
    QCOMPARE(access->role(), role);
    // None of the rows here is a combo box, so the name can be taken from the accessible interface
    // without the detour the main window's test needs.
    const QString accessible_name = access->text(QAccessible::Name);
    for (const QString &phrase : phrases)
        QVERIFY2(accessible_name.contains(phrase), qPrintable(accessible_name));
    // The status line's description is its sentence; the others say what they do.
    if (role != QAccessible::StatusBar) {
        QVERIFY(!widget->toolTip().isEmpty());
        QCOMPARE(access->text(QAccessible::Description), widget->toolTip());
    }
}

// What a screen reader walks: the window's accessible children.
void tst_control_descriptions::accessible_tree_names_every_control()
{
    WindowRig rig(DEAD_PORTS);
    servoWindow &window = rig.window();
    QAccessibleInterface *root = QAccessible::queryAccessibleInterface(&window);
    QVERIFY(root);
    QCOMPARE(root->text(QAccessible::Name), QStringLiteral("Servo Configuration"));

    QStringList found;
    QSet<QString> names;
    // Walks the direct children in the order a screen reader meets them. Each needs a name, and no
    // two may share one, or a listener couldn't tell them apart; the object names are collected to
    // compare the order afterwards.
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface *child = root->child(i);
        QVERIFY(child);
        const QObject *object = child->object();
        const QString name = child->text(QAccessible::Name);
        QVERIFY2(!name.isEmpty(), qPrintable(object->objectName()));
        QVERIFY2(!names.contains(name), qPrintable(name));
        names.insert(name);
        found << object->objectName();
    }
    // Each group of buttons that keeps the focus stands right after its buttons.
    QStringList expected = grid_order + QStringList{"status_line"};
    // Each position is looked up in the list as it stands at that moment, so the first insertion
    // doesn't upset the second: button_180 has moved from index 11 to 12 by then, and
    // range_buttons lands at 13. The result holds 24 names: 21 from the grid, the status line and
    // the two groups.
    expected.insert(expected.indexOf("button_right") + 1, "position_buttons");
    expected.insert(expected.indexOf("button_180") + 1, "range_buttons");
    QCOMPARE(found, expected);
}

void tst_control_descriptions::names_stay_visible_when_fields_hold_values()
{
    WindowRig rig(DEAD_PORTS);
    servoWindow &window = rig.window();
    // Visibility, geometry and grabbed pixels are only meaningful once the window is shown and
    // laid out.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QList<std::pair<QString, QString>> captions{{"edit_left", "Left end"},
        {"edit_right", "Right end"}, {"edit_p1", "P1"}, {"edit_p2", "P2"}, {"edit_d1", "D1"},
        {"edit_td", "TD"}, {"edit_gap", "Gap"}};
    attach_servo(window);
    for (const auto &[name, caption] : captions) {
        auto *field = qobject_cast<QLineEdit *>(control(window, name));
        QVERIFY(field);
        // The field has to hold a value for the test to mean anything: an empty one could be
        // showing its placeholder instead.
        QVERIFY2(!field->text().isEmpty(), qPrintable(name));
        // The caption sits inside the field's frame, left of the text, and
        // stays while the field holds a value.
        auto *label = field->findChild<QLabel *>();
        QVERIFY2(label && label->text() == caption, qPrintable(name));
        QVERIFY2(label->isVisible(), qPrintable(name));
        // The label is a child of the field, so its geometry is already in the field's coordinates
        // and needs no mapping.
        QVERIFY2(field->rect().contains(label->geometry()), qPrintable(name));
        // The text starts at or beyond the caption's right edge, so a long value can't run
        // underneath it.
        QVERIFY2(field->textMargins().left() >= label->geometry().right(), qPrintable(name));
        // Drawn: the caption's pixels are not all the field's background.
        const QImage drawn = label->grab().toImage();
        // The top left corner stands for the background. One pixel of another color is enough to
        // count as drawn, and both loops stop there; a caption painted in the background color
        // would fail even though the label counts as visible.
        const QRgb background = drawn.pixel(0, 0);
        bool ink = false;
        for (int y = 0; y < drawn.height() && !ink; ++y)
            for (int x = 0; x < drawn.width() && !ink; ++x)
                ink = drawn.pixel(x, y) != background;
        QVERIFY2(ink, qPrintable(name));
    }
}

void tst_control_descriptions::tab_order_follows_the_grid()
{
    WindowRig rig(DEAD_PORTS);
    servoWindow &window = rig.window();
    QWidget *first = control(window, grid_order.first());
    QStringList chain;
    QWidget *widget = first;
    do {
        // The focus chain also holds widgets outside the grid, such as inner parts of controls,
        // and these are skipped. The chain is a ring, so the loop ends on coming back to the first
        // control, and the do-while lets it start on that same control.
        if (grid_order.contains(widget->objectName()))
            chain << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != first);
    QCOMPARE(chain, grid_order);

    // Tab visits the enabled controls in that order and comes round again.
    attach_servo(window);
    // Without an active window there is no focus widget to send keys to.
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    first->setFocus(Qt::TabFocusReason);
    QStringList visited{focused_name()};
    // 20 Tabs after the starting control give 21 names. The expected list also has 21: the grid's
    // 21 without the disabled center field, plus the first control again, which proves that the
    // focus wraps round.
    for (int i = 0; i < grid_order.size() - 1; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << focused_name();
    }
    QStringList enabled_in_grid_order = grid_order;
    enabled_in_grid_order.removeOne("edit_center");
    enabled_in_grid_order << grid_order.first();
    QCOMPARE(visited, enabled_in_grid_order);
}

// Chooses the second port and connects to it with keys alone, then follows the attempt until it
// fails. The dead ports make the outcome the same on every machine.
void tst_control_descriptions::connect_by_keyboard()
{
    WindowRig rig(DEAD_PORTS);
    servoWindow &window = rig.window();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(focused_name(), QStringLiteral("button_connect"));

    QVERIFY(tab_to("comList"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QVERIFY(tab_to("button_connect"));
    // "Connect" acts on release, as a click does.
    QTest::keyPress(QApplication::focusWidget(), Qt::Key_Space);
    // A worker appears only when a connection is attempted, so its absence here shows that the
    // press alone did nothing.
    QVERIFY(!window.worker());
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(window.worker());
    QCOMPARE(window.worker()->port_name(), QStringLiteral("/dev/no-such-port-2"));
    // The outcome arrives later through the event loop, so it is waited for; the caption and
    // status text are read once the failure is known.
    QTRY_COMPARE(window.session().link_state(), ServoSession::LinkState::OpenFailed);
    QCOMPARE(qobject_cast<QPushButton *>(control(window, "button_connect"))->text(),
        QStringLiteral("Connect"));
    // Compares just the beginning, leaving the rest of the message unpinned.
    QVERIFY2(window.status_text().startsWith("Can't open /dev/no-such-port-2: No such port"),
        qPrintable(window.status_text()));
}

// In the expected frames the third byte is the kind of frame, the next two the servo id, then
// comes the item, then its value with the low byte first. A changed setting gives three frames in
// a fixed order: the new value, the save, and a frame of kind 30 for the same item with a zero
// value.
void tst_control_descriptions::keyboard_reaches_every_action_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed"); // empty: space on a button
    QTest::addColumn<bool>("acts_on_press"); // buttons: before the key is released
    QTest::addColumn<QList<QByteArray>>("frames");

    const QByteArray save = "08 00 31 02 01 30 00 00 00 00";
    // A braced list can't stand to the right of <<, and the row needs exactly the column's type,
    // so this helper builds the list.
    const auto frames
        = [](std::initializer_list<QByteArray> list) { return QList<QByteArray>(list); };
    // The three position buttons queue a single frame with no save after it. Their values are
    // evenly spaced: 0, then "00 20" for 0x2000 or 8192, then "00 40" for 0x4000 or 16384.
    QTest::newRow("Left") << "button_left" << QString() << true
                          << frames({"08 00 31 02 01 32 00 00 00 00"});
    QTest::newRow("Center") << "button_center" << QString() << true
                            << frames({"08 00 31 02 01 32 00 20 00 00"});
    QTest::newRow("Right") << "button_right" << QString() << true
                           << frames({"08 00 31 02 01 32 00 40 00 00"});
    QTest::newRow("120 Deg") << "button_120" << QString() << true
                             << frames({"08 00 31 02 01 04 00 00 00 00", save,
                                    "08 00 30 02 01 04 00 00 00 00"});
    QTest::newRow("90 Deg") << "button_90" << QString() << true
                            << frames({"08 00 31 02 01 04 01 00 00 00", save,
                                   "08 00 30 02 01 04 00 00 00 00"});
    QTest::newRow("180 Deg") << "button_180" << QString() << true
                             << frames({"08 00 31 02 01 04 02 00 00 00", save,
                                    "08 00 30 02 01 04 00 00 00 00"});
    // The attached servo has polarity 0, so toggling sends 1. This button acts on release, so
    // nothing may be queued while the key is down.
    QTest::newRow("motor direction")
        << "button_motor_dir" << QString() << false
        << frames({"08 00 31 02 01 20 01 00 00 00", save, "08 00 30 02 01 20 00 00 00 00"});
    // A negative offset goes out as 16-bit two's complement: -20 is 0xFFEC, sent as "EC FF".
    QTest::newRow("left end offset")
        << "edit_left"
        << "-20" << false
        << frames({"08 00 31 02 01 22 EC FF 00 00", save, "08 00 30 02 01 22 00 00 00 00"});
    // 300 is 0x012C, sent as "2C 01". It doesn't fit in one byte, so this row would catch a lost
    // high byte.
    QTest::newRow("right end offset")
        << "edit_right"
        << "300" << false
        << frames({"08 00 31 02 01 23 2C 01 00 00", save, "08 00 30 02 01 23 00 00 00 00"});
    QTest::newRow("P1") << "edit_p1"
                        << "150" << false
                        << frames({"08 00 31 02 01 11 96 00 00 00", save,
                               "08 00 30 02 01 11 00 00 00 00"});
    QTest::newRow("P2") << "edit_p2"
                        << "7" << false
                        << frames({"08 00 31 02 01 12 07 00 00 00", save,
                               "08 00 30 02 01 12 00 00 00 00"});
    QTest::newRow("D1") << "edit_d1"
                        << "8" << false
                        << frames({"08 00 31 02 01 13 08 00 00 00", save,
                               "08 00 30 02 01 13 00 00 00 00"});
    QTest::newRow("TD") << "edit_td"
                        << "9" << false
                        << frames({"08 00 31 02 01 15 09 00 00 00", save,
                               "08 00 30 02 01 15 00 00 00 00"});
    QTest::newRow("gap") << "edit_gap"
                         << "3" << false
                         << frames({"08 00 31 02 01 21 03 00 00 00", save,
                                "08 00 30 02 01 21 00 00 00 00"});
}

// Connects by keyboard, attaches a servo, tabs to the control and works it with keys, then
// compares the queued frames exactly, in content, number and order.
void tst_control_descriptions::keyboard_reaches_every_action()
{
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(bool, acts_on_press);
    QFETCH(QList<QByteArray>, frames);

    WindowRig rig;
    servoWindow &window = rig.window();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(focused_name(), QStringLiteral("button_connect"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(window.worker());
    QTRY_COMPARE(window.session().link_state(), ServoSession::LinkState::Polling);
    attach_servo(window);

    QVERIFY(tab_to(name));
    // Counted after connecting, attaching and tabbing, so whatever those steps queued is left out
    // of the comparison.
    const auto before = window.worker()->queued_frames().size();
    QWidget *focused = QApplication::focusWidget();
    if (typed.isEmpty()) {
        QTest::keyPress(focused, Qt::Key_Space);
        // Splitting the key into press and release shows when a button acts. One that acts on
        // press must have queued everything by now, and the final comparison then makes sure the
        // release adds nothing.
        QCOMPARE(frames_since(window, before), acts_on_press ? frames : QList<QByteArray>());
        QTest::keyRelease(focused, Qt::Key_Space);
    } else {
        // Selects the value the servo reported, so that typing replaces it: P1 becomes 150 and not
        // a mix of 150 and the 10 it held.
        QTest::keyClick(focused, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(focused, typed);
        // Typing alone must queue nothing, otherwise half-entered numbers such as the 1 and 15 of
        // 150 would reach the servo. Return is what sends the value.
        QVERIFY(frames_since(window, before).isEmpty());
        QTest::keyClick(focused, Qt::Key_Return);
    }
    QCOMPARE(frames_since(window, before), frames);
}

QTEST_MAIN(tst_control_descriptions)
#include "tst_control_descriptions.moc"
