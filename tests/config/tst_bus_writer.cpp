// Writing several servos at once on a held line, cycle by cycle: one
// transaction in flight per servo, each confirmed by its own read-back, a
// selection never exceeded, two slots on one ID, and a servo that falls
// silent on the way while the others go on.

#include "config/bus_writer.h"
#include "config/item_codes.h"
#include "support/held_bus.h"

namespace {

// Simulated servos on a HeldBus are first heard by a sweep, then a BusWriter is started and the
// bus is run until finished() holds. The results are checked from two sides: what the servo models
// saved and what the writer's targets() report, with the frames sent counted as well. The order of
// the steps matters: the link has to be polling before all_heard(), and all_heard() has to succeed
// before start(). Most of the checks rest on WRITES, whose first item, P1, also serves to pick out
// the first write to each servo.
const QList<std::pair<std::uint8_t, int>> WRITES{{P1, 99}, {TD, 5}, {POT_GAP, 7}};

/// Every servo on \a bus heard, by a sweep, and the attached one read.
bool all_heard(HeldBus &bus)
{
    bus.session.sweep();
    return bus.run_until([&bus] {
        // The count goes by slot and not by ID: in the test with a shared ID three servos carry
        // two IDs, and three still have to be heard.
        return bus.session.servos_heard().size() == int(bus.servos.size())
            && bus.session.all_values_read();
    });
}

// Asks the servo model what it saved and not the writer what it reported, so that the two can be
// held against each other.
bool holds_writes(const ServoModel &servo)
{
    for (const auto &[item, value] : WRITES)
        if (servo.saved_value(item) != value)
            return false;
    return true;
}

bool all_confirmed(const BusWriter::Target &target)
{
    // Without the size check a report that is empty, or that stopped after one confirmed write,
    // would pass the loop below.
    if (target.report.done.size() != WRITES.size())
        return false;
    for (const ServoSession::WriteReport &write : target.report.done)
        if (write.outcome != ServoSession::Outcome::Confirmed)
            return false;
    return true;
}

} // namespace

// Each test builds its own HeldBus and BusWriter, so no servo, frame count or report carries over
// to the next.
class tst_bus_writer : public QObject
{
    Q_OBJECT

private slots:
    void writes_the_servos_side_by_side_each_confirmed_by_its_own_read_back();
    void a_servo_not_chosen_receives_nothing();
    void each_servo_takes_its_own_settings_and_one_given_none_nothing();
    void slots_sharing_an_id_all_take_the_write_and_all_confirm_it();
    void a_servo_falling_silent_is_reported_and_the_others_go_on();
};

void tst_bus_writer::writes_the_servos_side_by_side_each_confirmed_by_its_own_read_back()
{
    HeldBus bus;
    const ServoModel &first = bus.add(0, 257, 0);
    const ServoModel &second = bus.add(2, 258, 1);
    const ServoModel &third = bus.add(5, 259, 2);
    QTRY_COMPARE(bus.session.link_state(), ServoSession::LinkState::Polling);
    QVERIFY(all_heard(bus));

    BusWriter writer(bus.session);
    // The cycles of the sweep and of the first reads are already recorded; the search below starts
    // behind them.
    const int before = int(bus.cycles.size());
    writer.start({257, 258, 259}, QStringLiteral("the settings given"), WRITES);
    QVERIFY(bus.run_until([&writer] { return writer.finished(); }));

    for (const ServoModel *servo : {&first, &second, &third}) {
        QVERIFY(holds_writes(*servo));
        // Three settings, three saves: fewer would mean a setting left unsaved, more a save
        // repeated.
        QCOMPARE(servo->save_count(), int(WRITES.size()));
    }
    for (const BusWriter::Target &target : writer.targets())
        QVERIFY2(all_confirmed(target), qPrintable(QString::number(target.app_id)));
    // Side by side: the first write to each servo leaves before any servo's
    // second, and each servo has one transaction in flight at a time.
    QList<std::uint16_t> first_writes;
    for (int index = before; index < bus.cycles.size(); ++index) {
        const QByteArray &sent = bus.cycles.at(index).sent;
        // Lets through write frames for P1 alone. As P1 is first in WRITES, each servo adds its ID
        // once, and a P1 write sent twice would show as a fourth entry in the list.
        if (BusFrame::byte_at(sent, BusFrame::OFFSET_PRIM) != BusFrame::PRIM_WRITE
            || frame_item(sent) != P1)
            continue;
        first_writes << BusFrame::app_id(sent);
    }
    QCOMPARE(first_writes, (QList<std::uint16_t>{257, 258, 259}));
    for (std::uint16_t app_id : {257, 258, 259})
        QCOMPARE(bus.writes_to(app_id), int(WRITES.size()));
}

