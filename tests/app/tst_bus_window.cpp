// The bus window on a held line, with virtual servos answering one cycle at
// a time: opening it sends nothing, "Read all servos" reads them all, a copy
// reaches the servos selected and no other, a servo falling silent midway is
// reported while the others go on, each servo's report stays, slots sharing
// an ID are written only together, and the attached servo's own controls
// refuse to write to an ID that several slots answer to.

#include "app/bus_comparison.h"
#include "app/bus_table.h"
#include "app/bus_window.h"
#include "app/servo_window.h"
#include "app/window_text.h"
#include "config/parameter_items.h"
#include "config/servo_session_p.h"
#include "config/settings_file.h"
#include "support/held_bus.h"
#include "support/window_rig.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

/// The window on a held line, with virtual servos on it.
struct HeldWindow : HeldServos
{
    // As a member of the derived struct, the window is built after the servos in the base and
    // destroyed before them.
    WindowRig rig;

    /// Presses "Connect"; the servo heard first is attached and read.
    bool connect_and_read()
    {
        if (!rig.connect_held())
            return false;
        // The base's line is pointed at the window's worker only once connecting has worked, and
        // before the first run_until().
        line = rig.worker();
        return run_until([this] { return rig.all_values_read(); });
    }

    // Null until the program has made its bus window, so open_bus() has to come before the helpers
    // below that go through bus().
    BusWindow *bus() const
    {
        return rig.window().findChild<BusWindow *>(QStringLiteral("bus_window"));
    }

    BusWindow *open_bus()
    {
        QTest::mouseClick(rig.button(QStringLiteral("button_all_servos")), Qt::LeftButton);
        return bus();
    }

    /// "Read all servos", until every servo is read.
    bool read_all()
    {
        QTest::mouseClick(bus()->findChild<QPushButton *>("button_read_all"), Qt::LeftButton);
        // Gives false if reading has not ended within the limit, so callers have to check the
        // result before they look at the table.
        return run_until([this] { return !bus()->reading(); }, 10000);
    }

    BusComparison *comparison() const
    {
        return bus()->findChild<BusComparison *>(QStringLiteral("bus_comparison"));
    }

    /// Selects \a slots, copies the attached servo's settings to them and
    /// presses "Write" in the preview; false when there was no preview.
    bool copy_to(const QList<int> &chosen_slots)
    {
        // Drives the copy through the same buttons a person would use, so the checks behind them
        // count as well. It returns as soon as writing has begun; copy_finished() runs it to the
        // end.
        bus()->select_slots(chosen_slots);
        QPushButton *copy = bus()->findChild<QPushButton *>("button_copy_to_selected");
        // Clicking a disabled button does nothing, so this is told apart here from a preview that
        // fails to open.
        if (!copy->isEnabled())
            return false;
        copy->click();
        BusComparison *preview = comparison();
        if (!preview || !preview->isVisible())
            return false;
        // The box is there only when slots sharing an ID are to be written together. Until it is
        // ticked the write button stays disabled and the click below would do nothing.
        if (auto *confirm = preview->findChild<QCheckBox *>("confirm_shared_ids"))
            confirm->setChecked(true);
        preview->findChild<QPushButton *>("write_to_selected")->click();
        // Also false when the click started no writing.
        return bus()->writing();
    }

    // True at once when nothing is being written, so it means something only after copy_to() has
    // returned true.
    bool copy_finished()
    {
        return run_until([this] { return !bus()->writing(); }, 20000);
    }

    /// The last write column of the row of \a slot.
    QString report(int slot) const
    {
        const BusTable &table = table_model();
        const int row = table.row_of_slot(slot);
        // A missing row gives a text of its own, so a test that expects an empty report cannot
        // pass because the servo is not listed.
        return row < 0 ? QStringLiteral("no row")
                       : table.index(row, BusTable::ReportColumn).data().toString();
    }

    // The full account behind the short report, read from the tooltip of the same cell.
    QString report_detail(int slot) const
    {
        const BusTable &table = table_model();
        return table.index(table.row_of_slot(slot), BusTable::ReportColumn)
            .data(Qt::ToolTipRole)
            .toString();
    }

