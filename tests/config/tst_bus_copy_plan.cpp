// What giving one set of settings to the servos chosen would do, worked out
// before anything is sent: which servos are written and what, which are not
// and why, and that no order ever names a servo that was not chosen.

#include "config/bus_copy_plan.h"
#include "config/item_codes.h"
#include "config/settings_table.h"

#include <QtTest>

namespace {

using Verdict = BusCopyPlan::Verdict;
using Chosen = BusCopyPlan::Chosen;

/// The nine settings, all 8 but P1 = \a p1 and TD = \a td.
QMap<std::uint8_t, int> settings(int p1, int td)
{
    QMap<std::uint8_t, int> values;
    // Fills in every setting first; the two inserts below then replace the 8 of P1 and TD, so they
    // have to come after the loop.
    for (std::uint8_t item : servo_param_prims)
        values.insert(item, 8);
    values.insert(P1, p1);
    values.insert(TD, td);
    return values;
}

// What every row wants written. A servo read with P1 = 150 and TD = 8 therefore differs in TD
// alone.
const QMap<std::uint8_t, int> WANTED = settings(150, 12);

// A servo that answered and whose settings were all read. Rows for a silent or unread one build it
// by hand, with false or an empty map.
Chosen read(std::uint16_t app_id, int slot, int p1, int td)
{
    return {app_id, slot, true, settings(p1, td)};
}

using Orders = QList<std::pair<int, QList<int>>>;
using Shared = QMap<std::uint16_t, QList<int>>;

} // namespace

// The macro takes a single argument, and the commas inside the types of Orders and Shared would
// split it, hence the aliases. It has to stand outside the namespace.
Q_DECLARE_METATYPE(Chosen)
Q_DECLARE_METATYPE(Verdict)
Q_DECLARE_METATYPE(Orders)
Q_DECLARE_METATYPE(Shared)

class tst_bus_copy_plan : public QObject
{
    Q_OBJECT

private slots:
    void servos_chosen_data();
    void servos_chosen();
};

// Shared maps an ID to all slots that carry it, chosen or not, so a row can name a slot that the
// user left out.
void tst_bus_copy_plan::servos_chosen_data()
{
    QTest::addColumn<QList<Chosen>>("chosen");
    QTest::addColumn<Shared>("shared");
    QTest::addColumn<QList<Verdict>>("verdicts");
    QTest::addColumn<Orders>("orders"); // ID, then the items it is sent
    QTest::addColumn<QList<int>>("confirm"); // the IDs that slots share among those written

    // The items of an order are compared in sequence, so P1 has to come before TD.
    const QList<int> p1_td{P1, TD};
    // 258 already holds P1 = 150 and gets only TD; 259 differs in both.
    QTest::newRow("each servo only what differs")
        << QList<Chosen>{read(258, 2, 150, 8), read(259, 3, 1, 1)} << Shared{}
        << QList<Verdict>{Verdict::Write, Verdict::Write} << Orders{{258, {TD}}, {259, p1_td}}
        << QList<int>{};
    QTest::newRow("a servo holding everything is not written")
        << QList<Chosen>{read(258, 2, 150, 12), read(259, 3, 1, 12)} << Shared{}
        << QList<Verdict>{Verdict::HoldsAlready, Verdict::Write} << Orders{{259, {P1}}}
        << QList<int>{};
    // 258 is passed over for its silence although settings are known for it, and 259 although it
    // answered, as nothing was read from it.
    QTest::newRow("silent, or not all read: not written")
        << QList<Chosen>{{258, 2, false, settings(1, 1)}, {259, 3, true, {}}, read(260, 4, 1, 1)}
        << Shared{} << QList<Verdict>{Verdict::Silent, Verdict::NotRead, Verdict::Write}
        << Orders{{260, p1_td}} << QList<int>{};
    // A write to ID 1 would reach slot 7 as well, which was not chosen, so slot 3 has to go
    // without.
    QTest::newRow("a slot sharing the ID not chosen: neither written")
        << QList<Chosen>{read(1, 3, 1, 1), read(2, 5, 1, 1)} << Shared{{1, {3, 7}}}
        << QList<Verdict>{Verdict::SharedId, Verdict::Write} << Orders{{2, p1_td}} << QList<int>{};
    // Slot 3 lacks TD and slot 7 lacks P1. Both hear the same frames, so the single order for ID 1
    // carries what either of them lacks.
    QTest::newRow("both slots chosen: one order, to be confirmed")
        << QList<Chosen>{read(1, 3, 150, 1), read(1, 7, 1, 12)} << Shared{{1, {3, 7}}}
        << QList<Verdict>{Verdict::Write, Verdict::Write} << Orders{{1, p1_td}} << QList<int>{1};
    QTest::newRow("both chosen, one holding everything: it takes the frames too")
        << QList<Chosen>{read(1, 3, 150, 12), read(1, 7, 1, 12)} << Shared{{1, {3, 7}}}
        << QList<Verdict>{Verdict::Write, Verdict::Write} << Orders{{1, {P1}}} << QList<int>{1};
    QTest::newRow("both chosen and holding everything: nothing to confirm")
        << QList<Chosen>{read(1, 3, 150, 12), read(1, 7, 150, 12)} << Shared{{1, {3, 7}}}
        << QList<Verdict>{Verdict::HoldsAlready, Verdict::HoldsAlready} << Orders{} << QList<int>{};
    // Slot 3 could be written on its own, but its frames would also reach slot 7, whose settings
    // are unknown.
    QTest::newRow("both chosen, one not read: neither written")
        << QList<Chosen>{read(1, 3, 1, 1), {1, 7, true, {}}} << Shared{{1, {3, 7}}}
        << QList<Verdict>{Verdict::SharedId, Verdict::SharedId} << Orders{} << QList<int>{};
}

// Makes the plan without a bus and compares its verdicts, its orders and the IDs to confirm.
void tst_bus_copy_plan::servos_chosen()
{
    QFETCH(QList<Chosen>, chosen);
    QFETCH(Shared, shared);
    QFETCH(QList<Verdict>, verdicts);
    QFETCH(Orders, orders);
    QFETCH(QList<int>, confirm);

    const BusCopyPlan plan = BusCopyPlan::make(WANTED, chosen, shared);
    QList<Verdict> found;
    // Verdicts are compared by position, so the plan has to keep its servos in the order they were
    // chosen.
    for (const BusCopyPlan::Servo &servo : plan.servos)
        found << servo.verdict;
    QCOMPARE(found, verdicts);

    Orders sent;
    for (const BusWriter::Order &order : plan.orders) {
        QList<int> items;
        for (const auto &[item, value] : order.writes) {
            items << item;
            // The rows list only items, so the values are checked here against what was wanted.
            QCOMPARE(value, WANTED.value(item));
        }
        sent.append({order.app_id, items});
        // Never a servo that was not chosen.
        QVERIFY(std::any_of(chosen.begin(), chosen.end(),
            [&order](const Chosen &servo) { return servo.app_id == order.app_id; }));
    }
    QCOMPARE(sent, orders);
    QList<int> to_confirm;
    for (std::uint16_t app_id : plan.shared_written.keys())
        to_confirm << app_id;
    QCOMPARE(to_confirm, confirm);
    // Counts servos and not orders: two chosen slots under one ID are two servos written by one
    // order.
    QCOMPARE(
        plan.servos_written(), int(std::count(verdicts.begin(), verdicts.end(), Verdict::Write)));
}

// The plan is plain computation, so no GUI is needed.
QTEST_GUILESS_MAIN(tst_bus_copy_plan)
#include "tst_bus_copy_plan.moc"
