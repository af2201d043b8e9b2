// The window and its link worker on a pseudo-terminal with virtual servos:
// everything real but the servos, drawn offscreen.

#include "app/servo_window.h"
#include "config/parameter_items.h"
#include "link/bus_frame.h"
#include "link/serial_thread.h"
#include "sim/virtual_bus.h"
#include "support/bus_pace.h"
#include "support/window_rig.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

constexpr int WAIT_MS = WindowRig::LINE_WAIT_MS;
/// From the first poll until all 32 slots are active takes some 560 cycles.
constexpr int ALL_SLOTS_WAIT_MS = 90000;

int slot_of(const QByteArray &frame)
{
    return BusFrame::phyid_index(BusFrame::byte_at(frame, BusFrame::OFFSET_PHYID));
}

QList<int> polled_slots(const QList<HeardFrame> &frames)
{
    QList<int> polled;
    for (const HeardFrame &frame : frames)
        polled << slot_of(frame.bytes);
    return polled;
}

/// Whether the last \a rounds × 32 polls were slots 0 to 31 in order, each round.
bool ends_with_full_rounds(const QList<int> &polled, int rounds)
{
    const int length = rounds * BusFrame::SLOT_COUNT;
    if (polled.size() < length)
        return false;
    const QList<int> tail = polled.mid(polled.size() - length);
    for (int i = 0; i < length; ++i)
        if (tail[i] != i % BusFrame::SLOT_COUNT)
            return false;
    return true;
}

} // namespace

class tst_window_on_bus : public QObject
{
    Q_OBJECT

private slots:

    void reads_moves_and_changes_a_servo_data();
    void reads_moves_and_changes_a_servo();
    void all_32_slots_answer_in_order_and_nothing_is_lost();
    void bad_checksums_keep_the_slot_active_and_show_nothing();

private:
    /// Records the slot of every reply the window receives, after the window has handled it.
    void record_replies(servoWindow &window, const std::function<void(const QByteArray &)> &seen);

    template<typename T> static T *control(const servoWindow &window, const char *name)
    {
        auto *found = window.findChild<T *>(QLatin1String(name));
        Q_ASSERT(found);
        return found;
    }
};

void tst_window_on_bus::record_replies(
    servoWindow &window, const std::function<void(const QByteArray &)> &seen)
{
    // Queued to the window's thread after the window's own connection, so
    // this runs once the window has handled the frame.
    connect(window.worker(), &SerialThread::rx_packet, &window, seen);
}

void tst_window_on_bus::reads_moves_and_changes_a_servo_data()
{
    QTest::addColumn<int>("slot");
    QTest::newRow("slot 0, physical ID byte 00") << 0;
    QTest::newRow("slot 31, physical ID byte FF") << 31;
}

