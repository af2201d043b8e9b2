// The window's shell: its grid, starting states, "Connect" and closing.

#include "app/servo_window.h"
#include "config/parameter_items.h"
#include "link/serial_thread.h"
#include "sim/virtual_bus.h"
#include "support/port_link.h"
#include "support/window_rig.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The longest a QTRY wait here may last. Such a wait ends as soon as its condition holds, so only
// a failing test spends the whole time.
constexpr int LINE_TIMEOUT_MS = WindowRig::LINE_WAIT_MS;
// Two names, so that a test can choose the second and tell it from the default first one. Opening
// either fails, which lets a test go through "Connect" with no adapter attached.
const QStringList DEAD_PORTS{"/dev/no-such-port-a", "/dev/no-such-port-b"};

/// Counts the paint events of the widget it watches.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // False passes the event on, so the watched widget still paints itself; true would swallow
        // it.
        return false;
    }
};

} // namespace

// Most tests reach their window through the rig, made by open_window() or, for a port list that
// changes, by the test itself. Two tests build a servoWindow directly, because they look at it
// before its ports are listed.
class tst_servo_window : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and after each data row, also when a check has
    // failed and ended the test early.
    void cleanup();

    void grid_and_starting_states_data();
    void grid_and_starting_states();
    void window_basics();
    void icon_from_working_directory();

    void connect_starts_a_worker_on_the_chosen_port();
    void port_list_follows_the_machine();
    void ports_are_listed_once_the_window_is_drawn();
    void connect_before_the_ports_are_listed_opens_the_first();
    void connect_again_replaces_the_worker_on_the_same_line();
    void close_stops_the_worker();
    void close_without_connecting();
    void lost_port_disables_the_servo_and_reconnect_works();

private:
    /// A fresh window on \a ports, replacing the previous one.
    servoWindow &open_window(const QStringList &ports = DEAD_PORTS)
    {
        // The old rig goes first. The assignment alone would build the new window while the
        // previous one still existed, and destroy the old one only afterwards.
        rig.reset();
        rig = std::make_unique<WindowRig>(ports);
        return rig->window();
    }
    QWidget *control(const QString &name) const { return rig->widget(name); }
    void press_connect() { rig->press_connect(); }
    QStringList console() { return rig->console().lines(); }

    // Owns the window. It is null between tests and in those that build a servoWindow directly, so
    // control(), press_connect() and console() may be called only once a rig has been made.
    std::unique_ptr<WindowRig> rig;
};

void tst_servo_window::cleanup()
{
    // The test's own locals, such as its VirtualBus, are already destroyed here: the window
    // outlives them.
    rig.reset();
}

// One row for each widget: its cell, its caption and whether it is enabled before any servo is
// attached. The caption is compared for push buttons only; line edits must start empty, and the
// port list's text is left to window_basics().
void tst_servo_window::grid_and_starting_states_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("Connect") << "button_connect" << 0 << 0 << "Connect" << true;
    QTest::newRow("port list") << "comList" << 0 << 2 << QString() << true;
    QTest::newRow("Left") << "button_left" << 1 << 0 << "Left" << false;
    QTest::newRow("Center") << "button_center" << 1 << 1 << "Center" << false;
    QTest::newRow("Right") << "button_right" << 1 << 2 << "Right" << false;
    QTest::newRow("left offset") << "edit_left" << 2 << 0 << QString() << false;
    QTest::newRow("center field") << "edit_center" << 2 << 1 << QString() << false;
    QTest::newRow("right offset") << "edit_right" << 2 << 2 << QString() << false;
    QTest::newRow("120 Deg stands left") << "button_120" << 3 << 0 << "120 Deg" << false;
    QTest::newRow("90 Deg in the middle") << "button_90" << 3 << 1 << "90 Deg" << false;
    QTest::newRow("180 Deg") << "button_180" << 3 << 2 << "180 Deg" << false;
    QTest::newRow("motor direction")
        << "button_motor_dir" << 4 << 1 << "Motor Install Normal" << false;
    QTest::newRow("P1") << "edit_p1" << 5 << 0 << QString() << true;
    QTest::newRow("P2") << "edit_p2" << 5 << 2 << QString() << true;
    QTest::newRow("D1") << "edit_d1" << 6 << 0 << QString() << true;
    QTest::newRow("TD") << "edit_td" << 6 << 2 << QString() << true;
    QTest::newRow("gap") << "edit_gap" << 7 << 1 << QString() << true;
}

