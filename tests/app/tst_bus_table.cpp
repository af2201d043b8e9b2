// The bus window's table as a model, fed by hand as the session feeds it:
// which values are marked as differing from the attached servo's, which are
// greyed as not current, how the rows sort, and how the attached row and a
// shared ID are shown.

#include "app/bus_table.h"
#include "app/window_text.h"
#include "config/item_codes.h"
#include "config/parameter_items.h"

#include <QFont>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QtTest>

#include <functional>

namespace {

using Steps = std::function<void(BusTable &)>;

// The cases that reconnect pass this same name again, so what they see comes from the new link and
// not from a change of port.
const QString PORT = QStringLiteral("ttyUSB0");

/// Servo \a app_id in \a slot with all nine settings read, P1 = \a p1 and the
/// left end offset \a left; the rest alike on every servo.
void read_servo(BusTable &table, std::uint16_t app_id, int slot, int p1, int left = -200)
{
    // Items other than P1, the range and the left offset are 8 on each servo, so TD, for one, is
    // alike everywhere until a case changes it.
    for (std::uint8_t item : servo_param_prims) {
        int value = item == RANGE ? RANGE_90 : 8;
        if (item == P1)
            value = p1;
        if (item == LEFT_POINT_OFFSET)
            value = left;
        table.take_value(app_id, slot, item, value);
    }
}

/// Three servos heard and read on ttyUSB0: 257 in slot 1 (attached, P1 120),
/// 258 in slot 2 (P1 150) and 259 in slot 5 (P1 120).
void three_servos(BusTable &table)
{
    // The link has to come before the values: a value read before a link change stops being
    // current, and the cases start from a table where all are.
    table.link_changed(PORT);
    // Each entry is an application ID, its slot and whether that slot has fallen silent.
    table.take_heard({{257, 1, false}, {258, 2, false}, {259, 5, false}});
    read_servo(table, 257, 1, 120);
    read_servo(table, 258, 2, 150, 300);
    read_servo(table, 259, 5, 120, -5);
    table.set_attached(257, 1);
}

// The row is looked up at each call, so an index taken here holds only until the table's rows
// change. Take it after the steps of a case, not before.
QModelIndex cell(const BusTable &table, int slot, int column)
{
    return table.index(table.row_of_slot(slot), column);
}

// Searches the setting columns, the report column excluded. An item without a column gives -1,
// which values_marked() then catches as an invalid cell.
int column_of(std::uint8_t item)
{
    for (int column = BusTable::FirstSettingColumn; column < BusTable::ReportColumn; ++column)
        if (BusTable::item_of_column(column) == item)
            return column;
    return -1;
}

} // namespace

// QTest keeps the values of a data column as variants, so the function type has to be known to
// Qt's meta-type system. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Steps)

class tst_bus_table : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs a slot ending in _data first, then calls the slot it is named after once for
    // each row added there.
    void values_marked_data();
    void values_marked();
    void rows_sort_data();
    void rows_sort();
    void state_column_data();
    void state_column();
    void current_values_only_when_all_nine_are();
    void a_new_id_in_a_slot_is_a_new_row();
};