void tst_window_on_bus::reads_moves_and_changes_a_servo()
{
    QFETCH(int, slot);
    constexpr std::uint16_t APP_ID = 0x1234;

    VirtualBus bus;
    const int servo = bus.add_servo(slot, APP_ID);
    bus.with_servo(servo, [](ServoModel &model) {
        model.set_value(RANGE, RANGE_90);
        model.set_value(P1, 150);
        model.set_value(P2, 61);
        model.set_value(D1, 31);
        model.set_value(TD, 9);
        model.set_value(POT_GAP, 4);
        model.set_value(LEFT_POINT_OFFSET, static_cast<std::uint16_t>(-300));
        model.set_value(RIGHT_POINT_OFFSET, 301);
    });
    QVERIFY(bus.start());
    WindowRig rig({bus.port_path()});
    servoWindow &window = rig.window();
    QVERIFY(rig.connect_and_read_all());
    QCOMPARE(int(window.attached_app_id()), int(APP_ID));
    const QList<std::pair<const char *, QString>> shown{{"edit_p1", "150"}, {"edit_p2", "61"},
        {"edit_d1", "31"}, {"edit_td", "9"}, {"edit_gap", "4"}, {"edit_left", "-300"},
        {"edit_right", "301"}};
    for (const auto &field : shown) {
        QCOMPARE(control<QLineEdit>(window, field.first)->text(), field.second);
        QVERIFY(control<QLineEdit>(window, field.first)->isEnabled());
    }
    QVERIFY(!control<QPushButton>(window, "button_90")->isEnabled());
    QVERIFY(control<QPushButton>(window, "button_120")->isEnabled());
    QVERIFY(control<QPushButton>(window, "button_180")->isEnabled());
    QVERIFY(control<QPushButton>(window, "button_motor_dir")->isEnabled());

    // Moved.
    QTest::mousePress(control<QPushButton>(window, "button_right"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(bus.servo(servo).moves(), QList<std::uint8_t>{TRESK_RIGHT}, WAIT_MS);

    // Changed and saved.
    QLineEdit *p1 = control<QLineEdit>(window, "edit_p1");
    p1->selectAll();
    QTest::keyClicks(p1, QStringLiteral("77"));
    QTest::keyClick(p1, Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(bus.servo(servo).save_count(), 1, WAIT_MS);
    QCOMPARE(int(bus.servo(servo).saved_value(P1)), 77);
    QCOMPARE(int(bus.servo(servo).saved_value(P2)), 61);
}

void tst_window_on_bus::all_32_slots_answer_in_order_and_nothing_is_lost()
{
    VirtualBus bus;
    for (int slot = 0; slot < BusFrame::SLOT_COUNT; ++slot)
        bus.add_servo(slot, static_cast<std::uint16_t>(0x100 + slot));
    QVERIFY(bus.start());
    WindowRig rig({bus.port_path()});
    servoWindow &window = rig.window();
    rig.press_connect();
    QVERIFY(window.worker());

    // Only the servos' frames: a late block could put one of our own
    // requests behind block 0, where the link passes it on like a reply.
    // Meanwhile the queue stays short: the window asks one thing at a time,
    // and only of the servo it holds.
    QList<int> reply_slots;
    int most_waiting = 0;
    record_replies(window, [&reply_slots, &most_waiting, &window](const QByteArray &frame) {
        const std::uint8_t prim = BusFrame::byte_at(frame, BusFrame::OFFSET_PRIM);
        if (prim == BusFrame::PRIM_DATA || prim == BusFrame::PRIM_RESPONSE)
            reply_slots << slot_of(frame);
        most_waiting = std::max(most_waiting, window.worker()->queued_count());
    });
    // Judged on the polls heard up to the moment three full rounds had gone
    // out: the bus goes on meanwhile, and a servo starved of the processor
    // long enough to miss five polls in a row would leave the round later on.
    QList<int> polled;
    QTRY_VERIFY_WITH_TIMEOUT(
        ends_with_full_rounds(polled = polled_slots(bus.heard()), 3), ALL_SLOTS_WAIT_MS);
    // The window has caught up: all answers in but the one to the latest poll.
    QTRY_VERIFY2_WITH_TIMEOUT(reply_slots.size() >= polled.size() - 1,
        "the window never caught up: an answer was lost", WAIT_MS);
    window.worker()->stop();
    QCoreApplication::processEvents();

    // Once every slot has answered, the scheduler runs 0 to 31 over and over.
    int first_round = -1;
    for (int i = 0; i + BusFrame::SLOT_COUNT <= polled.size() && first_round < 0; ++i)
        if (ends_with_full_rounds(polled.mid(0, i + BusFrame::SLOT_COUNT), 1))
            first_round = i;
    QVERIFY(first_round >= 0);
    for (int i = first_round + 1; i < polled.size(); ++i)
        QCOMPARE(polled[i], (polled[i - 1] + 1) % BusFrame::SLOT_COUNT);

    // Every poll was answered and every answer reached the window, in order:
    // one answer lost anywhere would put the rest out of step.
    QCOMPARE(reply_slots.mid(0, polled.size()), polled.mid(0, reply_slots.size()));
    // Every servo listed, and nothing else but what the late echo of one of
    // our own requests explains, which a busy machine's bus can give.
    QStringList late_echoes;
    for (const bus_pace::PhantomBlock &block : bus_pace::phantom_blocks(bus.heard()))
        late_echoes << QStringLiteral("ID %1 · slot %2").arg(block.app_id).arg(block.slot);
    const auto *list = window.findChild<QComboBox *>(QStringLiteral("servoList"));
    int servos_listed = 0;
    for (int row = 0; row < list->count(); ++row) {
        const QString text = list->itemText(row);
        const int slot = text.section(QStringLiteral("slot "), 1).toInt();
        if (text == QStringLiteral("ID %1 · slot %2").arg(0x100 + slot).arg(slot))
            ++servos_listed;
        else
            QVERIFY2(late_echoes.contains(text), qPrintable(text));
    }
    QCOMPARE(servos_listed, BusFrame::SLOT_COUNT);
    // The first to answer held throughout and read once.
    QCOMPARE(window.attached_app_id(), std::uint16_t(0x100));
    QVERIFY(rig.all_values_read());
    QVERIFY2(most_waiting <= 1, qPrintable(QString::number(most_waiting)));
}

void tst_window_on_bus::bad_checksums_keep_the_slot_active_and_show_nothing()
{
    static constexpr int BAD_SLOT = 4;
    constexpr std::uint16_t APP_ID = 0x0C0C;
    VirtualBus bus;
    const int servo = bus.add_servo(BAD_SLOT, APP_ID);
    bus.set_bad_checksums(servo, true);
    QVERIFY(bus.start());
    WindowRig rig({bus.port_path()});
    servoWindow &window = rig.window();
    rig.press_connect();
    QVERIFY(window.worker());

    int replies = 0;
    record_replies(window, [&replies](const QByteArray &) { ++replies; });
    // The slot is active: it gets every second poll, where a silent slot
    // would get one in 32.
    const auto slot_is_active = [&bus] {
        const QList<int> polled = polled_slots(bus.heard());
        return polled.size() >= 40 && polled.mid(polled.size() - 20).count(BAD_SLOT) >= 9;
    };
    QTRY_VERIFY_WITH_TIMEOUT(slot_is_active(), WAIT_MS);

    QCOMPARE(replies, 0);
    QCOMPARE(int(window.attached_app_id()), 0);
    for (const char *field :
        {"edit_p1", "edit_p2", "edit_d1", "edit_td", "edit_gap", "edit_left", "edit_right"})
        QVERIFY2(control<QLineEdit>(window, field)->text().isEmpty(), field);
    for (const char *button : {"button_left", "button_center", "button_right", "button_90",
             "button_120", "button_180", "button_motor_dir"})
        QVERIFY2(!control<QPushButton>(window, button)->isEnabled(), button);

    // The same servo with sound checksums is seen at once.
    bus.set_bad_checksums(servo, false);
    QVERIFY(rig.wait_until_all_values_read());
    QCOMPARE(int(window.attached_app_id()), int(APP_ID));
}

QTEST_MAIN(tst_window_on_bus)
#include "tst_window_on_bus.moc"
