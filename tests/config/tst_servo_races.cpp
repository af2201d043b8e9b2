// Races between the servo, the link and the user, played on a held line
// where the test decides the order: replies of an earlier link, counts begun
// on it, writes and reads of the same setting crossing, one servo taking
// another's place, and closing in the middle of a load. Each case is about
// the window never showing a value, a verdict or a servo that is not so.

#include "app/servo_window.h"
#include "config/parameter_items.h"
#include "config/settings_file.h"
#include "link/bus_frame.h"
#include "link/serial_thread.h"
#include "support/window_rig.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <thread>

namespace {

using Fixture = WindowRig;
constexpr std::uint16_t APP_ID = Fixture::APP_ID;

// What the servo fed in by hand holds, in read order.
const QList<int> held_values{RANGE_120, 120, 60, 30, 8, 0, 3, -200, 200};

QByteArray response(std::uint8_t item, int value, std::uint16_t app_id = APP_ID)
{
    return Fixture::response(app_id, item, value & 0xFF, (value >> 8) & 0xFF);
}

QByteArray from_slot(QByteArray frame, int slot)
{
    BusFrame::address(frame, slot);
    return frame;
}

// The window on a held line, attached to \a app_id with all nine values read.
bool attached_and_read(Fixture &fx, std::uint16_t app_id = APP_ID, int p1 = 120)
{
    fx.receive(Fixture::data_frame(app_id));
    for (std::size_t i = 0; i < servo_param_prims.size(); ++i)
        fx.receive(response(servo_param_prims[i], i == 1 ? p1 : held_values[int(i)], app_id));
    fx.new_frames();
    return fx.all_values_read() && fx.window().attached_app_id() == app_id;
}

// Hands \a frame to the window the way a worker's thread does: queued, to
// be taken in when the window's thread next looks at its events.
void queue_from_worker_thread(SerialThread *worker, const QByteArray &frame)
{
    std::thread([worker, frame] { emit worker->rx_packet(frame); }).join();
}

// "arm.json" in \a folder, holding the servo's values but \a changes, loaded
// and its writing confirmed.
bool load_started(Fixture &fx, const QTemporaryDir &folder, const QMap<std::uint8_t, int> &changes)
{
    ServoSettings file;
    for (std::size_t i = 0; i < servo_param_prims.size(); ++i)
        file.values.insert(servo_param_prims[i], held_values[int(i)]);
    for (auto change = changes.cbegin(); change != changes.cend(); ++change)
        file.values.insert(change.key(), change.value());
    QFile out(folder.filePath(QStringLiteral("arm.json")));
    if (!out.open(QIODevice::WriteOnly) || out.write(file.to_json()) < 0)
        return false;
    out.close();
    fx.window().load_settings_from(out.fileName());
    auto *comparison = fx.window().findChild<QDialog *>(QStringLiteral("settings_comparison"));
    if (!comparison)
        return false;
    comparison->accept();
    return true;
}

QString read_of(std::uint8_t item)
{
    return QString::fromLatin1(BusFrame::to_hex(read_request(APP_ID, item)));
}

} // namespace

class tst_servo_races : public QObject
{
    Q_OBJECT

private slots:
    void reply_of_the_old_link_after_connect();
    void connect_to_another_servo_of_the_same_id_reads_it_afresh();
    void controls_send_nothing_before_the_servo_answers_on_a_new_link();
    void two_quick_edits_of_one_field_data();
    void two_quick_edits_of_one_field();
    void edit_while_the_read_sequence_waits_for_the_same_item();
    void edit_during_a_load_of_the_same_setting();
    void attached_servo_silent_while_another_answers();
    void save_dialog_outlived_by_its_servo();
    void closing_during_a_load_asks_first_and_reports();
    void the_close_question_follows_the_load();
};