    const BusTable &table_model() const { return *rig.window().findChild<BusTable *>(); }

    /// Saves made by the servo in \a slot.
    int saves_in(int slot) const
    {
        for (const ServoModel &servo : servos)
            if (servo.slot() == slot)
                return servo.save_count();
        // Kept apart from 0, so a wrong slot number does not pass for a servo that saved nothing.
        return -1;
    }
};

/// \a count servos in slots 0, 1, ... answering to IDs 257, 258, ..., all
/// holding the same settings but for the first, whose P1, TD and gap are
/// what the others are to be given.
void put_servos(HeldWindow &held, int count)
{
    for (int slot = 0; slot < count; ++slot) {
        ServoModel &servo = held.add(slot, std::uint16_t(257 + slot), 0);
        if (slot == 0) {
            // A new ServoModel holds P1 120, TD 8 and gap 3. These three are therefore the only
            // differences, and a full copy to one servo takes exactly three settings, the 3 that
            // the tests below count on.
            servo.set_value(P1, 150);
            servo.set_value(TD, 12);
            servo.set_value(POT_GAP, 5);
        }
    }
}

// Looks at the saved values, not the live ones, so a setting that was written but not followed by
// a save does not count as copied.
bool holds_copy(const ServoModel &servo)
{
    return servo.saved_value(P1) == 150 && servo.saved_value(TD) == 12
        && servo.saved_value(POT_GAP) == 5;
}

// What the servo in this slot sends when it has no read to answer, made in the same two steps as
// in ServoModel::answer().
QByteArray data_frame_in(std::uint16_t app_id, int slot)
{
    QByteArray frame = BusFrame::make(BusFrame::PRIM_DATA, app_id);
    BusFrame::address(frame, slot);
    return frame;
}

using Act = std::function<void(WindowRig &)>;

/// Loads a settings file whose P1 differs from what the servo holds.
void load_a_file(WindowRig &rig)
{
    // The folder and the file in it are deleted when this function returns, so the loading has to
    // read the file before then.
    QTemporaryDir folder;
    ServoSettings file;
    file.app_id = 400;
    for (std::uint8_t item : servo_param_prims)
        file.values.insert(item, item == P1 ? 99 : 0);
    const QString path = folder.filePath(QStringLiteral("arm.json"));
    QString error;
    // In a helper this returns only from the helper: the failure is recorded, but the test that
    // called it goes on.
    QVERIFY(file.save(path, error));
    rig.window().load_settings_from(path);
}

} // namespace

// Needed for the "act" column of the shared ID test, which stores these functions as variants.
Q_DECLARE_METATYPE(Act)

class tst_bus_window : public QObject
{
    Q_OBJECT

private slots:
    void opening_the_window_sends_nothing();
    void read_all_servos_reads_every_servo();
    void choosing_a_row_attaches_its_servo();
    void a_copy_reaches_the_servos_selected_and_no_other();
    void a_servo_falling_silent_midway_is_reported_and_the_others_go_on();
    void slots_sharing_an_id_are_written_only_together_data();
    void slots_sharing_an_id_are_written_only_together();
    void the_attached_servos_controls_refuse_a_shared_id_data();
    void the_attached_servos_controls_refuse_a_shared_id();
    void closing_during_a_copy_asks_data();
    void closing_during_a_copy_asks();
};

void tst_bus_window::opening_the_window_sends_nothing()
{
    HeldWindow held;
    put_servos(held, 3);
    QVERIFY(held.connect_and_read());
    // The queue has to be empty first; otherwise frames left over from reading the attached servo
    // would be blamed on opening the window.
    QCOMPARE(held.rig.worker()->queued_count(), 0);
    // The list of cycles only grows, so its present length marks where the frames sent after the
    // opening begin.
    const int before = int(held.cycles.size());
    BusWindow *bus = held.open_bus();
    QVERIFY(bus && bus->isVisible());
    QCOMPARE(bus->windowTitle(), QStringLiteral("Servos on held-line"));
    // A request queued by opening the window would not show until the line is cycled, so it gets
    // 300 cycles in which to go out.
    for (int count = 0; count < 300; ++count)
        held.cycle();
    for (int index = before; index < held.cycles.size(); ++index)
        QCOMPARE(BusFrame::byte_at(held.cycles.at(index).sent, BusFrame::OFFSET_PRIM),
            std::uint8_t(BusFrame::PRIM_IDLE));
    // The servos heard so far are listed all the same.
    QVERIFY(held.table_model().rowCount() >= 1);
    QVERIFY(held.table_model().attached_row() >= 0);
}