void tst_servo_window::grid_and_starting_states()
{
    QFETCH(QString, name);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, caption);
    QFETCH(bool, enabled);

    servoWindow &window = open_window();
    QWidget *widget = control(name);
    QVERIFY2(widget, qPrintable(name));

    auto *grid = qobject_cast<QGridLayout *>(window.layout());
    QVERIFY(grid);
    // indexOf() gives -1 for a widget that is not in the grid, and getItemPosition() then leaves
    // these values as they are. A row of -1 matches no data row, so a misplaced widget fails the
    // comparison below.
    int at_row = -1, at_column = -1, row_span = 0, column_span = 0;
    grid->getItemPosition(grid->indexOf(widget), &at_row, &at_column, &row_span, &column_span);
    QCOMPARE(at_row, row);
    QCOMPARE(at_column, column);
    QCOMPARE(row_span, 1);
    QCOMPARE(column_span, 1);
    QCOMPARE(widget->isEnabled(), enabled);

    if (auto *button = qobject_cast<QPushButton *>(widget))
        QCOMPARE(button->text(), caption);
    if (auto *field = qobject_cast<QLineEdit *>(widget))
        QCOMPARE(field->text(), QString());
}

void tst_servo_window::window_basics()
{
    servoWindow &window = open_window();
    QCOMPARE(window.windowTitle(), QStringLiteral("Servo Configuration"));
    QVERIFY(window.isVisible());

    auto *grid = qobject_cast<QGridLayout *>(window.layout());
    QCOMPARE(grid->count(), 22);
    // The servos heard on the bus, between "Connect" and the port list; the
    // settings files on either side of the gap; the bus window's button on a
    // row of its own under them.
    QCOMPARE(grid->itemAtPosition(0, 1)->widget(), rig->widget("servoList"));
    QCOMPARE(grid->itemAtPosition(7, 0)->widget(), rig->widget("button_save_settings"));
    QCOMPARE(grid->itemAtPosition(7, 2)->widget(), rig->widget("button_load_settings"));
    QCOMPARE(grid->itemAtPosition(8, 0)->widget(), rig->widget("button_all_servos"));
    QVERIFY(rig->widget("button_all_servos")->isEnabled());
    QVERIFY(!rig->widget("button_save_settings")->isEnabled());
    QVERIFY(!rig->widget("button_load_settings")->isEnabled());
    // The status line runs under the grid, across its three columns.
    int row = -1, column = -1, row_span = 0, column_span = 0;
    grid->getItemPosition(
        grid->indexOf(rig->widget("status_line")), &row, &column, &row_span, &column_span);
    QCOMPARE(QList<int>({row, column, row_span, column_span}), QList<int>({9, 0, 1, 3}));
    for (const auto &cell : QList<QPair<int, int>>{{4, 0}, {4, 2}, {5, 1}, {6, 1}})
        QVERIFY2(!grid->itemAtPosition(cell.first, cell.second),
            qPrintable(
                QStringLiteral("cell %1,%2 should be empty").arg(cell.first).arg(cell.second)));

    auto *ports = window.findChild<QComboBox *>("comList");
    QStringList listed;
    for (int i = 0; i < ports->count(); ++i)
        listed << ports->itemText(i);
    QCOMPARE(listed, DEAD_PORTS);
    QCOMPARE(ports->currentIndex(), 0);

    auto *direction = window.findChild<QPushButton *>("button_motor_dir");
    QVERIFY(direction->isCheckable());
    QVERIFY(!direction->isChecked());
    QCOMPARE(window.worker(), nullptr);
    QCOMPARE(window.attached_app_id(), std::uint16_t(0));
}

