// Keeping a servo's settings and giving them to the next one: "Save
// settings…" and "Load settings…" in the window, on a held line and end to
// end on a virtual bus.

#include "app/servo_window.h"
#include "config/parameter_items.h"
#include "config/settings_file.h"
#include "link/bus_frame.h"
#include "link/serial_thread.h"
#include "sim/virtual_bus.h"
#include "support/settings_json.h"
#include "support/window_rig.h"

#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using Fixture = WindowRig;
// Shows up as "ID 258" in the expected sentences below, where Fixture::REPLY_SLOT shows up as
// "slot 3".
constexpr std::uint16_t APP_ID = Fixture::APP_ID;
constexpr int WAIT_MS = Fixture::LINE_WAIT_MS;

// What the servo fed in by hand holds.
const QList<int> held_values{RANGE_120, 120, 60, 30, 8, 0, 3, -200, 200};

// Splits the value into two bytes, low one first. The masks keep negative values intact as two's
// complement: -200 goes out as 56 and 255, 150 as 150 and 0.
QByteArray response(std::uint8_t item, int value)
{
    return Fixture::response(APP_ID, item, value & 0xFF, (value >> 8) & 0xFF);
}

// The window on a held line, attached to APP_ID with all nine values read.
bool attached_and_read(Fixture &fx)
{
    // Without an attached servo the answers below would belong to nobody, so the helper gives up
    // here and the caller's QVERIFY fails.
    if (!fx.connect_and_attach())
        return false;
    // Answers go in by position: held_values lists its numbers in the order of servo_param_prims,
    // so P1 gets 120 and the gap gets 3. Changing the order of one list means changing the other.
    for (std::size_t i = 0; i < servo_param_prims.size(); ++i)
        fx.receive(response(servo_param_prims[i], held_values[int(i)]));
    // Takes the read requests off the record. new_frames() then starts empty for the caller, and
    // whatever it returns later was caused by the test itself.
    fx.new_frames();
    return fx.all_values_read();
}

// A settings file that matches the hand-fed servo except for the given changes. With {{P1, 150}}
// it holds 150 for P1 and the held values for the other eight items.
ServoSettings settings_with(const QMap<std::uint8_t, int> &changes)
{
    ServoSettings settings;
    // Neither this ID nor this slot belongs to the attached servo. The tests still expect every
    // frame to carry APP_ID, so a load goes to the servo in the window, not to the one named in
    // the file.
    settings.app_id = 777;
    settings.slot = 9;
    settings.saved_at = QDateTime::currentDateTimeUtc();
    for (std::size_t i = 0; i < servo_param_prims.size(); ++i)
        settings.values.insert(servo_param_prims[i], held_values[int(i)]);
    // Runs after the loop above because QMap::insert replaces the value under an existing key. In
    // the opposite order the held values would wipe out the changes.
    for (auto change = changes.cbegin(); change != changes.cend(); ++change)
        settings.values.insert(change.key(), change.value());
    return settings;
}