void tst_bus_window::read_all_servos_reads_every_servo()
{
    HeldWindow held;
    put_servos(held, 5);
    QVERIFY(held.connect_and_read());
    held.open_bus();
    QVERIFY(held.read_all());
    const BusTable &table = held.table_model();
    QCOMPARE(table.rowCount(), 5);
    // Relies on the rows standing in slot order and on put_servos() adding the servos in that
    // order: row 3 is then the fourth servo.
    for (int row = 0; row < table.rowCount(); ++row)
        QCOMPARE(table.current_values(row), held.values_of(*std::next(held.servos.begin(), row)));
    QCOMPARE(held.bus()->status_text(),
        QStringLiteral("Servos answering: 5; with all their settings read: 5."));
    // Nothing was written.
    for (const ServoModel &servo : held.servos)
        QCOMPARE(servo.save_count(), 0);
    // The servos' P1, TD and gap differ from the attached servo's, marked.
    const int p1 = BusTable::FirstSettingColumn + 1;
    // Checks the assumption that P1 is the second setting column, on which the next line depends.
    QCOMPARE(BusTable::item_of_column(p1), std::uint8_t(P1));
    // Slot 3 has P1 120 and slot 0 has 150, so the mark appears only if slot 0 is the servo
    // attached.
    QVERIFY(table.index(table.row_of_slot(3), p1).data(BusTable::DiffersRole).toBool());
}

void tst_bus_window::choosing_a_row_attaches_its_servo()
{
    HeldWindow held;
    put_servos(held, 3);
    QVERIFY(held.connect_and_read());
    const std::uint16_t first = held.rig.window().attached_app_id();
    held.open_bus();
    QVERIFY(held.read_all());
    // Picks a servo that is not attached already: slot 2 if servo 257 in slot 0 was heard first,
    // else slot 0. Otherwise the test could pass without anything changing.
    const int other_slot = first == 257 ? 2 : 0;
    // This only moves the current row; the servo is attached by the key press below.
    held.bus()->set_current_slot(other_slot);
    auto *view = held.bus()->findChild<QAbstractItemView *>("bus_table");
    // Return on the current row, as a double-click.
    QTest::keyClick(view, Qt::Key_Return);
    QCOMPARE(held.rig.window().session().attached_slot(), other_slot);
    // Attaching starts a new read, so the checks that follow wait for the values of the servo
    // chosen.
    QVERIFY(held.run_until([&held] { return held.rig.all_values_read(); }));
    QCOMPARE(held.table_model().attached_row(), held.table_model().row_of_slot(other_slot));
    // Attaching is not offered for the row that is attached already.
    QVERIFY(!held.bus()->findChild<QPushButton *>("button_attach")->isEnabled());
}