void tst_servo_window::icon_from_working_directory()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The working directory belongs to the whole process, so it is remembered here and set back
    // below.
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(folder.path()));

    // Kept in a variable and checked only after the directory is restored. The folder is still
    // empty, so this window must have no icon.
    const bool icon_without_file = open_window().windowIcon().isNull();

    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::darkBlue);
    QVERIFY(image.save(folder.filePath("vy.png")));
    // A second window is opened, now that the file exists in the working directory.
    const bool icon_with_file = !open_window().windowIcon().isNull();

    // Before the two checks, because a failing QVERIFY returns at once and would leave the later
    // tests in the temporary folder.
    QVERIFY(QDir::setCurrent(previous));
    QVERIFY(icon_without_file);
    QVERIFY(icon_with_file);
}

void tst_servo_window::connect_starts_a_worker_on_the_chosen_port()
{
    servoWindow &window = open_window();
    window.findChild<QComboBox *>("comList")->setCurrentIndex(1);
    press_connect();

    QVERIFY(window.worker());
    QCOMPARE(window.worker()->port_name(), QStringLiteral("/dev/no-such-port-b"));
    QTRY_COMPARE_WITH_TIMEOUT(
        window.session().link_state(), ServoSession::LinkState::OpenFailed, LINE_TIMEOUT_MS);
    QVERIFY(window.worker()->isFinished());
    QCOMPARE(console().mid(0, 3),
        QStringList(
            {"get servoes", "Opening /dev/no-such-port-b at 460800 baud", "Can't open port"}));
    QVERIFY(console().value(3).startsWith("No such port"));
    // No worker holds a port: the caption says so, the status line says why,
    // and the servo controls keep their states.
    QCOMPARE(rig->button("button_connect")->text(), QStringLiteral("Connect"));
    QCOMPARE(window.status_text(), "Can't open /dev/no-such-port-b: " + console().value(3));
    QVERIFY(control("edit_p1")->isEnabled());
}

void tst_servo_window::port_list_follows_the_machine()
{
    // Shared between the test and the lister: a change made here shows at the window's next
    // reading. The lister holds a share of its own because the rig, destroyed in cleanup(),
    // outlives this function.
    auto machine = std::make_shared<QList<SerialPortEntry>>(
        QList<SerialPortEntry>{{"ttyS90", "", ""}, {"ttyS91", "", ""}});
    rig = std::make_unique<WindowRig>(PortLister([machine] { return *machine; }));
    auto *ports = rig->window().findChild<QComboBox *>("comList");
    const auto listed = [ports] {
        QStringList names;
        for (int i = 0; i < ports->count(); ++i)
            names << ports->itemText(i);
        return names;
    };
    QCOMPARE(listed(), QStringList({"ttyS90", "ttyS91"}));
    ports->setCurrentIndex(1);

    // An adapter is plugged in: opening the list shows it, in the machine's
    // order, with what it is; the chosen entry stays chosen.
    machine->insert(1, {"ttyUSB90", "CP2102 USB to UART", "Silicon Labs"});
    // Opening the popup is what makes the window read the ports again; it is closed at once
    // because only the entries matter.
    ports->showPopup();
    ports->hidePopup();
    QCOMPARE(listed(), QStringList({"ttyS90", "ttyUSB90", "ttyS91"}));
    // The choice is kept by name, not by position: ttyS91 has moved from index 1 to index 2.
    QCOMPARE(ports->currentText(), QStringLiteral("ttyS91"));
    // The tooltip is the name, a dash, the description and the maker in brackets. With neither
    // known it is the name alone, and with only the maker known, as for ttyACM90 below, the maker
    // follows the dash.
    QCOMPARE(ports->itemData(1, Qt::ToolTipRole).toString(),
        QStringLiteral("ttyUSB90 — CP2102 USB to UART (Silicon Labs)"));
    QCOMPARE(ports->itemData(0, Qt::ToolTipRole).toString(), QStringLiteral("ttyS90"));

    // The chosen port goes away; "Connect" reads the list again and keeps
    // it chosen, shown as not found: nothing else is opened in its place.
    // (Names no machine here has: nothing real is opened.)
    machine->removeLast();
    // The machine now has ttyS90, ttyUSB90 and ttyACM90; the chosen ttyS91 is gone and should be
    // listed after them.
    machine->append({"ttyACM90", "", "Arduino"});
    press_connect();
    QCOMPARE(listed(), QStringList({"ttyS90", "ttyUSB90", "ttyACM90", "ttyS91 (not found)"}));
    QCOMPARE(ports->currentText(), QStringLiteral("ttyS91 (not found)"));
    QCOMPARE(rig->window().worker(), nullptr);
    QCOMPARE(ports->itemData(2, Qt::ToolTipRole).toString(), QStringLiteral("ttyACM90 — Arduino"));

    // Another entry chosen: the one not found is gone at the next reading.
    ports->setCurrentIndex(2);
    press_connect();
    QCOMPARE(listed(), QStringList({"ttyS90", "ttyUSB90", "ttyACM90"}));
    QCOMPARE(rig->window().worker()->port_name(), QStringLiteral("ttyACM90"));
}