// Gives back the full path, or an empty string if the file could not be opened or was written
// short. The local QFile closes on return, which flushes the text before anyone reads it.
QString write_file(const QTemporaryDir &folder, const QString &name, const QByteArray &text)
{
    QFile file(folder.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return QString();
    return file.fileName();
}

// Null when no comparison is open, and the tests rely on that to show that a load ended without
// asking. It is looked up afresh on each call, so no pointer outlives the dialog.
QDialog *comparison(const Fixture &fx)
{
    return fx.window().findChild<QDialog *>(QStringLiteral("settings_comparison"));
}

// The write request in the hex form that new_frames() reports, so expected and sent frames compare
// as plain text.
QString change_of(std::uint8_t item, int value)
{
    return QString::fromLatin1(BusFrame::to_hex(write_value(APP_ID, item, value)));
}

// Expected after each changed setting, between its write and its read-back.
QString save_frame()
{
    return QString::fromLatin1(BusFrame::to_hex(save_request(APP_ID)));
}

// Serves two purposes in the tests: the read-back that confirms a write, and the first read after
// a servo has come back.
QString read_of(std::uint8_t item)
{
    return QString::fromLatin1(BusFrame::to_hex(read_request(APP_ID, item)));
}

/// Writes heard for \a app_id, save requests left out.
QList<std::uint8_t> items_written(const QList<HeardFrame> &heard, std::uint16_t app_id)
{
    QList<std::uint8_t> items;
    // Keeps the order in which the bus heard the writes and keeps duplicates, so a setting written
    // twice appears twice and fails an exact comparison. Without the SAVE_FILE test the save
    // requests would be mixed in with the settings.
    for (const QByteArray &request : queued_form(heard))
        if (BusFrame::byte_at(request, BusFrame::OFFSET_PRIM) == BusFrame::PRIM_WRITE
            && BusFrame::app_id(request) == app_id && frame_item(request) != SAVE_FILE)
            items << frame_item(request);
    return items;
}

// Answers the next file dialog that opens with \a path, as a user would:
// looks for it every few milliseconds while the dialog's own loop runs.
void answer_file_dialog(const QString &path)
{
    // To be called before the key that opens the dialog: that dialog runs its own event loop, and
    // this timer fires inside it. The timer has no parent and deletes itself once the path has
    // been taken.
    auto *watch = new QTimer;
    QObject::connect(watch, &QTimer::timeout, [watch, path] {
        // The cast gives null both when no modal widget is up and when it is something other than
        // a file dialog. Either way the next tick looks again.
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        dialog->selectFile(path);
        // Once the dialog is active, the focus is in its name field, whose
        // text selectFile() leaves alone: the name is typed there instead.
        if (dialog->selectedFiles() != QStringList{path})
            if (auto *name = qobject_cast<QLineEdit *>(dialog->focusWidget()))
                name->setText(path);
        // The path has not been taken yet, for instance because the name field has no focus so
        // far. Accepting now could return another file, so the next tick tries again.
        if (dialog->selectedFiles() != QStringList{path})
            return;
        // Stopped before the dialog is accepted, so that a further tick cannot accept it a second
        // time. The timer is still inside its own timeout signal here, hence deleteLater() instead
        // of delete, and the queued call lets this handler finish before the dialog closes.
        watch->stop();
        watch->deleteLater();
        // Accepted as the dialog's own button would.
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    });
    watch->start(10);
}

} // namespace

// Qt Test runs the private slots as tests. The slot ending in _data is not a test of its own: it
// fills the table from which bad_files_send_nothing() runs once per row. Each test builds its own
// rig, so none depends on what another left behind.
class tst_settings_transfer : public QObject
{
    Q_OBJECT

private slots:
    void buttons_wait_for_all_nine_values();
    void bad_files_send_nothing_data();
    void bad_files_send_nothing();
    void only_what_differs_is_written_one_after_another();
    void nothing_to_write_when_the_servo_holds_the_file();
    void cancelled_comparison_writes_nothing();
    void servo_falling_silent_stops_the_load_without_retrying();
    void a_stopped_load_is_reported_until_the_user_acts();
    void both_work_from_the_keyboard();
    void round_trip_from_one_servo_to_another();
};

// Walks through every partial state: the buttons are checked before each answer, that is with zero
// to eight values read, and must come on with the ninth. Half a set of values can be neither saved
// in full nor compared.
void tst_settings_transfer::buttons_wait_for_all_nine_values()
{
    Fixture fx;
    QVERIFY(fx.connect_and_attach());
    QPushButton *save = fx.button("button_save_settings");
    QPushButton *load = fx.button("button_load_settings");
    for (std::size_t i = 0; i < servo_param_prims.size(); ++i) {
        QVERIFY(!save->isEnabled() && !load->isEnabled());
        fx.receive(response(servo_param_prims[i], held_values[int(i)]));
    }
    QVERIFY(save->isEnabled() && load->isEnabled());
    // Values from a servo that no longer answers may be out of date, so silence has to switch both
    // buttons off again.
    fx.window().servo_timeout();
    QVERIFY(!save->isEnabled() && !load->isEnabled());
}