void tst_bus_window::a_copy_reaches_the_servos_selected_and_no_other()
{
    HeldWindow held;
    put_servos(held, 4);
    // Slot 2 holds the settings already.
    ServoModel &holding = *std::next(held.servos.begin(), 2);
    // The same three values as the source, so there is nothing to write to this servo although it
    // is selected.
    holding.set_value(P1, 150);
    holding.set_value(TD, 12);
    holding.set_value(POT_GAP, 5);
    QVERIFY(held.connect_and_read());
    held.open_bus();
    QVERIFY(held.read_all());
    // The copy comes from the servo in the main window.
    held.bus()->set_current_slot(0);
    // Attached by hand, so that the source is slot 0 whichever servo was heard first. The copy
    // takes its values from the read that this starts.
    held.bus()->attach_chosen();
    QVERIFY(held.run_until([&held] { return held.rig.all_values_read(); }));
    QCOMPARE(held.rig.window().session().attached_slot(), 0);

    // Everything but slot 3 selected, the source among them.
    held.bus()->select_slots({0, 1, 2});
    // Three rows are selected, but the source is not counted as a target of its own copy.
    QCOMPARE(held.bus()->findChild<QPushButton *>("button_copy_to_selected")->text(),
        QStringLiteral("&Copy settings of servo 257 to the 2 selected"));
    // Taken after all the reading, so only frames sent by the copy are looked at below.
    const int before = int(held.cycles.size());
    QVERIFY(held.copy_to({0, 1, 2}));
    QVERIFY(held.copy_finished());

    const ServoModel &written = *std::next(held.servos.begin(), 1);
    QVERIFY(holds_copy(written));
    // Each setting is followed by a save of its own: P1, TD and gap make three.
    QCOMPARE(written.save_count(), 3);
    QCOMPARE(held.saves_in(2), 0);
    QCOMPARE(held.saves_in(3), 0);
    QCOMPARE(held.saves_in(0), 0);
    int writes_to_others = 0;
    // A save travels as a write too, so this also catches a save sent to a wrong ID. 258 is the
    // servo in slot 1, the only one with anything to receive.
    for (int index = before; index < held.cycles.size(); ++index) {
        const QByteArray &sent = held.cycles.at(index).sent;
        if (BusFrame::byte_at(sent, BusFrame::OFFSET_PRIM) == BusFrame::PRIM_WRITE
            && BusFrame::app_id(sent) != 258)
            ++writes_to_others;
    }
    QCOMPARE(writes_to_others, 0);

    QCOMPARE(held.report(1), QStringLiteral("Written and confirmed"));
    QCOMPARE(held.report_detail(1),
        QStringLiteral("Loaded the settings of servo 257: 3 of 3 written, all confirmed."));
    QCOMPARE(held.report(2), QStringLiteral("Held them already"));
    // Empty and not "no row": the servo is listed but was not selected.
    QCOMPARE(held.report(3), QString());
    // Slot 2 is left out of both numbers, since nothing had to be written to it.
    QCOMPARE(held.bus()->status_text(),
        QStringLiteral("Wrote the settings of servo 257: saved and confirmed by their read-backs "
                       "on 1 of 1 servos."));
}

void tst_bus_window::a_servo_falling_silent_midway_is_reported_and_the_others_go_on()
{
    HeldWindow held;
    put_servos(held, 4);
    QVERIFY(held.connect_and_read());
    QCOMPARE(held.rig.window().session().attached_slot(), 0);
    held.open_bus();
    QVERIFY(held.read_all());
    QVERIFY(held.copy_to({1, 2, 3}));
    // Slot 2 falls silent once its first setting is confirmed.
    ServoModel &fading = *std::next(held.servos.begin(), 2);
    // The save alone is too early a moment: the read-back of P1 may still be under way, and going
    // silent then would leave P1 unconfirmed. The report moving on to the second setting shows
    // that P1 has been confirmed.
    QVERIFY(held.run_until([&fading] { return fading.save_count() == 1; }));
    QVERIFY(
        held.run_until([&held] { return held.report(2) == QStringLiteral("Writing 2 of 3…"); }));
    // A silent servo still hears and carries out writes, so TD may well reach it. That is why the
    // report says sent and not confirmed, instead of not written.
    fading.set_silent(true);
    QVERIFY(held.copy_finished());

    QVERIFY(holds_copy(*std::next(held.servos.begin(), 1)));
    QVERIFY(holds_copy(*std::next(held.servos.begin(), 3)));
    // Holds even if TD was taken and saved, because the gap is never sent once TD goes
    // unconfirmed.
    QVERIFY(!holds_copy(fading));
    QCOMPARE(held.report(1), QStringLiteral("Written and confirmed"));
    QCOMPARE(held.report(3), QStringLiteral("Written and confirmed"));
    QCOMPARE(held.report(2), QStringLiteral("Sent, not confirmed"));
    QCOMPARE(held.report_detail(2),
        QStringLiteral("Loading the settings of servo 257 stopped. Written and confirmed: P1. "
                       "Sent, not confirmed: TD. Not written: gap."));
    const QString said = held.bus()->status_text();
    QCOMPARE(said,
        QStringLiteral("Wrote the settings of servo 257: saved and confirmed by their read-backs "
                       "on 2 of 3 servos; each row's last write says what became of the others."));

    // The reports stay while the bus goes on, until the person acts.
    QTest::qWait(500);
    for (int count = 0; count < 200; ++count)
        held.cycle();
    QCOMPARE(held.bus()->status_text(), said);
    QCOMPARE(held.report(2), QStringLiteral("Sent, not confirmed"));
    // Reading all servos again is such an act: it replaces the status text and clears the reports
    // of the last copy.
    held.bus()->findChild<QPushButton *>("button_read_all")->click();
    QVERIFY(held.bus()->status_text() != said);
    QCOMPARE(held.report(2), QString());
}

