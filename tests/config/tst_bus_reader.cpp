// Reading the whole bus on a held line, cycle by cycle: the sweep, reads for
// different servos interleaved with one outstanding per servo, two slots
// that answer to one ID, a servo that falls silent on the way, and a
// selection of IDs that is never exceeded.

#include "support/held_bus.h"

class tst_bus_reader : public QObject
{
    Q_OBJECT

private slots:
    void reads_every_servo_at_once_one_read_outstanding_each();
    void two_slots_answering_one_id_are_read_apart_and_reported();
    void a_servo_that_falls_silent_is_let_go_and_the_others_read();
    void reads_only_the_servos_asked_for();
    void nothing_is_swept_or_read_unasked();
};

void tst_bus_reader::reads_every_servo_at_once_one_read_outstanding_each()
{
    HeldBus bus;
    const ServoModel &first = bus.add(0, 257, 0);
    const ServoModel &second = bus.add(2, 258, 1);
    const ServoModel &third = bus.add(5, 259, 2);
    QTRY_COMPARE(bus.session.link_state(), ServoSession::LinkState::Polling);
    bus.reader.start();

    // Three active slots and one outside the round make a round of four
    // cycles; each servo answers one read a round. One servo after another
    // would take 27 rounds after the sweep; at once, nine and a little.
    const int cycles = bus.cycles_to_read(400);
    QVERIFY2(cycles > 0, "the servos were never all read");
    QVERIFY2(cycles <= BusFrame::SLOT_COUNT + 11 * 4, qPrintable(QString::number(cycles)));

    // The sweep: every slot once, in order, from the first cycle.
    for (int slot = 0; slot < BusFrame::SLOT_COUNT; ++slot)
        QCOMPARE(slot_of(bus.cycles.at(slot).sent), slot);
    QCOMPARE(bus.most_outstanding(), 1);
    for (std::uint16_t app_id : {257, 258, 259})
        QCOMPARE(bus.reads_to(app_id), READ_SEQUENCE_END);

    QVERIFY(bus.finish());
    QCOMPARE(bus.reader.servos().size(), 3);
    QCOMPARE(bus.in_slot(0)->values, bus.values_of(first));
    QCOMPARE(bus.in_slot(2)->values, bus.values_of(second));
    QCOMPARE(bus.in_slot(5)->values, bus.values_of(third));
    QVERIFY(bus.session.shared_ids().isEmpty());
    // The attached servo is the session's, read by its own read sequence.
    QCOMPARE(bus.session.attached_app_id(), std::uint16_t(257));
    QVERIFY(bus.session.all_values_read());
}

void tst_bus_reader::two_slots_answering_one_id_are_read_apart_and_reported()
{
    HeldBus bus;
    bus.add(1, 2, 0);
    const ServoModel &low = bus.add(3, 1, 1);
    const ServoModel &high = bus.add(7, 1, 2);
    QTRY_COMPARE(bus.session.link_state(), ServoSession::LinkState::Polling);
    bus.reader.start();
    QVERIFY(bus.finish());

    QCOMPARE(bus.session.shared_ids(), (QMap<std::uint16_t, QList<int>>{{1, {3, 7}}}));
    // One frame reaches both: each read is sent once and answered twice.
    QCOMPARE(bus.reads_to(1), READ_SEQUENCE_END);
    QCOMPARE(bus.in_slot(3)->values, bus.values_of(low));
    QCOMPARE(bus.in_slot(7)->values, bus.values_of(high));
    QVERIFY(bus.in_slot(3)->values != bus.in_slot(7)->values);
}

void tst_bus_reader::a_servo_that_falls_silent_is_let_go_and_the_others_read()
{
    HeldBus bus;
    const ServoModel &first = bus.add(0, 257, 0);
    ServoModel &fading = bus.add(2, 258, 1);
    const ServoModel &third = bus.add(5, 259, 2);
    QTRY_COMPARE(bus.session.link_state(), ServoSession::LinkState::Polling);
    bus.reader.start();
    for (int count = 0; count < BusFrame::SLOT_COUNT + 3 * 4; ++count)
        bus.cycle();
    QVERIFY(!bus.in_slot(2)->complete());
    fading.set_silent(true);
    const int fell_silent = int(bus.cycles.size());

    QVERIFY(bus.finish());
    QVERIFY(bus.in_slot(2)->silent);
    QVERIFY(!bus.in_slot(2)->complete());
    QCOMPARE(bus.in_slot(0)->values, bus.values_of(first));
    QCOMPARE(bus.in_slot(5)->values, bus.values_of(third));
    // At most the read already on its way when it fell silent.
    QVERIFY(bus.reads_to(258, fell_silent) <= 1);
}

void tst_bus_reader::reads_only_the_servos_asked_for()
{
    HeldBus bus;
    bus.add(0, 257, 0);
    bus.add(2, 258, 1);
    const ServoModel &asked = bus.add(5, 259, 2);
    QTRY_COMPARE(bus.session.link_state(), ServoSession::LinkState::Polling);
    bus.reader.set_wanted({259});
    bus.reader.start();
    QVERIFY(bus.finish());

    QCOMPARE(bus.in_slot(5)->values, bus.values_of(asked));
    QCOMPARE(bus.reads_to(258), 0);
    QVERIFY(bus.in_slot(2)->values.isEmpty());
}

// Without a whole-bus read the scheduler keeps its round: the second slot
// outside it is polled only after the first servo's slot again.
void tst_bus_reader::nothing_is_swept_or_read_unasked()
{
    HeldBus bus;
    bus.add(0, 257, 0);
    bus.add(2, 258, 1);
    QTRY_COMPARE(bus.session.link_state(), ServoSession::LinkState::Polling);
    for (int count = 0; count < 200; ++count)
        bus.cycle();
    QCOMPARE(bus.reads_to(258), 0);
    QCOMPARE(slot_of(bus.cycles.at(0).sent), 0);
    QCOMPARE(slot_of(bus.cycles.at(1).sent), 0);
    QCOMPARE(slot_of(bus.cycles.at(2).sent), 1);
}

QTEST_GUILESS_MAIN(tst_bus_reader)
#include "tst_bus_reader.moc"
