// Several servos on one line, end to end: the window holds the servo it is
// attached to, lists the others, lets the user pick one, and lets go of a
// servo only when that servo itself falls silent, whatever the line does.

#include "app/servo_window.h"
#include "config/parameter_items.h"
#include "link/bus_frame.h"
#include "link/serial_thread.h"
#include "sim/virtual_bus.h"
#include "support/bus_pace.h"
#include "support/window_rig.h"

#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

#include <atomic>
#include <random>

namespace {

constexpr int WAIT_MS = WindowRig::LINE_WAIT_MS;

struct Servo
{
    int slot;
    std::uint16_t app_id;
    int p1;
};

const QList<Servo> three_servos{{2, 0x0A0A, 101}, {5, 0x0B0B, 102}, {9, 0x0C0C, 103}};

int slot_of(const QByteArray &frame)
{
    return BusFrame::phyid_index(BusFrame::byte_at(frame, BusFrame::OFFSET_PHYID));
}

/// The read requests among the frames heard, for \a app_id.
int reads_of(const QList<HeardFrame> &heard, std::uint16_t app_id, std::uint8_t item)
{
    int reads = 0;
    for (const QByteArray &request : queued_form(heard))
        reads += request == read_request(app_id, item) ? 1 : 0;
    return reads;
}

/// Requests heard for any application ID but \a app_id.
int requests_for_others(const QList<HeardFrame> &heard, std::uint16_t app_id)
{
    int others = 0;
    for (const QByteArray &request : queued_form(heard))
        others += BusFrame::app_id(request) != app_id ? 1 : 0;
    return others;
}

/// Of the last \a count frames heard, how many polled \a slot.
int recent_polls_of(const VirtualBus &bus, int slot, int count)
{
    const QList<HeardFrame> heard = bus.heard();
    int polls = 0;
    for (int i = std::max(0, int(heard.size()) - count); i < heard.size(); ++i)
        polls += slot_of(heard[i].bytes) == slot ? 1 : 0;
    return polls;
}

QComboBox *servo_list(const WindowRig &rig)
{
    return rig.window().findChild<QComboBox *>(QStringLiteral("servoList"));
}

QStringList listed(const WindowRig &rig)
{
    QStringList entries;
    for (int row = 0; row < servo_list(rig)->count(); ++row)
        entries << servo_list(rig)->itemText(row);
    return entries;
}

QString entry(const Servo &servo)
{
    return QStringLiteral("ID %1 · slot %2").arg(servo.app_id).arg(servo.slot);
}

/// The entries listed, but for those of servos that are not on the bus and
/// that the late echo of one of the worker's own requests explains: taken up
/// late by a busy virtual bus, such an echo looks like a servo's frame.
QStringList listed_but_late_echoes(
    const WindowRig &rig, const QList<Servo> &servos, const QList<HeardFrame> &heard)
{
    QStringList real;
    for (const Servo &servo : servos)
        real << entry(servo);
    QStringList echoes;
    for (const bus_pace::PhantomBlock &block : bus_pace::phantom_blocks(heard))
        echoes << entry({block.slot, block.app_id, 0});
    QStringList entries;
    for (const QString &text : listed(rig)) {
        QString servo = text;
        servo.remove(QStringLiteral(" (silent)"));
        if (real.contains(servo) || !echoes.contains(servo))
            entries << text;
    }
    return entries;
}

void put_on(VirtualBus &bus, const QList<Servo> &servos)
{
    for (const Servo &servo : servos) {
        const int index = bus.add_servo(servo.slot, servo.app_id);
        bus.with_servo(
            index, [&servo](ServoModel &model) { model.set_value(P1, std::uint16_t(servo.p1)); });
    }
}

} // namespace

class tst_several_servos : public QObject
{
    Q_OBJECT

private slots:
    void holds_the_first_and_reads_the_one_picked_data();
    void holds_the_first_and_reads_the_one_picked();
    void a_listed_servo_falls_silent_and_comes_back();
    void attached_servo_falls_silent_while_another_answers();
    void blocks_claiming_other_slots_never_detach_the_servo();
    void stopped_and_resumed_line_polls_the_servo_as_before();
    void count_from_the_old_line_never_detaches_the_new_servo_data();
    void count_from_the_old_line_never_detaches_the_new_servo();
};

void tst_several_servos::holds_the_first_and_reads_the_one_picked_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("two servos") << 2;
    QTest::newRow("three servos") << 3;
}