void tst_bus_window::slots_sharing_an_id_are_written_only_together_data()
{
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<bool>("shared_written");
    // Slots 3 and 7 share ID 1, and slot 5 has ID 2 to itself. Slot 5 is in both selections, so
    // there is always one servo that can be written.
    QTest::newRow("one of the two selected: neither written") << QList<int>{3, 5} << false;
    QTest::newRow("both selected and confirmed: both written") << QList<int>{3, 5, 7} << true;
}

void tst_bus_window::slots_sharing_an_id_are_written_only_together()
{
    QFETCH(QList<int>, selected);
    QFETCH(bool, shared_written);

    HeldWindow held;
    ServoModel &source = held.add(0, 257, 0);
    source.set_value(P1, 150);
    source.set_value(TD, 12);
    source.set_value(POT_GAP, 5);
    // The two servos start with equal settings and hear the same frames, so they have to end up
    // equal as well.
    const ServoModel &low = held.add(3, 1, 0);
    const ServoModel &high = held.add(7, 1, 0);
    const ServoModel &other = held.add(5, 2, 0);
    QVERIFY(held.connect_and_read());
    QCOMPARE(held.rig.window().session().attached_slot(), 0);
    held.open_bus();
    QVERIFY(held.read_all());
    const QString clash = WindowText::id_clash(1, {3, 7});
    // The clash is told at the end of the status, after the outcome of the reading.
    QVERIFY2(held.bus()->status_text().endsWith(clash), qPrintable(held.bus()->status_text()));
    const BusTable &table = held.table_model();
    QCOMPARE(table.index(table.row_of_slot(3), BusTable::StateColumn).data().toString(),
        QStringLiteral("Answering, same ID as slot 7"));

    held.bus()->select_slots(selected);
    held.bus()->findChild<QPushButton *>("button_copy_to_selected")->click();
    BusComparison *preview = held.comparison();
    QVERIFY(preview);
    auto *rows = preview->findChild<QTableWidget *>("bus_changes");
    // A selected slot that will not be written still gets its row, where the reason is given.
    QCOMPARE(rows->rowCount(), selected.size());
    QPushButton *write = preview->findChild<QPushButton *>("write_to_selected");
    auto *confirm = preview->findChild<QCheckBox *>("confirm_shared_ids");
    if (shared_written) {
        // Asked for explicitly: both selected, and confirmed in the preview.
        QVERIFY(confirm);
        // Checked before the box is ticked, to show that the ticking is what enables the button.
        QVERIFY(!write->isEnabled());
        confirm->setChecked(true);
    } else {
        // With slot 7 left out there is nothing to confirm: slot 3 is refused outright, and its
        // row repeats the clash.
        QVERIFY(!confirm);
        QCOMPARE(rows->item(0, 1)->text(), clash + QStringLiteral(" Nothing is written to it."));
    }
    // Enabled in both cases; in the first one because of slot 5 alone.
    QVERIFY(write->isEnabled());
    write->click();
    QVERIFY(held.copy_finished());

    QVERIFY(holds_copy(other));
    // A servo takes a write by its application ID, whatever slot the frame is addressed to, so a
    // single write to ID 1 would change both. Looking at slot 7 as well shows that the slot not
    // selected was spared.
    QCOMPARE(holds_copy(low), shared_written);
    QCOMPARE(holds_copy(high), shared_written);
    // One frame reaches both slots: each setting is sent once.
    QCOMPARE(held.writes_to(1), shared_written ? 3 : 0);
    // Both servos save three times although the frames went out once, since each hears every save
    // sent to their common ID.
    QCOMPARE(low.save_count(), shared_written ? 3 : 0);
    QCOMPARE(high.save_count(), shared_written ? 3 : 0);
    const QString reported
        = shared_written ? QStringLiteral("Written and confirmed") : QStringLiteral("Not written");
    QCOMPARE(held.report(3), reported);
    // Slot 7 was not selected in the first case, so it has no report at all, while slot 3 was
    // selected and is told that it was not written.
    QCOMPARE(held.report(7), shared_written ? reported : QString());
}