// Each row gives the steps done on top of three_servos(), the cell looked at afterwards, and
// whether it should be marked as differing and shown as current.
void tst_bus_table::values_marked_data()
{
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("item");
    QTest::addColumn<bool>("differs");
    QTest::addColumn<bool>("current");

    // The lambda is wrapped in Steps wherever it is used, because the type streamed in has to be
    // exactly the type of the column; a bare lambda would not match.
    const auto none = [](BusTable &) {};
    QTest::newRow("differs from the attached servo") << Steps(none) << 2 << int(P1) << true << true;
    QTest::newRow("the same as the attached servo") << Steps(none) << 5 << int(P1) << false << true;
    // Servo 259 has -5 where the attached servo has -200.
    QTest::newRow("a signed value differs")
        << Steps(none) << 5 << int(LEFT_POINT_OFFSET) << true << true;
    QTest::newRow("the attached row is never marked")
        << Steps(none) << 1 << int(P1) << false << true;
    // A slot of -1 stands for no attached servo.
    QTest::newRow("nothing attached, nothing marked")
        << Steps([](BusTable &table) { table.set_attached(0, -1); }) << 2 << int(P1) << false
        << true;
    // Servo 257 goes from 120 to 150, which is what servo 258 holds, so the mark in slot 2 goes
    // although nothing in that row changed.
    QTest::newRow("the attached servo's new value moves the marks")
        << Steps([](BusTable &table) { table.take_value(257, 1, P1, 150); }) << 2 << int(P1)
        << false << true;
    // Against servo 258 with its P1 of 150, the 120 in slot 5 now differs; against 257 it did not.
    QTest::newRow("another servo attached is the one compared with")
        << Steps([](BusTable &table) { table.set_attached(258, 2); }) << 5 << int(P1) << true
        << true;
    // Silence greys the value but does not remove it: 150 is still compared with 120 and marked.
    QTest::newRow("a silent servo's values are not current") << Steps([](BusTable &table) {
        table.take_heard({{257, 1, false}, {258, 2, true}, {259, 5, false}});
    }) << 2 << int(P1) << true << false;
    // Being heard again does not renew a value: TD was last read on the earlier link. It is 8 on
    // both servos, so no mark is expected either.
    QTest::newRow("after Connect, values read before are not current") << Steps(
        [](BusTable &table) {
            table.link_changed(PORT);
            table.take_heard({{257, 1, false}, {258, 2, false}});
        }) << 2 << int(TD) << false << false;
    // One fresh answer is enough for its own cell; the other settings of servo 258 have not been
    // read on this link.
    QTest::newRow("read again on the new link, current again") << Steps([](BusTable &table) {
        table.link_changed(PORT);
        table.take_heard({{257, 1, false}, {258, 2, false}});
        table.take_value(258, 2, TD, 8);
    }) << 2 << int(TD) << false << true;
    // Slot 5 is absent from the new list, yet its row stays with the -5 read earlier, still marked
    // against -200.
    QTest::newRow("not heard on the new link: kept, not current") << Steps([](BusTable &table) {
        table.link_changed(PORT);
        table.take_heard({{257, 1, false}});
    }) << 5 << int(LEFT_POINT_OFFSET) << true << false;
    // The row in slot 5 belongs to ID 259. Had the 150 been taken, the cell would differ from the
    // attached servo's 120, so an unmarked cell shows that it was dropped.
    QTest::newRow("an answer from another ID in the slot is not taken")
        << Steps([](BusTable &table) { table.take_value(999, 5, P1, 150); }) << 5 << int(P1)
        << false << true;
}

void tst_bus_table::values_marked()
{
    QFETCH(Steps, steps);
    QFETCH(int, slot);
    QFETCH(int, item);
    QFETCH(bool, differs);
    QFETCH(bool, current);

    BusTable table;
    three_servos(table);
    steps(table);
    // The index is taken after the steps, which may add or remove rows. The item travels as an int
    // in the data table and is narrowed back here.
    const QModelIndex value = cell(table, slot, column_of(std::uint8_t(item)));
    // Without these two checks the rows that expect no mark would pass on a missing or empty cell
    // as well.
    QVERIFY(value.isValid());
    QVERIFY(!value.data().toString().isEmpty());

    QCOMPARE(value.data(BusTable::DiffersRole).toBool(), differs);
    QCOMPARE(value.data(BusTable::CurrentRole).toBool(), current);
    // Marked by the font and the background, not by colour alone, and
    // named so to assistive technology.
    QCOMPARE(value.data(Qt::BackgroundRole).isValid(), differs);
    // Bold stands for differing and italic for not current, and the two are independent: the
    // silent servo's P1 has to be both.
    QCOMPARE(value.data(Qt::FontRole).value<QFont>().bold(), differs);
    const QString spoken = value.data(Qt::AccessibleTextRole).toString();
    QCOMPARE(spoken.contains(QStringLiteral("differs")), differs);
    // The spoken text has to begin with the value as shown, so that the remarks on it come after
    // the number.
    QVERIFY2(spoken.startsWith(value.data().toString()), qPrintable(spoken));
    const QString told = value.data(Qt::ToolTipRole).toString();
    QCOMPARE(told.contains(QStringLiteral("Differs from servo ID")), differs);
    QCOMPARE(value.data(Qt::AccessibleDescriptionRole).toString(), told);
    // Greyed, in italics, and said to be so.
    QCOMPARE(value.data(Qt::ForegroundRole).isValid(), !current);
    QCOMPARE(value.data(Qt::FontRole).value<QFont>().italic(), !current);
    QCOMPARE(spoken.contains(QStringLiteral("not current")), !current);
    QCOMPARE(told.contains(QStringLiteral("Not current")), !current);
}