// The old link's last replies were still on their way when "Connect" was
// pressed; the servo then falls silent on the new line, its count begun on
// the old one. It must be let go: it never answered on this link.
void tst_servo_races::reply_of_the_old_link_after_connect()
{
    Fixture fx;
    QVERIFY(fx.connect_held());
    QVERIFY(attached_and_read(fx));
    SerialThread *old_link = fx.worker();
    for (int i = 0; i < 3; ++i)
        queue_from_worker_thread(old_link, Fixture::data_frame(APP_ID));

    QVERIFY(fx.connect_held());
    QCOMPARE(fx.window().attached_app_id(), APP_ID);
    QVERIFY(!fx.window().session().all_values_read());

    emit fx.worker()->slot_timeout(Fixture::REPLY_SLOT, false);
    QCOMPARE(fx.window().attached_app_id(), std::uint16_t(0));
    QCOMPARE(fx.enabled_servo_controls(), 0);

    // Another servo on the new line is attached and read.
    const QByteArray other = from_slot(Fixture::data_frame(259), 4);
    fx.receive(other);
    QCOMPARE(fx.window().attached_app_id(), std::uint16_t(259));
}

// Two servos of one ID on two lines: the first read on the old line, then
// "Connect" to the second. Nothing of the first may pass for the second's.
void tst_servo_races::connect_to_another_servo_of_the_same_id_reads_it_afresh()
{
    Fixture fx;
    QVERIFY(fx.connect_held());
    QVERIFY(attached_and_read(fx, APP_ID, 11));
    QVERIFY(fx.button("button_save_settings")->isEnabled());

    QVERIFY(fx.connect_held());
    // Until it answers here, what the window holds of it is not current.
    QVERIFY(!fx.window().session().all_values_read());
    QVERIFY(!fx.button("button_save_settings")->isEnabled());
    QVERIFY(!fx.button("button_load_settings")->isEnabled());
    QCOMPARE(fx.state("edit_p1"), QStringLiteral("off:11"));
    fx.new_frames();

    fx.receive(Fixture::data_frame(APP_ID));
    QCOMPARE(fx.window().session().read_position(), 0);
    QCOMPARE(fx.new_frames(), QStringList{read_of(RANGE)});
    fx.receive(response(RANGE, RANGE_120));
    fx.receive(response(P1, 99));
    QCOMPARE(fx.state("edit_p1"), QStringLiteral("on:99"));
    QVERIFY(!fx.window().session().all_values_read());
}

// During the settling wait after "Connect", and until the servo answers on
// the new line, a Return writes nothing to whatever servo of that ID may be
// there.
void tst_servo_races::controls_send_nothing_before_the_servo_answers_on_a_new_link()
{
    Fixture fx;
    QVERIFY(fx.connect_held());
    QVERIFY(attached_and_read(fx));
    QVERIFY(fx.connect_held());
    fx.new_frames();

    fx.field("edit_p1")->setEnabled(true);
    fx.enter("edit_p1", "77");
    QTest::mousePress(fx.button("button_center"), Qt::LeftButton);
    QCOMPARE(fx.new_frames(), QStringList());
    QVERIFY2(fx.window().status_text().contains("has not answered"),
        qPrintable(fx.window().status_text()));
}

void tst_servo_races::two_quick_edits_of_one_field_data()
{
    QTest::addColumn<int>("first_read_back");
    QTest::addColumn<QString>("after_first");

    // The servo answers the first read-back before it hears the second write...
    QTest::newRow("each read-back before the next write")
        << 77 << QStringLiteral("P1 = 77 saved and read back.");
    // ...or after: the first read-back already holds the second value.
    QTest::newRow("both writes before the first read-back")
        << 78 << QStringLiteral("Writing P1 = 78 and saving it…");
}

void tst_servo_races::two_quick_edits_of_one_field()
{
    QFETCH(int, first_read_back);
    QFETCH(QString, after_first);

    Fixture fx;
    QVERIFY(fx.connect_held());
    QVERIFY(attached_and_read(fx));
    fx.enter("edit_p1", "77");
    fx.enter("edit_p1", "78");

    fx.receive(response(P1, first_read_back));
    QCOMPARE(fx.window().status_text(), after_first);
    fx.receive(response(P1, 78));
    QCOMPARE(fx.window().status_text(), QStringLiteral("P1 = 78 saved and read back."));
    QCOMPARE(fx.field("edit_p1")->text(), QStringLiteral("78"));
}

