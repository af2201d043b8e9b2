// The road of one servo, end to end: the real window and link worker on a
// pseudo-terminal with the virtual servo on the other end. One connection
// serves every step; the steps run in order and each builds on the last.

#include "app/servo_window.h"
#include "config/parameter_items.h"
#include "link/bus_frame.h"
#include "link/serial_thread.h"
#include "sim/virtual_bus.h"
#include "support/window_rig.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

// The settling wait after the open, then a few dozen cycles, on a busy machine.
constexpr int WAIT_MS = WindowRig::LINE_WAIT_MS;
constexpr int SLOT = 3;
// 258 is 0x0102, so its two bytes differ and a swapped byte order would show up as 513.
constexpr std::uint16_t APP_ID = 258;

// One frame taken apart for the comparisons below. The two value bytes stay separate because the
// move command is checked byte by byte: x 0 and y 0x20 for the center.
struct Heard
{
    int prim;
    std::uint16_t app_id;
    int item;
    int x;
    int y;
};

// Picks the bytes out by offset and checks nothing, so steps that care about a well-formed frame
// call BusFrame::is_valid themselves.
Heard decode(const QByteArray &frame)
{
    return {BusFrame::byte_at(frame, BusFrame::OFFSET_PRIM), BusFrame::app_id(frame),
        BusFrame::byte_at(frame, BusFrame::OFFSET_ITEM),
        BusFrame::byte_at(frame, BusFrame::OFFSET_VALUE),
        BusFrame::byte_at(frame, BusFrame::OFFSET_VALUE + 1)};
}

/// The items of the read requests for APP_ID among \a frames, in order.
QList<int> reads(const QList<HeardFrame> &frames)
{
    QList<int> items;
    for (const HeardFrame &frame : frames) {
        const Heard heard = decode(frame.bytes);
        // Repeats are kept, so a read that was asked twice makes the list longer than nine_reads
        // and fails the comparison.
        if (heard.prim == BusFrame::PRIM_READ && heard.app_id == APP_ID)
            items << heard.item;
    }
    return items;
}

// Compared as a list, so order and number both count. The items are plain numbers here:
// renumbering one of them fails the test. 17 is the 0x11 seen in the P1 write further down.
const QList<int> nine_reads{4, 17, 18, 19, 21, 32, 33, 34, 35};

} // namespace

// Qt Test calls the private slots in the order they are declared, so moving a declaration changes
// the state a step starts from. The last step, for example, expects the 150 that the P1 step
// saved.
class tst_servo_road : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void attaches_and_shows_the_nine_values();
    void p1_typed_with_return_is_written_and_saved();
    void center_moves_the_servo_without_a_save();
    void silent_servo_disables_the_controls();
    void servo_answering_again_is_attached_and_read_again();

private:
    // Looks a control up by object name and type. The result is null when no child matches both,
    // so the names used here must be the window's own.
    template<class T> T *control(const char *name) { return window->findChild<T *>(name); }
    QStringList enabled_controls();

    std::unique_ptr<VirtualBus> bus;
    std::unique_ptr<WindowRig> rig;
    // Taken from the rig and not owned here; it must not be used once the rig is reset.
    servoWindow *window = nullptr;
};

void tst_servo_road::initTestCase()
{
    bus = std::make_unique<VirtualBus>();
    // The result 0 is the servo's index on the bus. The later calls servo(0), set_silent(0) and
    // power_cycle(0) take this index, not the slot.
    QCOMPARE(bus->add_servo(SLOT, APP_ID), 0);
    QVERIFY(bus->start());

    rig = std::make_unique<WindowRig>(QStringList{bus->port_path()});
    window = &rig->window();
    // Keyboard focus goes only to an active window, and the P1 step clicks into a field and types.
    QVERIFY(QTest::qWaitForWindowActive(window));
    rig->press_connect();
    QVERIFY(window->worker());
}

void tst_servo_road::cleanupTestCase()
{
    // The window side goes first, while the other end of its pseudo-terminal still exists.
    rig.reset();
    bus.reset();
}

QStringList tst_servo_road::enabled_controls()
{
    QStringList names;
    for (const QString &name : WindowRig::servo_control_names())
        if (rig->widget(name)->isEnabled())
            names << name;
    return names;
}