void tst_bus_table::rows_sort_data()
{
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<int>("column");
    QTest::addColumn<Qt::SortOrder>("order");
    QTest::addColumn<QList<int>>("slots_shown");

    const auto none = [](BusTable &) {};
    const int p1 = column_of(P1);
    const int left = column_of(LEFT_POINT_OFFSET);
    QTest::newRow("by slot") << Steps(none) << int(BusTable::SlotColumn) << Qt::AscendingOrder
                             << QList<int>{1, 2, 5};
    QTest::newRow("by slot, descending")
        << Steps(none) << int(BusTable::SlotColumn) << Qt::DescendingOrder << QList<int>{5, 2, 1};
    // P1 is 120, 150 and 120 in slots 1, 2 and 5, so slots 1 and 5 tie and the slot decides
    // between them.
    QTest::newRow("by P1, ties in slot order")
        << Steps(none) << p1 << Qt::AscendingOrder << QList<int>{1, 5, 2};
    // The tie turns round too. A stable sort on P1 alone would leave equal rows in the same order
    // both ways, so the sort key has to take the slot into account.
    QTest::newRow("by P1, descending")
        << Steps(none) << p1 << Qt::DescendingOrder << QList<int>{2, 5, 1};
    // The offsets are -200, 300 and -5. Sorted as raw 16-bit words, -200 and -5 would be 65336 and
    // 65531 and come after 300.
    QTest::newRow("by a signed value")
        << Steps(none) << left << Qt::AscendingOrder << QList<int>{1, 5, 2};
    // As text, "1000" would come before "257" and so end up last in descending order; as a number
    // it leads.
    QTest::newRow("by ID, not by the text") << Steps([](BusTable &table) {
        table.take_heard({{257, 1, false}, {258, 2, false}, {259, 5, false}, {1000, 7, false}});
    }) << int(BusTable::IdColumn) << Qt::DescendingOrder
                                            << QList<int>{7, 5, 2, 1};
    // Servo 300 in slot 0 is heard but never read, so it has no P1 to sort by.
    QTest::newRow("values not read come first") << Steps([](BusTable &table) {
        table.take_heard({{257, 1, false}, {258, 2, false}, {259, 5, false}, {300, 0, false}});
    }) << p1 << Qt::AscendingOrder << QList<int>{0, 1, 5, 2};
    // Slot 1 goes last for being silent, although it is the attached one; the two that answer stay
    // in slot order.
    QTest::newRow("answering before silent") << Steps([](BusTable &table) {
        table.take_heard({{257, 1, true}, {258, 2, false}, {259, 5, false}});
    }) << int(BusTable::StateColumn) << Qt::AscendingOrder
                                             << QList<int>{2, 5, 1};
    // The P1 values become 120, 150 and 200, which moves slot 5 from second place to last.
    QTest::newRow("sorted again as a value comes in")
        << Steps([](BusTable &table) { table.take_value(259, 5, P1, 200); }) << p1
        << Qt::AscendingOrder << QList<int>{1, 2, 5};
}