// The read sequence's read of P1 went out before the user's write; the
// servo answers it first, with the old value. That answer is the
// sequence's, not the write's read-back.
void tst_servo_races::edit_while_the_read_sequence_waits_for_the_same_item()
{
    Fixture fx;
    QVERIFY(fx.connect_held());
    fx.receive(Fixture::data_frame(APP_ID));
    fx.receive(response(RANGE, RANGE_120));
    QCOMPARE(fx.window().session().read_position(), 1);
    fx.enter("edit_p1", "150");
    fx.new_frames();

    fx.receive(response(P1, 120));
    QCOMPARE(fx.window().session().read_position(), 2);
    QCOMPARE(fx.new_frames(), QStringList{read_of(P2)});
    QVERIFY2(
        !fx.window().status_text().contains("was written"), qPrintable(fx.window().status_text()));

    fx.receive(response(P1, 150));
    QCOMPARE(fx.window().status_text(), QStringLiteral("P1 = 150 saved and read back."));
    QCOMPARE(fx.window().session().read_position(), 2);
}

// A Return in P1 while a load writes P1: each write has its own read-back,
// and the load's verdict is about its own.
void tst_servo_races::edit_during_a_load_of_the_same_setting()
{
    QTemporaryDir folder;
    Fixture fx;
    QVERIFY(fx.connect_held());
    QVERIFY(attached_and_read(fx));
    QVERIFY(load_started(fx, folder, {{P1, 40}, {P2, 41}}));
    fx.enter("edit_p1", "77");

    // The load's read-back first, then the edit's.
    fx.receive(response(P1, 40));
    fx.receive(response(P1, 77));
    QCOMPARE(fx.window().status_text(), QStringLiteral("P1 = 77 saved and read back."));
    fx.receive(response(P2, 41));
    QCOMPARE(fx.window().status_text(),
        QStringLiteral("Loaded arm.json: 2 of 2 written, all confirmed."));
}

// Three servos on a line; the attached one falls silent while the others
// answer. Its values go before the next servo's are shown, and the status
// line says that the window now shows another servo.
void tst_servo_races::attached_servo_silent_while_another_answers()
{
    Fixture fx;
    QVERIFY(fx.connect_held());
    QVERIFY(attached_and_read(fx, 257, 33));
    fx.receive(from_slot(Fixture::data_frame(258), 2));
    fx.receive(from_slot(Fixture::data_frame(259), 4));

    emit fx.worker()->slot_timeout(Fixture::REPLY_SLOT, true);
    QCOMPARE(fx.window().status_text(),
        QStringLiteral("The servo with ID 257 in slot 3 stopped answering: its controls are off "
                       "until it answers again."));

    fx.receive(from_slot(Fixture::data_frame(258), 2));
    QCOMPARE(fx.window().attached_app_id(), std::uint16_t(258));
    QCOMPARE(fx.state("edit_p1"), QStringLiteral("off:"));
    QCOMPARE(fx.window().status_text(),
        QStringLiteral("Servo ID 257 stopped answering; now showing servo ID 258 in slot 2: "
                       "reading value 1 of 9 (range)…"));
    // An edit now goes nowhere: the new servo's P1 is not read yet.
    fx.new_frames();
    fx.enter("edit_p1", "50");
    QCOMPARE(fx.new_frames(), QStringList());
}

// The file dialog of "Save settings…" is open for servo 257; meanwhile 257
// falls silent and 258 is attached and read. Nothing of 258 may land in
// servo-257-settings.json.
void tst_servo_races::save_dialog_outlived_by_its_servo()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("servo-257-settings.json");
    Fixture fx;
    QVERIFY(fx.connect_held());
    QVERIFY(attached_and_read(fx, 257));

    // The dialog runs its own event loop: the servos go on meanwhile, then
    // the user names the file.
    bool answered = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog || answered)
            return;
        answered = true;
        emit fx.worker()->slot_timeout(Fixture::REPLY_SLOT, true);
        attached_and_read(fx, 258);
        dialog->selectFile(path);
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    });
    watch.start(10);
    fx.button("button_save_settings")->click();
    QVERIFY(answered);
    QCOMPARE(fx.window().attached_app_id(), std::uint16_t(258));
    QVERIFY(!QFile::exists(path));
    QVERIFY2(fx.window().status_text().startsWith("Not saved: servo ID 257"),
        qPrintable(fx.window().status_text()));
}