void tst_settings_transfer::bad_files_send_nothing_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("reason");

    // The rows made with the two helpers below start from this valid text and spoil one thing
    // each, so the refusal can come from that one change alone.
    const QByteArray good = settings_with({}).to_json();
    const auto edited = [&good](const std::function<void(QJsonObject &)> &edit) {
        return edited_json(good, edit);
    };
    const auto setting = [&good](const QString &key, const QJsonValue &value) {
        return with_setting(good, key, value);
    };
    // The reason column holds a part of the message, since the test looks for it with contains().
    QTest::newRow("not JSON") << QByteArray("{ p1: 150") << "not valid JSON";
    QTest::newRow("wrong format version")
        << edited([](QJsonObject &root) { root.insert("format_version", 7); })
        << "format version 7";
    QTest::newRow("P1 out of range")
        << setting("p1", 300) << "p1 must be a whole number from 0 to 255";
    QTest::newRow("unknown key") << setting("colour", 1) << "unknown setting \"colour\"";
    // Inserting an undefined value into a QJsonObject removes the key, which is how this row loses
    // its setting.
    QTest::newRow("missing item") << setting("right_point_offset", QJsonValue::Undefined)
                                  << "missing setting \"right_point_offset\"";
    QTest::newRow("empty file") << QByteArray() << "the file is empty";
    // Four times the limit and not valid JSON either. Expecting the size as the reason pins down
    // that the size is judged before the text is parsed.
    QTest::newRow("huge file") << QByteArray(ServoSettings::MAX_FILE_BYTES * 4, '{')
                               << "far too large for a settings file";
    for (const InexactFile &file : inexact_settings_files())
        QTest::addRow("%s", file.name) << file.text << file.reason;
}

void tst_settings_transfer::bad_files_send_nothing()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, reason);

    QTemporaryDir folder;
    const QString path = write_file(folder, "bad.json", text);
    QVERIFY(!path.isEmpty());
    Fixture fx;
    QVERIFY(attached_and_read(fx));

    // Hands over the path directly, past the file dialog, so the test covers what happens to the
    // content.
    fx.window().load_settings_from(path);
    // The message is checked in three parts: the bare file name without its folder, the reason for
    // this row, and the assurance at the end that the servo was left alone.
    QVERIFY2(fx.window().status_text().startsWith("Not loaded: bad.json: "),
        qPrintable(fx.window().status_text()));
    QVERIFY2(fx.window().status_text().contains(reason), qPrintable(fx.window().status_text()));
    QVERIFY(fx.window().status_text().endsWith("Nothing was written."));
    QVERIFY(!comparison(fx));
    // attached_and_read() has emptied the record, so an empty list here means that the refused
    // load sent no frame at all.
    QCOMPARE(fx.new_frames(), QStringList());
}

// Follows a load of four differences from the comparison to the final sentence, with one setting
// that the servo takes differently. The range stands last in the list of changes but is expected
// first, because writing follows the order of the table.
void tst_settings_transfer::only_what_differs_is_written_one_after_another()
{
    QTemporaryDir folder;
    const QString path = write_file(folder, "arm.json",
        settings_with({{P1, 150}, {POT_GAP, 5}, {LEFT_POINT_OFFSET, -300}, {RANGE, RANGE_180}})
            .to_json());
    Fixture fx;
    QVERIFY(attached_and_read(fx));

    fx.window().load_settings_from(path);
    // load_settings_from() has already returned while the dialog is still open, so the rest of the
    // load depends on how the dialog is closed.
    QDialog *shown = comparison(fx);
    QVERIFY(shown && shown->isVisible());
    // Side by side, the four differences marked.
    const auto *table = shown->findChild<QTableWidget *>(QStringLiteral("settings_table"));
    // One row for each of the nine items, including those that agree. The loop below picks out the
    // marked ones.
    QCOMPARE(table->rowCount(), READ_SEQUENCE_END);
    QStringList marked;
    for (int row = 0; row < table->rowCount(); ++row)
        if (table->item(row, 2)->text().endsWith("(will be written)"))
            marked << table->item(row, 0)->text() + ": " + table->item(row, 1)->text() + " -> "
                    + table->item(row, 2)->text().remove("  (will be written)");
    QCOMPARE(marked,
        QStringList({"Range: 120 Deg -> 180 Deg", "P1: 120 -> 150", "Gap: 3 -> 5",
            "Left end offset: -200 -> -300"}));
    // Showing the comparison must not touch the bus; the first write waits for the button.
    QCOMPARE(fx.new_frames(), QStringList());
    shown->findChild<QPushButton *>(QStringLiteral("write_settings"))->click();

    // One setting at a time: the next only after the read-back of the one before.
    const QList<std::pair<std::uint8_t, int>> expected{
        {RANGE, RANGE_180}, {P1, 150}, {POT_GAP, 5}, {LEFT_POINT_OFFSET, -300}};
    // Each pass expects exactly three frames: write, save, read-back. A frame of the next setting
    // sent too early would make the list longer and fail. The answer at the end of the pass is
    // what releases the next setting.
    for (int i = 0; i < expected.size(); ++i) {
        const auto [item, value] = expected[i];
        QCOMPARE(
            fx.new_frames(), QStringList({change_of(item, value), save_frame(), read_of(item)}));
        QVERIFY2(fx.window().status_text().contains(QStringLiteral("writing %1 of 4").arg(i + 1)),
            qPrintable(fx.window().status_text()));
        // The servo takes all but the gap.
        fx.receive(response(item, item == POT_GAP ? 4 : value));
    }
    QCOMPARE(fx.new_frames(), QStringList());
    // "4 of 4 written" counts what was sent, not what was taken: the gap read back as 4 instead of
    // 5 is reported separately. That mismatch comes third and does not stop the load, since the
    // left end offset is still written after it.
    QCOMPARE(fx.window().status_text(),
        QStringLiteral(
            "Loaded arm.json: 4 of 4 written, but the servo holds gap = 4 instead of 5."));
    // The field follows the read-back, so it shows 4 and not the 5 from the file.
    QCOMPARE(fx.field("edit_gap")->text(), QStringLiteral("4"));
    QVERIFY(!fx.button("button_180")->isEnabled());
}