void tst_servo_road::attaches_and_shows_the_nine_values()
{
    QVERIFY(rig->wait_until_all_values_read());
    QCOMPARE(window->attached_app_id(), APP_ID);

    // A copy taken after the reads are done, so all comparisons below use one state of the servo.
    const ServoModel servo = bus->servo(0);
    const auto shown = [this](const char *name) { return control<QLineEdit>(name)->text(); };
    QCOMPARE(shown("edit_p1"), QString::number(servo.saved_value(P1)));
    QCOMPARE(shown("edit_p2"), QString::number(servo.saved_value(P2)));
    QCOMPARE(shown("edit_d1"), QString::number(servo.saved_value(D1)));
    QCOMPARE(shown("edit_td"), QString::number(servo.saved_value(TD)));
    QCOMPARE(shown("edit_gap"), QString::number(servo.saved_value(POT_GAP)));
    // saved_value is unsigned: -200 is stored as 65336, and the cast to 16 signed bits turns it
    // back into the -200 the field shows.
    QCOMPARE(
        shown("edit_left"), QString::number(std::int16_t(servo.saved_value(LEFT_POINT_OFFSET))));
    QCOMPARE(
        shown("edit_right"), QString::number(std::int16_t(servo.saved_value(RIGHT_POINT_OFFSET))));
    QCOMPARE(shown("edit_left"), QStringLiteral("-200")); // a signed value on the wire
    // Fixes the starting range, which is why "120 Deg" is the range button missing from the
    // enabled controls below.
    QCOMPARE(servo.saved_value(RANGE), std::uint16_t(RANGE_120));
    QCOMPARE(servo.saved_value(MOTOR_POLARITY), std::uint16_t(0));
    QCOMPARE(
        control<QPushButton>("button_motor_dir")->text(), QStringLiteral("Motor Install Normal"));
    QVERIFY(!control<QPushButton>("button_motor_dir")->isChecked());

    // Everything on but edit_center and "120 Deg", the servo's range.
    QCOMPARE(enabled_controls(),
        (QStringList{"button_left", "button_center", "button_right", "edit_left", "edit_right",
            "button_90", "button_180", "button_motor_dir", "edit_p1", "edit_p2", "edit_d1",
            "edit_td", "edit_gap"}));

    // Nine reads, one each, in order; nothing but reads and idle frames sent.
    const QList<HeardFrame> heard = bus->heard();
    QCOMPARE(reads(heard), nine_reads);
    for (const HeardFrame &frame : heard) {
        QVERIFY(BusFrame::is_valid(frame.bytes));
        const int prim = decode(frame.bytes).prim;
        QVERIFY2(prim == BusFrame::PRIM_IDLE || prim == BusFrame::PRIM_READ,
            BusFrame::to_hex(frame.bytes).constData());
    }
    // Attaching and reading must leave the servo's stored settings alone.
    QCOMPARE(bus->servo(0).save_count(), 0);
}

void tst_servo_road::p1_typed_with_return_is_written_and_saved()
{
    QLineEdit *p1 = control<QLineEdit>("edit_p1");
    QTest::mouseClick(p1, Qt::LeftButton);
    QTRY_VERIFY(p1->hasFocus());
    // Typing replaces the selection; without it the digits would be added to the value already
    // shown.
    p1->selectAll();
    QTest::keyClicks(p1, "150");
    QTest::keyClick(p1, Qt::Key_Return);

    // The save comes after the write, so once the saved value is 150 the live value can be
    // compared without another wait.
    QTRY_COMPARE_WITH_TIMEOUT(bus->servo(0).saved_value(P1), std::uint16_t(150), WAIT_MS);
    QCOMPARE(bus->servo(0).live_value(P1), std::uint16_t(150));

    // The write and then the save, in consecutive frames.
    const QList<HeardFrame> heard = bus->heard();
    // The attach step proved that only idle and read frames had been sent by then, so the first
    // write found is the one for P1.
    int write = -1;
    for (int i = 0; i < heard.size() && write < 0; ++i)
        if (decode(heard[i].bytes).prim == BusFrame::PRIM_WRITE)
            write = i;
    // A failed QVERIFY leaves the function, which protects the indexing of both frames below.
    QVERIFY(write >= 0 && write + 1 < heard.size());
    for (const int i : {write, write + 1})
        QVERIFY(BusFrame::is_valid(heard[i].bytes));
    const Heard written = decode(heard[write].bytes);
    const Heard saved = decode(heard[write + 1].bytes);
    // Each byte takes three characters in the hex text, so this skips two bytes and compares
    // seven. 02 01 is 258 with the low byte first, 11 is item 17 and 96 is 150.
    QCOMPARE(BusFrame::to_hex(heard[write].bytes).mid(6, 20), QByteArray("31 02 01 11 96 00 00"));
    QCOMPARE(written.app_id, APP_ID);
    QCOMPARE(
        BusFrame::to_hex(heard[write + 1].bytes).mid(6, 20), QByteArray("31 02 01 30 00 00 00"));
    QCOMPARE(saved.app_id, APP_ID);
}