// Closing the window in the middle of a load asks first; closed anyway,
// what became of each setting goes to standard output. (A held line sends
// nothing: the write in flight never left.)
void tst_servo_races::closing_during_a_load_asks_first_and_reports()
{
    QTemporaryDir folder;
    Fixture fx;
    QVERIFY(fx.connect_held());
    QVERIFY(attached_and_read(fx));
    QVERIFY(load_started(fx, folder, {{P1, 40}, {P2, 41}, {D1, 42}}));
    fx.receive(response(P1, 40));

    fx.close_window();
    auto *question = fx.window().findChild<QMessageBox *>(QStringLiteral("close_during_load"));
    QVERIFY(question);
    QCOMPARE(question->text(), QStringLiteral("Loading arm.json: 1 of 3 written. Stop and close?"));
    QVERIFY(fx.window().isVisible());
    QCOMPARE(fx.console().count(QStringLiteral("Thank you")), 0);

    QPushButton *stop = nullptr;
    for (QAbstractButton *button : question->buttons())
        if (button->text() == QLatin1String("Stop and close"))
            stop = qobject_cast<QPushButton *>(button);
    QVERIFY(stop);
    stop->click();
    QTRY_VERIFY(!fx.window().isVisible());
    QCOMPARE(fx.console().count(QStringLiteral("Thank you")), 1);
    QCOMPARE(fx.console().count(QStringLiteral(
                 "Loading arm.json stopped. Written and confirmed: P1. Not written: P2 and D1.")),
        1);
}

// The question waits for an answer while the load goes on: it counts what
// has been written, and once the load has ended it says so and offers to
// close, not to stop anything.
void tst_servo_races::the_close_question_follows_the_load()
{
    QTemporaryDir folder;
    Fixture fx;
    QVERIFY(fx.connect_held());
    QVERIFY(attached_and_read(fx));
    QVERIFY(load_started(fx, folder, {{P1, 40}, {P2, 41}, {D1, 42}}));

    fx.close_window();
    auto *question = fx.window().findChild<QMessageBox *>(QStringLiteral("close_during_load"));
    QVERIFY(question);
    QCOMPARE(question->text(), QStringLiteral("Loading arm.json: 0 of 3 written. Stop and close?"));
    fx.receive(response(P1, 40));
    QCOMPARE(question->text(), QStringLiteral("Loading arm.json: 1 of 3 written. Stop and close?"));
    fx.receive(response(P2, 41));
    QCOMPARE(question->text(), QStringLiteral("Loading arm.json: 2 of 3 written. Stop and close?"));

    // Closing again asks the same question, not a second one.
    fx.close_window();
    QCOMPARE(fx.window().findChildren<QMessageBox *>().size(), 1);

    fx.receive(response(D1, 42));
    QCOMPARE(question->text(),
        QStringLiteral("Loaded arm.json: 3 of 3 written, all confirmed. Close the window?"));
    QStringList captions;
    QPushButton *close = nullptr;
    for (QAbstractButton *button : question->buttons()) {
        captions << button->text();
        if (button->text() == QLatin1String("Close"))
            close = qobject_cast<QPushButton *>(button);
    }
    captions.sort();
    QCOMPARE(captions, QStringList({"Close", "Keep the window open"}));
    QVERIFY(fx.window().isVisible());
    close->click();
    QTRY_VERIFY(!fx.window().isVisible());
    QCOMPARE(fx.console().count(QStringLiteral("Thank you")), 1);
    QCOMPARE(fx.console().count_starting(QStringLiteral("Loading arm.json stopped")), 0);
}

QTEST_MAIN(tst_servo_races)
#include "tst_servo_races.moc"