// The file names another servo and slot but holds the same nine values. No dialog and no frame are
// expected, so a differing ID or slot alone does not count as a difference.
void tst_settings_transfer::nothing_to_write_when_the_servo_holds_the_file()
{
    QTemporaryDir folder;
    const QString path = write_file(folder, "same.json", settings_with({}).to_json());
    Fixture fx;
    QVERIFY(attached_and_read(fx));
    fx.window().load_settings_from(path);
    QVERIFY(!comparison(fx));
    QCOMPARE(fx.window().status_text(),
        QStringLiteral("same.json holds what the servo holds: nothing to write."));
    QCOMPARE(fx.new_frames(), QStringList());
}

void tst_settings_transfer::cancelled_comparison_writes_nothing()
{
    QTemporaryDir folder;
    const QString path = write_file(folder, "other.json", settings_with({{P2, 9}}).to_json());
    Fixture fx;
    QVERIFY(attached_and_read(fx));
    fx.window().load_settings_from(path);
    QVERIFY(comparison(fx));
    // Closes the dialog with the rejected result, as a cancel does. The status line must then say
    // outright that nothing was written.
    comparison(fx)->reject();
    QCOMPARE(fx.new_frames(), QStringList());
    QCOMPARE(fx.window().status_text(),
        QStringLiteral("other.json was not loaded: nothing was written."));
}

// Stops the load at its second of three settings, so that each part of the report has one entry:
// P1 confirmed, P2 sent without an answer, gap not sent.
void tst_settings_transfer::servo_falling_silent_stops_the_load_without_retrying()
{
    QTemporaryDir folder;
    const QString path = write_file(
        folder, "arm.json", settings_with({{P1, 150}, {P2, 70}, {POT_GAP, 5}}).to_json());
    Fixture fx;
    QVERIFY(attached_and_read(fx));
    fx.window().load_settings_from(path);
    QVERIFY(comparison(fx));
    comparison(fx)->accept();
    QCOMPARE(fx.new_frames(), QStringList({change_of(P1, 150), save_frame(), read_of(P1)}));
    fx.receive(response(P1, 150));
    QCOMPARE(fx.new_frames(), QStringList({change_of(P2, 70), save_frame(), read_of(P2)}));

    // The read-back of P2 never comes: the servo's slot falls silent.
    emit fx.worker()->slot_timeout(Fixture::REPLY_SLOT, true);
    QCOMPARE(fx.window().status_text(),
        QStringLiteral("The servo with ID 258 in slot 3 stopped answering: its controls are off "
                       "until it answers again. Loading arm.json stopped. Written and confirmed: "
                       "P1. Sent, not confirmed: P2. Not written: gap."));
    // Nothing is retried behind the user's back, not even when it answers again.
    fx.receive(Fixture::data_frame(APP_ID));
    // The returning servo is read again from the first item, the range. A repeated P2 or a late
    // gap write would appear in this list.
    QCOMPARE(fx.new_frames(), QStringList{read_of(RANGE)});
}

