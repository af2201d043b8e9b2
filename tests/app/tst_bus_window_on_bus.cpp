// The bus window end to end, on a full bus of 32 virtual servos behind a
// pseudo-terminal: "Read all servos" reads every one, then the attached
// servo's settings are copied to 30 of the 31 others. Judged by what each
// virtual servo saved and how often, since a busy machine may answer late.

#include "app/bus_comparison.h"
#include "app/bus_table.h"
#include "app/bus_window.h"
#include "config/item_codes.h"
#include "link/bus_frame.h"
#include "sim/virtual_bus.h"
#include "support/window_rig.h"

#include <QPushButton>
#include <QtTest>

namespace {

/// A full bus read twice over and 30 servos written, on a machine whose
/// two cores are busy: far more than the 20 s it takes on a quiet one.
constexpr int BUS_WAIT_MS = 300000;

int p1_of(int slot)
{
    return 10 + slot;
}

int gap_of(int slot)
{
    return slot % 4;
}

} // namespace

class tst_bus_window_on_bus : public QObject
{
    Q_OBJECT

private slots:
    void read_all_then_copy_one_servo_to_the_others();
};

void tst_bus_window_on_bus::read_all_then_copy_one_servo_to_the_others()
{
    VirtualBus bus;
    for (int slot = 0; slot < BusFrame::SLOT_COUNT; ++slot) {
        const int index = bus.add_servo(slot, std::uint16_t(257 + slot));
        bus.with_servo(index, [slot](ServoModel &servo) {
            servo.set_value(P1, std::uint16_t(p1_of(slot)));
            servo.set_value(POT_GAP, std::uint16_t(gap_of(slot)));
        });
    }
    QVERIFY(bus.start());
    WindowRig rig({bus.port_path()});
    QVERIFY(rig.connect_and_read_all(BUS_WAIT_MS));
    const int source = rig.window().session().attached_slot();

    QTest::mouseClick(rig.button(QStringLiteral("button_all_servos")), Qt::LeftButton);
    auto *window = rig.window().findChild<BusWindow *>(QStringLiteral("bus_window"));
    QVERIFY(window);
    const BusTable &table = *rig.window().findChild<BusTable *>();
    QTest::mouseClick(window->findChild<QPushButton *>("button_read_all"), Qt::LeftButton);
    QVERIFY(window->reading());
    QTRY_VERIFY_WITH_TIMEOUT(!window->reading(), BUS_WAIT_MS);
    QCOMPARE(table.rowCount(), BusFrame::SLOT_COUNT);
    for (int row = 0; row < table.rowCount(); ++row) {
        const QMap<std::uint8_t, int> values = table.current_values(row);
        const int slot = table.rows().at(row).slot;
        QCOMPARE(values.value(P1), p1_of(slot));
        QCOMPARE(values.value(POT_GAP), gap_of(slot));
    }

    // Every servo but one, the source among them.
    const int left_alone = (source + 7) % BusFrame::SLOT_COUNT;
    QList<int> selected;
    for (int slot = 0; slot < BusFrame::SLOT_COUNT; ++slot)
        if (slot != left_alone)
            selected << slot;
    window->select_slots(selected);
    QPushButton *copy = window->findChild<QPushButton *>("button_copy_to_selected");
    QCOMPARE(copy->text(),
        QStringLiteral("&Copy settings of servo %1 to the 30 selected").arg(257 + source));
    copy->click();
    auto *preview = window->findChild<BusComparison *>(QStringLiteral("bus_comparison"));
    QVERIFY(preview && preview->isVisible());
    preview->findChild<QPushButton *>("write_to_selected")->click();
    QVERIFY(window->writing());
    QTRY_VERIFY_WITH_TIMEOUT(!window->writing(), BUS_WAIT_MS);
    for (int row = 0; row < table.rowCount(); ++row)
        qWarning()
            << table.rows().at(row).slot
            << table.data(table.index(row, table.columnCount() - 1), Qt::ToolTipRole).toString()
            << table.data(table.index(row, table.columnCount() - 1)).toString();

    for (int slot = 0; slot < BusFrame::SLOT_COUNT; ++slot) {
        const ServoModel servo = bus.servo(slot);
        const QString which = QStringLiteral("slot %1").arg(slot);
        if (slot == source || slot == left_alone) {
            QCOMPARE(int(servo.saved_value(P1)), p1_of(slot));
            QCOMPARE(int(servo.saved_value(POT_GAP)), gap_of(slot));
            QVERIFY2(servo.save_count() == 0, qPrintable(which));
            continue;
        }
        QVERIFY2(int(servo.saved_value(P1)) == p1_of(source), qPrintable(which));
        QVERIFY2(int(servo.saved_value(POT_GAP)) == gap_of(source), qPrintable(which));
        // Only what differed was written, each setting saved once.
        const int differing = 1 + (gap_of(slot) != gap_of(source) ? 1 : 0);
        QVERIFY2(servo.save_count() == differing, qPrintable(which));
    }
}

QTEST_MAIN(tst_bus_window_on_bus)
#include "tst_bus_window_on_bus.moc"