void tst_several_servos::holds_the_first_and_reads_the_one_picked()
{
    QFETCH(int, count);
    const QList<Servo> servos = three_servos.mid(0, count);
    VirtualBus bus;
    put_on(bus, servos);
    QVERIFY(bus.start());
    WindowRig rig({bus.port_path()});

    // The first servo polled is attached and read; the others only listed.
    QVERIFY(rig.connect_and_read_all());
    const Servo &first = servos[0];
    QCOMPARE(rig.window().attached_app_id(), first.app_id);
    QCOMPARE(rig.field("edit_p1")->text(), QString::number(first.p1));
    QStringList entries;
    for (const Servo &servo : servos)
        entries << entry(servo);
    QTRY_COMPARE_WITH_TIMEOUT(listed_but_late_echoes(rig, servos, bus.heard()), entries, WAIT_MS);
    QCOMPARE(servo_list(rig)->currentText(), entry(first));
    // Another hundred frames: no switching, nothing asked of the others,
    // unless the bus fell so far behind that the servo seemed silent.
    const int heard = int(bus.heard().size());
    QTRY_VERIFY_WITH_TIMEOUT(bus.heard().size() > heard + 100, WAIT_MS);
    if (!bus_pace::seemed_silent(bus.heard(), first.slot)) {
        QCOMPARE(rig.window().attached_app_id(), first.app_id);
        QCOMPARE(reads_of(bus.heard(), first.app_id, RANGE), 1);
        QCOMPARE(requests_for_others(bus.heard(), first.app_id), 0);
    }

    // The user picks the last servo of the list: its nine values are read.
    const Servo &picked = servos.last();
    const int picked_row = servo_list(rig)->findText(entry(picked));
    servo_list(rig)->setCurrentIndex(picked_row);
    emit servo_list(rig)->activated(picked_row);
    QCOMPARE(rig.window().attached_app_id(), picked.app_id);
    QVERIFY(rig.wait_until_all_values_read());
    QCOMPARE(rig.field("edit_p1")->text(), QString::number(picked.p1));
    QCOMPARE(reads_of(bus.heard(), picked.app_id, RANGE), 1);

    // An edit reaches the picked servo only.
    rig.enter(QStringLiteral("edit_p1"), QStringLiteral("77"));
    QTRY_COMPARE_WITH_TIMEOUT(
        rig.window().status_text(), QStringLiteral("P1 = 77 saved and read back."), WAIT_MS);
    for (int i = 0; i < count; ++i) {
        const ServoModel servo = bus.servo(i);
        const int expected = i == count - 1 ? 77 : servos[i].p1;
        QCOMPARE(int(servo.saved_value(P1)), expected);
        QCOMPARE(servo.save_count(), i == count - 1 ? 1 : 0);
    }
}

void tst_several_servos::a_listed_servo_falls_silent_and_comes_back()
{
    const QList<Servo> servos = three_servos.mid(0, 2);
    VirtualBus bus;
    put_on(bus, servos);
    QVERIFY(bus.start());
    WindowRig rig({bus.port_path()});
    QVERIFY(rig.connect_and_read_all());
    const auto listing
        = [&rig, &servos, &bus] { return listed_but_late_echoes(rig, servos, bus.heard()); };
    QTRY_COMPARE_WITH_TIMEOUT(listing().size(), 2, WAIT_MS);

    bus.set_silent(1, true);
    QTRY_COMPARE_WITH_TIMEOUT(listing().value(1), entry(three_servos[1]) + " (silent)", WAIT_MS);
    QCOMPARE(rig.window().attached_app_id(), three_servos[0].app_id);
    QCOMPARE(reads_of(bus.heard(), three_servos[0].app_id, RANGE), 1);

    // Found again by the scan of the inactive slots.
    bus.set_silent(1, false);
    QTRY_COMPARE_WITH_TIMEOUT(listing().value(1), entry(three_servos[1]), WAIT_MS);
    QCOMPARE(rig.window().attached_app_id(), three_servos[0].app_id);
}

void tst_several_servos::attached_servo_falls_silent_while_another_answers()
{
    VirtualBus bus;
    put_on(bus, three_servos.mid(0, 2));
    QVERIFY(bus.start());
    WindowRig rig({bus.port_path()});
    QVERIFY(rig.connect_and_read_all());
    QCOMPARE(rig.window().attached_app_id(), three_servos[0].app_id);

    bus.set_silent(0, true);
    QTRY_COMPARE_WITH_TIMEOUT(rig.window().attached_app_id(), three_servos[1].app_id, WAIT_MS);
    QVERIFY(rig.wait_until_all_values_read());
    QCOMPARE(rig.field("edit_p1")->text(), QString::number(three_servos[1].p1));
    QCOMPARE(listed_but_late_echoes(rig, three_servos.mid(0, 2), bus.heard()),
        QStringList({entry(three_servos[0]) + " (silent)", entry(three_servos[1])}));
}