// Another servo picked in the middle of a load: what reached the first one
// is said, and stays said while the second one is read, until the user
// does something else. A setting whose read-back never came was sent, and
// no more is known of it.
void tst_settings_transfer::a_stopped_load_is_reported_until_the_user_acts()
{
    QTemporaryDir folder;
    const QString path = write_file(
        folder, "arm.json", settings_with({{P1, 150}, {P2, 70}, {POT_GAP, 5}}).to_json());
    Fixture fx;
    QVERIFY(attached_and_read(fx));
    // A second servo on a slot of its own. Its frame arrives before the load begins, so it can be
    // picked from the list halfway through.
    QByteArray other = BusFrame::make(BusFrame::PRIM_DATA, 259);
    BusFrame::address(other, 6);
    fx.receive(other);
    fx.window().load_settings_from(path);
    QVERIFY(comparison(fx));
    comparison(fx)->accept();
    // Confirms P1, which sends P2 on its way. P2 gets no answer before the other servo is picked,
    // so it has to be reported as sent and not confirmed.
    fx.receive(response(P1, 150));

    auto *list = fx.window().findChild<QComboBox *>(QStringLiteral("servoList"));
    QTRY_COMPARE(list->count(), 2);
    emit list->activated(1);
    const QString report = QStringLiteral(
        "Loading arm.json stopped. Written and confirmed: P1. Sent, not confirmed: P2. Not "
        "written: gap.");
    // Only the end is compared, because the sentence now begins with the state of the newly picked
    // servo.
    QVERIFY2(fx.window().status_text().endsWith(report), qPrintable(fx.window().status_text()));
    // Four of nine answers, so the window is asking for the fifth value, TD. The report must still
    // stand after all four updates of the status line.
    for (std::uint8_t item : {RANGE, P1, P2, D1}) {
        QByteArray answer = BusFrame::make(BusFrame::PRIM_RESPONSE, 259, item, 1);
        BusFrame::address(answer, 6);
        fx.receive(answer);
    }
    QCOMPARE(fx.window().status_text(),
        QStringLiteral("Servo ID 259 in slot 6: reading value 5 of 9 (TD)… ") + report);

    // The user's next action is what clears the report; a press on a button is enough.
    QTest::mousePress(fx.button("button_center"), Qt::LeftButton);
    QVERIFY(!fx.window().status_text().contains(QLatin1String("Loading")));
}

void tst_settings_transfer::both_work_from_the_keyboard()
{
    QTemporaryDir folder;
    const QString saved = folder.filePath("kept.json");
    Fixture fx;
    QVERIFY(attached_and_read(fx));
    // Keyboard shortcuts and focus need an active window, so the test waits for activation before
    // it sends any key.
    QApplication::setActiveWindow(&fx.window());
    QVERIFY(QTest::qWaitForWindowActive(&fx.window()));

    // Alt+S: the file dialog; the file named there holds the servo's settings.
    answer_file_dialog(saved);
    // The watcher has to be running by now, since the dialog opened by this key is answered from
    // within its own event loop.
    QTest::keyClick(&fx.window(), Qt::Key_S, Qt::AltModifier);
    QTRY_VERIFY(QFile::exists(saved));
    QString error;
    // Reads the saved file back through the same loader that a load uses, so the test covers both
    // the writing and the acceptance of the file.
    const auto kept = ServoSettings::load(saved, error);
    QVERIFY2(kept, qPrintable(error));
    QCOMPARE(kept->values, settings_with({}).values);
    QCOMPARE(kept->app_id, APP_ID);
    QCOMPARE(kept->slot, Fixture::REPLY_SLOT);
    QVERIFY2(fx.window().status_text().startsWith("Saved the settings of servo ID 258 in slot 3"),
        qPrintable(fx.window().status_text()));

    // Alt+L, a file with one difference, Return in the comparison: written.
    const QString other = write_file(folder, "other.json", settings_with({{TD, 12}}).to_json());
    // The file dialog has taken the activation away in the meantime, so the window needs it back
    // before the next shortcut.
    QApplication::setActiveWindow(&fx.window());
    QVERIFY(QTest::qWaitForWindowActive(&fx.window()));
    answer_file_dialog(other);
    QTest::keyClick(&fx.window(), Qt::Key_L, Qt::AltModifier);
    QTRY_VERIFY2(
        comparison(fx) && comparison(fx)->isVisible(), qPrintable(fx.window().status_text()));
    // Sent to the dialog itself and not to a button: Return has to trigger the write by default.
    // TD differs, 12 against the held 8, so one group of three frames follows.
    QTest::keyClick(comparison(fx), Qt::Key_Return);
    QCOMPARE(fx.new_frames(), QStringList({change_of(TD, 12), save_frame(), read_of(TD)}));
}