// Listing the machine's ports takes a good part of a window's start: the
// window is on the screen first.
void tst_servo_window::ports_are_listed_once_the_window_is_drawn()
{
    // Declared before the window, as are the two counters, so that they are destroyed after it:
    // the window's event filter and lister refer to them.
    PaintCounter painted;
    int listings = 0;
    int paints_before_listing = -1;
    servoWindow window(PortLister([&] {
        // Only the first listing notes how many paints came before it; a later one would overwrite
        // the number with a larger one.
        if (listings++ == 0)
            paints_before_listing = painted.paints;
        return QList<SerialPortEntry>{{DEAD_PORTS.at(0), QString(), QString()}};
    }));
    window.installEventFilter(&painted);
    // No events have been handled since the window was built, so neither painting nor listing can
    // have been started by the event loop.
    QCOMPARE(listings, 0);
    QVERIFY(window.isVisible());
    // Meanwhile the status line does not claim that there is no port.
    QCOMPARE(window.status_text(), QStringLiteral("Choose the adapter's port and press Connect."));

    QTRY_COMPARE(listings, 1);
    // At least one paint must come first: 0 would mean that the ports were listed before the
    // window was drawn.
    QVERIFY2(paints_before_listing > 0, qPrintable(QString::number(paints_before_listing)));
    auto *ports = window.findChild<QComboBox *>("comList");
    QCOMPARE(ports->currentText(), DEAD_PORTS.at(0));
    QCOMPARE(window.status_text(), QStringLiteral("Choose the adapter's port and press Connect."));
    // Once only: drawing the window again reads nothing.
    window.update();
    // Runs the event loop, so that the repaint asked for by update() is delivered and could set
    // off a second listing.
    QTest::qWait(50);
    QCOMPARE(listings, 1);
}

// The port chosen is the port opened, also when "Connect" comes first.
void tst_servo_window::connect_before_the_ports_are_listed_opens_the_first()
{
    ConsoleCapture caught;
    servoWindow window(fixed_ports(DEAD_PORTS));
    window.findChild<QPushButton *>("button_connect")->click();
    QVERIFY(window.worker());
    QCOMPARE(window.worker()->port_name(), DEAD_PORTS.at(0));
    QCOMPARE(window.findChild<QComboBox *>("comList")->currentText(), DEAD_PORTS.at(0));
    QTRY_COMPARE_WITH_TIMEOUT(
        window.session().link_state(), ServoSession::LinkState::OpenFailed, LINE_TIMEOUT_MS);
}