void tst_several_servos::blocks_claiming_other_slots_never_detach_the_servo()
{
    constexpr int SLOT = 3;
    constexpr std::uint16_t APP_ID = 258;
    std::atomic_int claims{0};
    std::atomic_int noisy_answers{0};
    std::mt19937 random(7);
    VirtualBus bus;
    bus.add_servo(SLOT, APP_ID);
    // Right behind some of the servo's answers, a block with a bad checksum
    // that claims slot 17, 21 or 29: each makes its slot active for a while.
    // Then random bytes behind its answers, now and then a block that claims
    // some slot. Both come behind the answer, never ahead of the master's
    // echo: noise there would hide the servo's own answer, and five answers
    // lost in a row rightly count as a servo that fell silent.
    bus.set_observer([&](const HeardFrame &frame, const QList<QByteArray> &answers) {
        if (answers.isEmpty() || slot_of(frame.bytes) != SLOT)
            return;
        if (claims.load() > 0) {
            const int claim = claims.fetch_sub(1);
            QByteArray block = BusFrame::make(BusFrame::PRIM_DATA, 0x0999);
            BusFrame::address(block, claim % 2 ? 17 : claim % 3 ? 21 : 29);
            block[BusFrame::OFFSET_CHECKSUM] = char(block[BusFrame::OFFSET_CHECKSUM] ^ 0x5A);
            bus.inject(block);
        } else if (noisy_answers.load() > 0) {
            noisy_answers.fetch_sub(1);
            QByteArray noise(int(random() % 60) + 1, '\0');
            for (char &c : noise)
                c = static_cast<char>(random() % 8 == 0 ? BusFrame::MARKER : random() % 256);
            bus.inject(noise);
        }
    });
    QVERIFY(bus.start());
    WindowRig rig({bus.port_path()});
    QVERIFY(rig.connect_and_read_all());
    int detaches = 0;
    QTimer watch;
    connect(&watch, &QTimer::timeout,
        [&rig, &detaches] { detaches += rig.window().attached_app_id() == 0 ? 1 : 0; });
    watch.start(5);

    claims = 10;
    QTRY_COMPARE_WITH_TIMEOUT(claims.load(), 0, WAIT_MS);
    noisy_answers = 60;
    QTRY_COMPARE_WITH_TIMEOUT(noisy_answers.load(), 0, WAIT_MS);

    QCOMPARE(detaches, 0);
    QCOMPARE(rig.window().attached_app_id(), APP_ID);
    QCOMPARE(reads_of(bus.heard(), APP_ID, RANGE), 1);
    QVERIFY(rig.all_values_read());
}

void tst_several_servos::stopped_and_resumed_line_polls_the_servo_as_before()
{
    constexpr int SLOT = 3;
    constexpr std::uint16_t APP_ID = 258;
    VirtualBus bus;
    bus.add_servo(SLOT, APP_ID);
    QVERIFY(bus.start());
    WindowRig rig({bus.port_path()});
    QVERIFY(rig.connect_and_read_all());
    QTRY_VERIFY_WITH_TIMEOUT(recent_polls_of(bus, SLOT, 40) >= 19, WAIT_MS);

    // Stopped for five seconds: the master's frames pile up, then come back
    // all at once, each claiming the slot it was sent to.
    bus.set_held(true);
    QTest::qWait(5000);
    bus.set_held(false);

    // The phantom slots leave the round after five polls each: the servo is
    // polled every second frame again, read afresh after its silence.
    QTRY_VERIFY_WITH_TIMEOUT(rig.all_values_read(), WAIT_MS);
    QTRY_VERIFY_WITH_TIMEOUT(recent_polls_of(bus, SLOT, 40) >= 19, WAIT_MS);
    QCOMPARE(rig.window().attached_app_id(), APP_ID);
}

void tst_several_servos::count_from_the_old_line_never_detaches_the_new_servo_data()
{
    QTest::addColumn<int>("new_slot");
    QTest::newRow("new servo on another slot") << 3;
    QTest::newRow("new servo on the old servo's slot") << 5;
}

void tst_several_servos::count_from_the_old_line_never_detaches_the_new_servo()
{
    QFETCH(int, new_slot);
    constexpr std::uint16_t OLD_ID = 0x0505;
    constexpr std::uint16_t NEW_ID = 0x0606;
    VirtualBus old_line;
    old_line.add_servo(5, OLD_ID);
    VirtualBus new_line;
    new_line.add_servo(new_slot, NEW_ID);
    QVERIFY(old_line.start());
    QVERIFY(new_line.start());
    WindowRig rig({old_line.port_path(), new_line.port_path()});
    QVERIFY(rig.connect_and_read_all());
    QCOMPARE(rig.window().attached_app_id(), OLD_ID);

    // The adapter moves to the other line while the old servo's slot has
    // been polled a few times unanswered... the new worker carries its count.
    old_line.set_silent(0, true);
    QTRY_VERIFY_WITH_TIMEOUT(recent_polls_of(old_line, 5, 6) >= 2, WAIT_MS);
    rig.window().findChild<QComboBox *>(QStringLiteral("comList"))->setCurrentIndex(1);
    rig.press_connect();
    QTRY_COMPARE_WITH_TIMEOUT(rig.window().attached_app_id(), NEW_ID, WAIT_MS);
    QVERIFY(rig.wait_until_all_values_read());

    // Three hundred frames later the new servo is still attached, read once.
    const int heard = int(new_line.heard().size());
    QTRY_VERIFY_WITH_TIMEOUT(new_line.heard().size() > heard + 300, 3 * WAIT_MS);
    QCOMPARE(rig.window().attached_app_id(), NEW_ID);
    QCOMPARE(reads_of(new_line.heard(), NEW_ID, RANGE), 1);
}

QTEST_MAIN(tst_several_servos)
#include "tst_several_servos.moc"