void tst_settings_transfer::round_trip_from_one_servo_to_another()
{
    // 2570 and 2827 in decimal, which is the form the servo list shows.
    constexpr std::uint16_t FIRST = 0x0A0A;
    constexpr std::uint16_t SECOND = 0x0B0B;
    VirtualBus bus;
    const int first = bus.add_servo(2, FIRST);
    const int second = bus.add_servo(5, SECOND);
    // Five values are moved away from those of a new servo, while the second servo stays as it was
    // added. That is where the "5 of 5" further down comes from.
    bus.with_servo(first, [](ServoModel &servo) {
        servo.set_value(RANGE, RANGE_180);
        servo.set_value(P1, 150);
        servo.set_value(D1, 44);
        servo.set_value(MOTOR_POLARITY, 1);
        servo.set_value(RIGHT_POINT_OFFSET, 310);
    });
    QVERIFY(bus.start());
    WindowRig rig({bus.port_path()});
    QVERIFY(rig.connect_and_read_all());
    QCOMPARE(rig.window().attached_app_id(), FIRST);

    QTemporaryDir folder;
    // A save that cannot be made says why and is not taken for one.
    QVERIFY(!rig.window().save_settings_to(folder.filePath("gone/first.json")));
    QCOMPARE(rig.window().status_text(), "Not saved: first.json: the folder does not exist.");
    const QString path = folder.filePath("first.json");
    QVERIFY(rig.window().save_settings_to(path));

    // The second servo, picked from the list, takes the first one's settings.
    // (Found by its entry: on a busy machine a late echo can list a phantom.)
    auto *list = rig.window().findChild<QComboBox *>(QStringLiteral("servoList"));
    const QString second_entry = QStringLiteral("ID %1 · slot 5").arg(SECOND);
    // The second servo enters the list when its answer to the polling arrives, hence the wait.
    QTRY_VERIFY_WITH_TIMEOUT(list->findText(second_entry) >= 0, WAIT_MS);
    // Setting the index from code does not emit activated(), which Qt reserves for a choice made
    // by the user. The signal is therefore emitted by hand on the next line.
    list->setCurrentIndex(list->findText(second_entry));
    emit list->activated(list->currentIndex());
    QVERIFY(rig.wait_until_all_values_read());
    QCOMPARE(rig.window().attached_app_id(), SECOND);
    // Counted before the load and compared with zero afterwards: attaching to a servo and reading
    // it must not write anything.
    const int writes_before = int(items_written(bus.heard(), SECOND).size());

    rig.window().load_settings_from(path);
    QVERIFY(comparison(rig));
    comparison(rig)->findChild<QPushButton *>(QStringLiteral("write_settings"))->click();
    QTRY_COMPARE_WITH_TIMEOUT(rig.window().status_text(),
        QStringLiteral("Loaded first.json: 5 of 5 written, all confirmed."), WAIT_MS);

    // Every differing item written and saved, nothing else; the first servo untouched.
    QCOMPARE(writes_before, 0);
    // An exact list, so it also rules out a wrong order, a repeated write and a write of one of
    // the four items that already agreed.
    QCOMPARE(items_written(bus.heard(), SECOND),
        (QList<std::uint8_t>{RANGE, P1, D1, MOTOR_POLARITY, RIGHT_POINT_OFFSET}));
    QCOMPARE(items_written(bus.heard(), FIRST), QList<std::uint8_t>());
    const ServoModel copied = bus.servo(second);
    const ServoModel original = bus.servo(first);
    // Compares the saved values, so a setting that was written but not saved would be noticed. All
    // nine are checked, including the four that needed no write.
    for (std::uint8_t item : servo_param_prims)
        QCOMPARE(copied.saved_value(item), original.saved_value(item));
    QCOMPARE(original.save_count(), 0);
    // The copied motor polarity of 1 has to show in the window too, not just in the servo.
    QCOMPARE(rig.button("button_motor_dir")->text(), QStringLiteral("Motor Install Reverse"));
}

QTEST_MAIN(tst_settings_transfer)
#include "tst_settings_transfer.moc"