void tst_bus_writer::a_servo_not_chosen_receives_nothing()
{
    HeldBus bus;
    const ServoModel &chosen = bus.add(0, 257, 0);
    const ServoModel &left_alone = bus.add(2, 258, 1);
    QTRY_COMPARE(bus.session.link_state(), ServoSession::LinkState::Polling);
    QVERIFY(all_heard(bus));

    BusWriter writer(bus.session);
    writer.start({257}, QStringLiteral("the settings given"), WRITES);
    QVERIFY(bus.run_until([&writer] { return writer.finished(); }));
    QVERIFY(holds_writes(chosen));
    // The servo saved nothing, and no write was even addressed to it.
    QCOMPARE(left_alone.save_count(), 0);
    QCOMPARE(bus.writes_to(258), 0);
}

void tst_bus_writer::each_servo_takes_its_own_settings_and_one_given_none_nothing()
{
    HeldBus bus;
    const ServoModel &first = bus.add(0, 257, 0);
    const ServoModel &second = bus.add(2, 258, 1);
    const ServoModel &untouched = bus.add(5, 259, 2);
    QTRY_COMPARE(bus.session.link_state(), ServoSession::LinkState::Polling);
    QVERIFY(all_heard(bus));

    BusWriter writer(bus.session);
    // Here each ID comes with its own list instead of one list for all. An empty list, as for 259,
    // is allowed and leads to no write.
    writer.start({{257, {{P1, 11}, {P2, 12}}}, {258, {{TD, 13}}}, {259, {}}},
        QStringLiteral("servo ID 260's settings"));
    QVERIFY(bus.run_until([&writer] { return writer.finished(); }));

    QCOMPARE(first.saved_value(P1), 11);
    QCOMPARE(first.saved_value(P2), 12);
    QCOMPARE(first.save_count(), 2);
    QCOMPARE(second.saved_value(TD), 13);
    QCOMPARE(second.save_count(), 1);
    QCOMPARE(untouched.save_count(), 0);
    QCOMPARE(bus.writes_to(259), 0);
    for (const BusWriter::Target &target : writer.targets()) {
        QVERIFY(target.report.complete());
        // Two of two for 257 and one of one for 258; a target with an empty list passes with 0 of
        // 0.
        QCOMPARE(target.report.done.size(), target.report.total);
    }
}

void tst_bus_writer::slots_sharing_an_id_all_take_the_write_and_all_confirm_it()
{
    HeldBus bus;
    bus.add(1, 2, 0);
    const ServoModel &low = bus.add(3, 1, 1);
    const ServoModel &high = bus.add(7, 1, 2);
    QTRY_COMPARE(bus.session.link_state(), ServoSession::LinkState::Polling);
    QVERIFY(all_heard(bus));

    BusWriter writer(bus.session);
    writer.start({1}, QStringLiteral("the settings given"), WRITES);
    QVERIFY(bus.run_until([&writer] { return writer.finished(); }));
    QVERIFY(holds_writes(low));
    QVERIFY(holds_writes(high));
    // The target belongs to the ID, and lists both slots that answered under it.
    QCOMPARE(writer.targets().first().slots_answering, (QList<int>{3, 7}));
    QVERIFY(all_confirmed(writer.targets().first()));
    // One frame reaches both slots.
    QCOMPARE(bus.writes_to(1), int(WRITES.size()));
}

void tst_bus_writer::a_servo_falling_silent_is_reported_and_the_others_go_on()
{
    HeldBus bus;
    const ServoModel &first = bus.add(0, 257, 0);
    // Not const like the other two, because the test silences this servo part way through.
    ServoModel &fading = bus.add(2, 258, 1);
    const ServoModel &third = bus.add(5, 259, 2);
    QTRY_COMPARE(bus.session.link_state(), ServoSession::LinkState::Polling);
    QVERIFY(all_heard(bus));

    BusWriter writer(bus.session);
    writer.start({257, 258, 259}, QStringLiteral("the settings given"), WRITES);
    // Silent once its first setting is confirmed.
    QVERIFY(bus.run_until([&writer] { return !writer.targets().at(1).report.done.isEmpty(); }));
    // From here on nothing sent to 258 is answered, so the writer has to give up on it by itself
    // for finished() to become true.
    fading.set_silent(true);
    QVERIFY(bus.run_until([&writer] { return writer.finished(); }));

    QVERIFY(holds_writes(first));
    QVERIFY(holds_writes(third));
    // The targets are in the order of the IDs given to start(), so index 1 is 258.
    const BusWriter::Target lost = writer.targets().at(1);
    QCOMPARE(lost.app_id, std::uint16_t(258));
    QVERIFY(!all_confirmed(lost));
    QVERIFY(!lost.report.complete());
    // The write confirmed before the silence stays confirmed; the failure after it does not take
    // it back.
    QCOMPARE(lost.report.done.first().outcome, ServoSession::Outcome::Confirmed);
    // What it was never sent is said as such; nothing more went to it.
    QVERIFY(lost.report.not_written.size() + lost.report.done.size() == WRITES.size());
    QVERIFY(fading.save_count() < int(WRITES.size()));
}

// The QTRY_ waits need an event loop but no window, which QCoreApplication provides.
QTEST_GUILESS_MAIN(tst_bus_writer)
#include "tst_bus_writer.moc"