void tst_bus_window::the_attached_servos_controls_refuse_a_shared_id_data()
{
    QTest::addColumn<Act>("act");
    QTest::addColumn<QStringList>("frames"); // what the act sends once the slot is silent
    QTest::addColumn<bool>("compares"); // it shows the settings comparison instead

    // Counting from 0, byte 2 is 31 for a write and 30 for a read, byte 5 is the item, and bytes 6
    // and 7 are the value, low byte first: the 150 typed below goes out as 96 00. Bytes 1 and 9
    // are 0 because the worker fills them in later.
    const QString save = QStringLiteral("08 00 31 02 01 30 00 00 00 00");
    // A setting takes three frames in this order: the write, the save and the read-back that
    // confirms it.
    QTest::newRow("P1 field") << Act([](WindowRig &rig) {
        rig.enter("edit_p1", "150");
    }) << QStringList{"08 00 31 02 01 11 96 00 00 00", save, "08 00 30 02 01 11 00 00 00 00"}
                              << false;
    QTest::newRow("range button") << Act([](WindowRig &rig) {
        QTest::mouseClick(rig.button("button_90"), Qt::LeftButton);
    }) << QStringList{"08 00 31 02 01 04 01 00 00 00", save, "08 00 30 02 01 04 00 00 00 00"}
                                  << false;
    // A move is one frame, with no save and no read-back, as it changes no setting.
    QTest::newRow("move button") << Act(
        [](WindowRig &rig) { QTest::mouseClick(rig.button("button_left"), Qt::LeftButton); })
                                 << QStringList{"08 00 31 02 01 32 00 00 00 00"} << false;
    QTest::newRow("motor direction") << Act([](WindowRig &rig) {
        QTest::mouseClick(rig.button("button_motor_dir"), Qt::LeftButton);
    }) << QStringList{"08 00 31 02 01 20 01 00 00 00", save, "08 00 30 02 01 20 00 00 00 00"}
                                     << false;
    // Loading a file sends nothing by itself; it opens the comparison, where the person decides.
    QTest::newRow("Load settings") << Act(load_a_file) << QStringList{} << true;
}

void tst_bus_window::the_attached_servos_controls_refuse_a_shared_id()
{
    QFETCH(Act, act);
    QFETCH(QStringList, frames);
    QFETCH(bool, compares);

    // No virtual servos here: the frames the window hears are handed to it by the test.
    WindowRig rig;
    const auto comparing = [&rig] {
        const auto *dialog = rig.window().findChild<QDialog *>("settings_comparison");
        return dialog && dialog->isVisible();
    };
    QVERIFY(rig.connect_with_controls_enabled());
    // Another servo answers to the attached servo's ID in slot 7.
    rig.receive(data_frame_in(WindowRig::APP_ID, 7));
    const QString clash = WindowText::id_clash(WindowRig::APP_ID, {WindowRig::REPLY_SLOT, 7});
    // The frame is handled a little later, so this waits until the window has noticed the clash.
    // Acting sooner would test a window that knows of one slot only.
    QTRY_VERIFY(rig.window()
                    .findChild<QComboBox *>("servoList")
                    ->itemText(0)
                    .contains(QStringLiteral("same ID as slot 7")));
    QVERIFY2(rig.window().status_text().endsWith(clash), qPrintable(rig.window().status_text()));

    act(rig);
    // Compared with an empty list: a refused act must not leave even a save or a read-back behind.
    QCOMPARE(rig.new_frames(), QStringList());
    QCOMPARE(rig.window().status_text(),
        WindowText::shared_id_refused(WindowRig::APP_ID, {WindowRig::REPLY_SLOT, 7}));
    // A click toggles a checkable button by itself, so a refusal has to put it back, or it would
    // show a direction the servo does not have.
    QVERIFY(!rig.button("button_motor_dir")->isChecked());
    QVERIFY(!comparing());

    // Taken off the line, the other servo no longer takes the writes.
    ServoSessionFeed::slot_silent(rig.window().session(), 7, true);
    // The very same act as before; the silence of slot 7 is the only difference, so that is what
    // lets the frames through.
    act(rig);
    QCOMPARE(rig.new_frames(), frames);
    QCOMPARE(comparing(), compares);
}