void tst_servo_window::connect_again_replaces_the_worker_on_the_same_line()
{
    VirtualBus bus;
    QVERIFY(bus.start());
    servoWindow &window = open_window({bus.port_path()});

    press_connect();
    // A QPointer turns null when its object is deleted, which is how the test sees that the first
    // worker is gone.
    QPointer<SerialThread> first = window.worker();
    // Traffic on the bus proves that the first worker really holds the port when "Connect" is
    // pressed again.
    QTRY_VERIFY_WITH_TIMEOUT(bus.heard().size() >= 2, LINE_TIMEOUT_MS);

    // The old worker must have closed the port, or the new open would fail on its lock.
    press_connect();
    QVERIFY(first.isNull());
    QVERIFY(window.worker());
    // Counted after the first worker was deleted, so that its earlier traffic is not taken for the
    // second one's.
    const auto heard = bus.heard().size();
    QTRY_VERIFY_WITH_TIMEOUT(bus.heard().size() >= heard + 2, LINE_TIMEOUT_MS);
    QCOMPARE(console().count("get servoes"), 2);
    QVERIFY(!console().contains("Can't open port"));
}

void tst_servo_window::close_stops_the_worker()
{
    VirtualBus bus;
    QVERIFY(bus.start());
    servoWindow &window = open_window({bus.port_path()});

    // Closed while the worker still lets the line settle.
    press_connect();
    QPointer<SerialThread> worker = window.worker();
    QVERIFY(window.close());
    // No wait here: close() itself must not return before the thread has ended. The worker object
    // still exists, only its thread is over.
    QVERIFY(worker->isFinished());
    QVERIFY(console().contains("Thank you"));
    QVERIFY(!console().contains("Can't open port"));
    // Nothing was sent, so the worker was stopped before its first request.
    QCOMPARE(bus.heard().size(), 0);
}

void tst_servo_window::close_without_connecting()
{
    QVERIFY(open_window().close());
    // The farewell is the only line: without "Connect" no search for servos was announced.
    QCOMPARE(console(), QStringList{"Thank you"});
}

void tst_servo_window::lost_port_disables_the_servo_and_reconnect_works()
{
    // The port list names a link that follows the adapter, as /dev/ttyUSB0
    // comes back under the same name when it is plugged in again.
    PortLink link;
    const QString port = link.path();
    VirtualBus bus;
    bus.add_servo(3, 0x0102);
    QVERIFY(bus.start());
    QVERIFY(link.follow(bus.port_path()));
    servoWindow &window = open_window({port});

    QVERIFY(rig->connect_and_read_all());
    QVERIFY(control("button_left")->isEnabled());
    // Its accessible name says what its caption says.
    QCOMPARE(rig->button("button_connect")->text(), QStringLiteral("connected"));
    QCOMPARE(rig->button("button_connect")->accessibleName(),
        QStringLiteral("connected to %1; press to connect again to the chosen port").arg(port));

    bus.unplug();
    QTRY_COMPARE_WITH_TIMEOUT(window.attached_app_id(), std::uint16_t(0), LINE_TIMEOUT_MS);
    for (const QString &name : WindowRig::servo_control_names())
        QVERIFY2(!control(name)->isEnabled(), qPrintable(name));
    QTRY_VERIFY_WITH_TIMEOUT(window.worker()->isFinished(), LINE_TIMEOUT_MS);
    // The console's line is the window's, once it has heard of the loss.
    QTRY_COMPARE(window.session().link_state(), ServoSession::LinkState::Lost);
    QVERIFY(console().last().startsWith(QStringLiteral("Lost port %1: ").arg(port)));
    QCOMPARE(rig->button("button_connect")->text(), QStringLiteral("Connect"));
    QCOMPARE(rig->button("button_connect")->accessibleName(),
        QStringLiteral("Connect to the chosen port"));
    QVERIFY2(window.status_text().startsWith(QStringLiteral("Lost the port %1: The adapter was "
                                                            "unplugged")
                                                 .arg(port)),
        qPrintable(window.status_text()));
    QVERIFY(window.status_text().contains("press Connect"));

    QVERIFY(bus.start());
    QVERIFY(link.follow(bus.port_path()));
    press_connect();
    QTRY_COMPARE_WITH_TIMEOUT(window.attached_app_id(), std::uint16_t(0x0102), LINE_TIMEOUT_MS);
    QTRY_VERIFY_WITH_TIMEOUT(control("button_left")->isEnabled(), LINE_TIMEOUT_MS);
}

// Provides the QApplication that widgets need; a main without a GUI would not do here.
QTEST_MAIN(tst_servo_window)
#include "tst_servo_window.moc"