void tst_bus_table::rows_sort()
{
    QFETCH(Steps, steps);
    QFETCH(int, column);
    QFETCH(Qt::SortOrder, order);
    QFETCH(QList<int>, slots_shown);

    BusTable table;
    three_servos(table);
    // Sorted as the bus window sorts it.
    QSortFilterProxyModel sorted;
    sorted.setSourceModel(&table);
    sorted.setSortRole(BusTable::SortRole);
    sorted.setDynamicSortFilter(true);
    // Sorting is set up before the steps run, so their changes have to move rows in a view that is
    // already sorted. Sorting afterwards would pass even if the table never announced a change.
    sorted.sort(column, order);
    steps(table);
    // The views are told of changes together, a moment later.
    const auto shown = [&sorted] {
        // Reads the slots through the proxy, top row first, which gives the order a person would
        // see.
        QList<int> slots_in_order;
        for (int row = 0; row < sorted.rowCount(); ++row)
            slots_in_order << sorted.index(row, 0).data(BusTable::SlotRole).toInt();
        return slots_in_order;
    };
    // This macro evaluates shown() again and again while the event loop runs, until it matches or
    // time is up. A plain comparison could read the order before the change has arrived.
    QTRY_COMPARE(shown(), slots_shown);
}

void tst_bus_table::state_column_data()
{
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("told");

    const auto none = [](BusTable &) {};
    QTest::newRow("the attached servo")
        << Steps(none) << 1 << "Answering, in the window" << true << QString();
    QTest::newRow("another servo") << Steps(none) << 2 << "Answering" << false << QString();
    QTest::newRow("silent") << Steps([](BusTable &table) {
        table.take_heard({{257, 1, false}, {258, 2, true}, {259, 5, false}});
    }) << 2 << "Silent" << false
                            << QString();
    // A new link does not let go of the attached servo: it stays bold and in the window, but has
    // yet to be heard.
    QTest::newRow("the attached servo after Connect")
        << Steps([](BusTable &table) { table.link_changed(PORT); }) << 1
        << "Not heard since Connect, in the window" << true << QString();
    QTest::newRow("let go") << Steps([](BusTable &table) { table.set_attached(0, -1); }) << 1
                            << "Answering" << false << QString();
    // Built by the same function as the program's own text, so a change of wording there does not
    // break these rows.
    const QString clash = WindowText::id_clash(258, {2, 7});
    QTest::newRow("two slots on one ID") << Steps([](BusTable &table) {
        table.take_heard({{257, 1, false}, {258, 2, false}, {259, 5, false}, {258, 7, false}});
    }) << 2 << "Answering, same ID as slot 7"
                                         << false << clash;
    // The state names only the other slots, 4 and 9, while the tooltip lists all three that share
    // the ID, slot 1 included.
    QTest::newRow("three slots on one ID, one of them attached") << Steps([](BusTable &table) {
        table.take_heard({{257, 1, false}, {258, 2, false}, {257, 4, false}, {257, 9, false}});
    }) << 1 << "Answering, in the window, same ID as slots 4 and 9"
                                                                 << true
                                                                 << WindowText::id_clash(
                                                                        257, {1, 4, 9});
    // Slot 7 still carries ID 258 but is flagged silent, so slot 2 is shown as if it were alone on
    // that ID.
    QTest::newRow("a slot sharing the ID falls silent: no clash") << Steps([](BusTable &table) {
        table.take_heard({{257, 1, false}, {258, 2, false}, {259, 5, false}, {258, 7, true}});
    }) << 2 << "Answering" << false << QString();
}