void tst_servo_road::center_moves_the_servo_without_a_save()
{
    QPushButton *center = control<QPushButton>("button_center");
    QTest::mousePress(center, Qt::LeftButton);
    QTest::mouseRelease(center, Qt::LeftButton);
    // Checked with no wait: the window switches the button off on the click itself and does not
    // wait for the servo.
    QVERIFY(!center->isEnabled());
    QVERIFY(control<QPushButton>("button_left")->isEnabled());
    QVERIFY(control<QPushButton>("button_right")->isEnabled());

    QTRY_COMPARE_WITH_TIMEOUT(bus->servo(0).moves(), QList<std::uint8_t>{TRESK_CENTER}, WAIT_MS);

    // No save follows the move command.
    QList<HeardFrame> heard;
    // The size type is signed, so the downward search can end at -1 when no move command is found.
    auto move = decltype(heard.size())(-1);
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            // Each try takes a fresh list and searches it from the end, so heard and move belong
            // together when the wait is over. It ends only when a frame follows the move, because
            // that frame is judged below.
            heard = bus->heard();
            for (move = heard.size() - 1; move >= 0; --move)
                if (decode(heard[move].bytes).item == TRESK_CMD)
                    break;
            return move >= 0 && move + 1 < heard.size();
        }(),
        WAIT_MS);
    const Heard moved = decode(heard[move].bytes);
    QCOMPARE(moved.prim, int(BusFrame::PRIM_WRITE));
    QCOMPARE(moved.x, 0);
    QCOMPARE(moved.y, 0x20);
    QVERIFY(decode(heard[move + 1].bytes).item != SAVE_FILE
        || decode(heard[move + 1].bytes).prim != BusFrame::PRIM_WRITE);
}

void tst_servo_road::silent_servo_disables_the_controls()
{
    bus->set_silent(0, true);
    QTRY_VERIFY_WITH_TIMEOUT(enabled_controls().isEmpty(), WAIT_MS);
    // An ID of 0 means that no servo is attached.
    QCOMPARE(window->attached_app_id(), std::uint16_t(0));

    // The focus was on "Center" and passed through the fields as they were
    // disabled; none of them sent anything.
    const auto heard_at_detach = bus->heard().size();
    // Forty more frames give a stray write time to appear; the loop then checks every frame since
    // the detach.
    QTRY_VERIFY_WITH_TIMEOUT(bus->heard().size() >= heard_at_detach + 40, WAIT_MS);
    for (const HeardFrame &frame : bus->heard().mid(heard_at_detach))
        QVERIFY2(decode(frame.bytes).prim == BusFrame::PRIM_IDLE,
            BusFrame::to_hex(frame.bytes).constData());
}

void tst_servo_road::servo_answering_again_is_attached_and_read_again()
{
    // Off and on again: it comes back with what was saved.
    bus->power_cycle(0);
    // Cleared while the servo is still silent, so the list counts from zero and misses no read of
    // the new attachment.
    bus->clear_heard();
    bus->set_silent(0, false);

    // Both conditions are needed: the fields must be filled, and the nine reads must have been
    // made on this new attachment.
    QTRY_VERIFY_WITH_TIMEOUT(
        rig->all_values_read() && reads(bus->heard()).size() == nine_reads.size(), WAIT_MS);
    QCOMPARE(window->attached_app_id(), APP_ID);
    QCOMPARE(reads(bus->heard()), nine_reads);
    // 150 outlives the power cycle because the P1 step had it saved, not just written.
    QCOMPARE(control<QLineEdit>("edit_p1")->text(), QStringLiteral("150"));
    QCOMPARE(control<QLineEdit>("edit_right")->text(), QStringLiteral("200"));
    QVERIFY(!enabled_controls().isEmpty());
    // The center step had switched this button off; attaching again makes it available.
    QVERIFY(control<QPushButton>("button_center")->isEnabled());
}

QTEST_MAIN(tst_servo_road)
#include "tst_servo_road.moc"