void tst_bus_window::closing_during_a_copy_asks_data()
{
    QTest::addColumn<bool>("main_window");
    QTest::addColumn<bool>("stop");
    QTest::newRow("the bus window, kept open") << false << false;
    QTest::newRow("the bus window, stopped and closed") << false << true;
    QTest::newRow("the main window, stopped and closed") << true << true;
}

void tst_bus_window::closing_during_a_copy_asks()
{
    QFETCH(bool, main_window);
    QFETCH(bool, stop);

    HeldWindow held;
    put_servos(held, 3);
    QVERIFY(held.connect_and_read());
    held.open_bus();
    QVERIFY(held.read_all());
    QVERIFY(held.copy_to({1, 2}));
    // One setting has been saved in slot 1 and five of the six are still to come, so the window is
    // closed in the middle of the copy.
    QVERIFY(held.run_until([&held] { return held.saves_in(1) == 1; }));

    // The cast gives both branches one type; the two window classes are otherwise different
    // pointer types to the conditional operator.
    QWidget *closed = main_window ? static_cast<QWidget *>(&held.rig.window()) : held.bus();
    closed->close();
    // The close is turned down for now: the window has to stay until the question is answered.
    QVERIFY(closed->isVisible());
    auto *question = held.rig.window().findChild<QMessageBox *>("close_during_load");
    QVERIFY(question);
    QTRY_VERIFY(question->isVisible());
    QVERIFY2(question->text().startsWith(QStringLiteral("Loading the settings of servo 257: ")),
        qPrintable(question->text()));
    // The copy goes on while the question is open; only the answer may stop it.
    QVERIFY(held.bus()->writing());
    const QString choice = stop ? QStringLiteral("Stop and close") : QStringLiteral("Keep loading");
    for (QAbstractButton *button : question->buttons())
        if (button->text() == choice)
            button->click();

    // Keeping on has to mean a complete copy, with no setting skipped because of the question.
    if (!stop) {
        QVERIFY(closed->isVisible());
        QVERIFY(held.copy_finished());
        QVERIFY(holds_copy(*std::next(held.servos.begin(), 1)));
        QVERIFY(holds_copy(*std::next(held.servos.begin(), 2)));
        return;
    }
    // The window closes some time after the answer, hence the wait.
    QTRY_VERIFY(!closed->isVisible());
    QVERIFY(!held.bus()->writing());
    QVERIFY2(held.bus()->status_text().startsWith(
                 QStringLiteral("Stopped writing the settings of servo 257: ")),
        qPrintable(held.bus()->status_text()));
    if (main_window)
        return;
    // What had left is followed by its save; nothing more is sent.
    const int saves = held.saves_in(1) + held.saves_in(2);
    for (int count = 0; count < 300; ++count)
        held.cycle();
    // Leaves room for one more save in each of the two servos, and no more.
    QVERIFY(held.saves_in(1) + held.saves_in(2) <= saves + 2);
    // At least one servo must lack part of the copy; otherwise the stop came too late to show
    // anything.
    QVERIFY(!holds_copy(*std::next(held.servos.begin(), 1))
        || !holds_copy(*std::next(held.servos.begin(), 2)));
}

QTEST_MAIN(tst_bus_window)
#include "tst_bus_window.moc"