void tst_bus_table::state_column()
{
    QFETCH(Steps, steps);
    QFETCH(int, slot);
    QFETCH(QString, state);
    QFETCH(bool, bold);
    QFETCH(QString, told);

    BusTable table;
    three_servos(table);
    steps(table);
    const QModelIndex shown = cell(table, slot, BusTable::StateColumn);
    QCOMPARE(shown.data().toString(), state);
    QCOMPARE(shown.data(Qt::FontRole).value<QFont>().bold(), bold);
    QCOMPARE(cell(table, slot, BusTable::IdColumn).data(Qt::FontRole).value<QFont>().bold(), bold);
    // Ties the bold type to the attached row in both directions: a bold row has to be the attached
    // one and a plain row must not be.
    QCOMPARE(table.attached_row() == table.row_of_slot(slot), bold);
    QCOMPARE(shown.data(Qt::ToolTipRole).toString(), told);
    QCOMPARE(shown.data(Qt::AccessibleDescriptionRole).toString(), told);
    // The state cell has a background only when there is a clash to tell of, so an empty tooltip
    // goes with a plain cell.
    QCOMPARE(shown.data(Qt::BackgroundRole).isValid(), !told.isEmpty());
}

void tst_bus_table::current_values_only_when_all_nine_are()
{
    BusTable table;
    table.link_changed(PORT);
    table.take_heard({{257, 1, false}});
    const int row = table.row_of_slot(1);
    // Stops one short of the end, so that the single value given after the first check is what
    // completes the set.
    for (std::size_t index = 0; index + 1 < servo_param_prims.size(); ++index)
        table.take_value(257, 1, servo_param_prims[index], 5);
    QVERIFY(table.current_values(row).isEmpty());
    table.take_value(257, 1, servo_param_prims.back(), 5);
    QCOMPARE(table.current_values(row).size(), READ_SEQUENCE_END);
    // Not current once the servo falls silent, nor after Connect until read again.
    table.take_heard({{257, 1, true}});
    // Silence alone empties the result, although no value has been taken away.
    QVERIFY(table.current_values(row).isEmpty());
    table.link_changed(PORT);
    table.take_heard({{257, 1, false}});
    // Hearing the servo again is not enough: all its values date from before the link change.
    QVERIFY(table.current_values(row).isEmpty());
    read_servo(table, 257, 1, 9);
    // The earlier rounds gave 5, so 9 shows that the values come from the latest read.
    QCOMPARE(table.current_values(row).value(P1), 9);
}

void tst_bus_table::a_new_id_in_a_slot_is_a_new_row()
{
    BusTable table;
    three_servos(table);
    // The spies are set up after three_servos(), so they count only what the next list causes.
    QSignalSpy removed(&table, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(&table, &QAbstractItemModel::rowsInserted);
    QVERIFY(removed.isValid() && inserted.isValid());
    // A persistent index follows its row and turns invalid when that row is removed. If the table
    // merely rewrote the ID in place, it would stay valid and point at servo 300.
    const QPersistentModelIndex old_servo = cell(table, 2, BusTable::IdColumn);
    table.take_heard({{257, 1, false}, {300, 2, false}, {259, 5, false}});
    // A selection of the old servo never passes to the new one.
    QVERIFY(!old_servo.isValid());
    // One removal and one insertion: the rows of slots 1 and 5 have to stay in place, not be
    // rebuilt with the rest.
    QCOMPARE(removed.size(), 1);
    QCOMPARE(inserted.size(), 1);
    const QModelIndex now = cell(table, 2, BusTable::IdColumn);
    QCOMPARE(now.data().toString(), QStringLiteral("300"));
    // Servo 258's P1 of 150 must not be passed on to servo 300. The cell is blank on screen, but
    // assistive technology is told why.
    QVERIFY(cell(table, 2, column_of(P1)).data().toString().isEmpty());
    QCOMPARE(cell(table, 2, column_of(P1)).data(Qt::AccessibleTextRole).toString(),
        QStringLiteral("not read"));
    QCOMPARE(table.rowCount(), 3);
}

QTEST_MAIN(tst_bus_table)
#include "tst_bus_table.moc"
