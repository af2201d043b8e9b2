// The status line: it always says where things stand, in a servo owner's
// words, from the start through connecting, reading, writing and silence.

#include "app/servo_window.h"
#include "app/status_line.h"
#include "config/parameter_items.h"
#include "link/bus_frame.h"
#include "sim/virtual_bus.h"
#include "support/window_rig.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

namespace {

using Fixture = WindowRig;
// The tests below spell this ID out as 258 in the sentences they expect.
constexpr std::uint16_t APP_ID = Fixture::APP_ID;

// Low byte first, then the high byte. Masking after the shift keeps the sign in two's complement:
// -300 becomes 212 and 254.
QByteArray response(std::uint8_t item, int value)
{
    const int low = value & 0xFF;
    const int high = (value >> 8) & 0xFF;
    return Fixture::response(APP_ID, item, low, high);
}

// The cast gives access to alerting(), which a plain widget does not offer, and yields null if the
// widget is of another type.
StatusLine *status_line(Fixture &fx)
{
    return qobject_cast<StatusLine *>(fx.widget("status_line"));
}

/// Counts the times the widget it watches shows itself.
class ShowCounter : public QObject
{
public:
    int shown = 0;

protected:
    // Sees events once the object has been installed as an event filter on a widget. Returning
    // false passes each event on, so counting does not change how the widget behaves.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            ++shown;
        return false;
    }
};

/// A servo other than the attached one, on a slot of its own.
QByteArray other_servo_frame(std::uint16_t app_id)
{
    // Slot 5 keeps it apart from the attached servo, which the sentences place in slot 3.
    QByteArray frame = BusFrame::make(BusFrame::PRIM_DATA, app_id);
    BusFrame::address(frame, 5);
    return frame;
}

} // namespace

// The two slots ending in _data supply the rows for the tests of the same name, which run once per
// row. Most tests feed frames into a held line by hand, so they decide when each sentence changes;
// the countdown runs on a virtual bus, because it needs a port that really opens.
class tst_status_line : public QObject
{
    Q_OBJECT

private slots:
    void before_connect_data();
    void before_connect();
    void follows_the_servo_from_attach_to_silence();
    void says_what_a_write_left_in_the_servo_data();
    void says_what_a_write_left_in_the_servo();
    void counts_down_while_the_line_settles();
    void long_reasons_wrap_without_widening_the_window();
    void alerts_only_for_what_went_wrong();
    void an_alert_the_next_moment_contradicts_is_not_raised();
    void tells_assistive_technology_its_sentence();
    void refused_field_carries_the_reason();
};

void tst_status_line::before_connect_data()
{
    QTest::addColumn<QStringList>("ports");
    QTest::addColumn<QString>("status");

    QTest::newRow("ports listed") << QStringList{"ttyS0", "ttyUSB0"}
                                  << "Choose the adapter's port and press Connect.";
    // An empty list has its own sentence, since there is nothing to choose until an adapter is
    // plugged in.
    QTest::newRow("no port") << QStringList()
                             << "No serial port found: plug in the adapter, then press Connect.";
}

void tst_status_line::before_connect()
{
    QFETCH(QStringList, ports);
    QFETCH(QString, status);

    // The sentence is checked before any key or button is used, so it has to be in place from the
    // moment the window appears.
    Fixture fx(ports);
    QCOMPARE(fx.window().status_text(), status);
    QVERIFY(fx.widget("status_line")->isVisible());
}

void tst_status_line::follows_the_servo_from_attach_to_silence()
{
    Fixture fx;
    // Connected, but no servo has been heard, so the sentence points to power and wiring.
    QVERIFY(fx.connect_held());
    QCOMPARE(fx.window().status_text(),
        QStringLiteral("Polling the bus on held-line: no servo has answered yet. Check the "
                       "servo's power and wiring."));

    // A single data frame is enough to attach to the servo and start reading, beginning with the
    // range.
    fx.receive(Fixture::data_frame(APP_ID));
    QCOMPARE(fx.window().status_text(),
        QStringLiteral("Servo ID 258 in slot 3: reading value 1 of 9 (range)…"));

    const int values[] = {RANGE_90, 150, 60, 30, 8, 0, 3, -200, 200};
    // After the answer at a position the next item is being read, and the sentence counts from
    // one: position 0 answers the range, then "value 2 of 9" names P1. The last answer has no
    // successor, so the check is skipped there, which also keeps the index inside
    // servo_param_prims.
    for (int position = 0; position < READ_SEQUENCE_END; ++position) {
        fx.receive(response(servo_param_prims[position], values[position]));
        if (position + 1 < READ_SEQUENCE_END)
            QCOMPARE(fx.window().status_text(),
                QStringLiteral("Servo ID 258 in slot 3: reading value %1 of 9 (%2)…")
                    .arg(position + 2)
                    .arg(item_label(servo_param_prims[position + 1])));
    }
    QCOMPARE(
        fx.window().status_text(), QStringLiteral("Servo ID 258 in slot 3: all 9 values read."));

    // Silence after a complete read must replace the "all 9 values read" sentence, as the controls
    // no longer work.
    fx.window().servo_timeout();
    QCOMPARE(fx.window().status_text(),
        QStringLiteral("The servo with ID 258 in slot 3 stopped answering: its controls are off "
                       "until it answers again."));
}

// Each row pairs a request with the value the servo gives back. Where the two agree the outcome is
// "saved and read back"; where they differ it names both numbers.
void tst_status_line::says_what_a_write_left_in_the_servo_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("typed"); // empty: the control is a button
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("read_back");
    QTest::addColumn<QString>("writing");
    QTest::addColumn<QString>("outcome");

    QTest::newRow("P1 saved") << "edit_p1"
                              << "150" << int(P1) << 150 << "Writing P1 = 150 and saving it…"
                              << "P1 = 150 saved and read back.";
    QTest::newRow("P1 not taken") << "edit_p1"
                                  << "150" << int(P1) << 120 << "Writing P1 = 150 and saving it…"
                                  << "P1: 150 was written, but the servo holds 120.";
    // A negative value beyond one byte, so a slip in splitting or joining the two bytes would show
    // in the outcome.
    QTest::newRow("left end offset saved") << "edit_left"
                                           << "-300" << int(LEFT_POINT_OFFSET) << -300
                                           << "Writing left end offset = -300 and saving it…"
                                           << "Left end offset = -300 saved and read back.";
    QTest::newRow("range 180 saved") << "button_180" << QString() << int(RANGE) << int(RANGE_180)
                                     << "Writing range = 180 Deg and saving it…"
                                     << "Range = 180 Deg saved and read back.";
    // The servo stays at 120 Deg, and the sentence gives both ranges by their labels and not by
    // the stored numbers.
    QTest::newRow("range 90 not taken")
        << "button_90" << QString() << int(RANGE) << int(RANGE_120)
        << "Writing range = 90 Deg and saving it…"
        << "Range: 90 Deg was written, but the servo holds 120 Deg.";
}

void tst_status_line::says_what_a_write_left_in_the_servo()
{
    QFETCH(QString, control);
    QFETCH(QString, typed);
    QFETCH(int, item);
    QFETCH(int, read_back);
    QFETCH(QString, writing);
    QFETCH(QString, outcome);

    Fixture fx;
    QVERIFY(fx.connect_with_controls_enabled());
    // An empty "typed" marks a button row. The press alone, without a release, has to start the
    // write.
    if (typed.isEmpty())
        QTest::mousePress(fx.button(control), Qt::LeftButton);
    else
        fx.enter(control, typed);
    // Checked before any answer goes in: until the read-back arrives the sentence may speak of
    // writing, but not yet of success.
    QCOMPARE(fx.window().status_text(), writing);

    fx.receive(response(std::uint8_t(item), read_back));
    QCOMPARE(fx.window().status_text(), outcome);
    // The control shows what the servo holds.
    if (!typed.isEmpty())
        QCOMPARE(fx.field(control)->text(), QString::number(read_back));
    // The button of the range the servo holds is disabled. In the row where 90 Deg was refused
    // that is button_120, not the button that was pressed.
    if (item == RANGE)
        QCOMPARE(
            fx.button(read_back == RANGE_180 ? "button_180" : "button_120")->isEnabled(), false);
}

void tst_status_line::counts_down_while_the_line_settles()
{
    VirtualBus bus;
    QVERIFY(bus.start());
    Fixture fx({bus.port_path()});
    fx.press_connect();
    // Checked right after the press, while the port is still being opened.
    QCOMPARE(fx.window().status_text(), QStringLiteral("Opening %1…").arg(bus.port_path()));

    // Captures the seconds left. The port path is escaped because it goes into the pattern as
    // literal text, and the anchors make the whole sentence match, not a part of it.
    const QRegularExpression settling(
        QStringLiteral(R"(^%1 is open; letting the line settle \((\d) s left\)…$)")
            .arg(QRegularExpression::escape(bus.port_path())));
    QTRY_VERIFY_WITH_TIMEOUT(settling.match(fx.window().status_text()).hasMatch(), 5000);
    // The first number seen is the reference for the next wait. That wait also accepts the
    // sentence having gone, because settling may end between two looks at the line.
    const double first = settling.match(fx.window().status_text()).captured(1).toDouble();
    // The time left goes down while the line settles.
    QTRY_VERIFY_WITH_TIMEOUT(!settling.match(fx.window().status_text()).hasMatch()
            || settling.match(fx.window().status_text()).captured(1).toDouble() < first,
        5000);
    QTRY_VERIFY_WITH_TIMEOUT(
        fx.window().status_text().startsWith("Polling the bus on "), Fixture::LINE_WAIT_MS);
    QCOMPARE(fx.button("button_connect")->text(), QStringLiteral("connected"));
}

void tst_status_line::long_reasons_wrap_without_widening_the_window()
{
    // The 200 extra characters in the port name end up in the error sentence and make it far
    // longer than one line.
    Fixture fx(QStringList{Fixture::DEAD_PORT + QString(200, QLatin1Char('x'))});
    servoWindow &window = fx.window();
    // The width is noted once the window is on screen, so it is the real starting width and not
    // one from before the layout.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const int width = window.width();
    QVERIFY(fx.connect_to_dead_port());
    QTRY_COMPARE(window.session().link_state(), ServoSession::LinkState::OpenFailed);
    // Makes sure the test has something to prove: with a short sentence the window would keep its
    // width even without wrapping.
    QVERIFY(window.status_text().size() > 200);
    // Gives the layout a chance to react to the long text; otherwise the width would be compared
    // before it could change.
    QCoreApplication::processEvents();
    QCOMPARE(window.width(), width);
    const auto *status = qobject_cast<QLabel *>(fx.widget("status_line"));
    QVERIFY(status->wordWrap());
    QVERIFY(status->width() <= window.width());
}

void tst_status_line::alerts_only_for_what_went_wrong()
{
    {
        // Kept in a block of its own so that this window is gone before the next rig is built.
        Fixture fx(QStringList{Fixture::DEAD_PORT});
        QVERIFY(fx.connect_to_dead_port());
        QTRY_COMPARE(fx.window().session().link_state(), ServoSession::LinkState::OpenFailed);
        QVERIFY2(status_line(fx)->alerting(), qPrintable(fx.window().status_text()));
    }
    Fixture fx;
    QVERIFY(fx.connect_with_controls_enabled());
    QVERIFY(!status_line(fx)->alerting());
    // 300 is outside the 0 to 255 allowed for P1, so the entry is refused and the line alerts
    // without any answer from the servo.
    fx.enter("edit_p1", "300");
    QVERIFY2(status_line(fx)->alerting(), qPrintable(fx.window().status_text()));
    // A valid entry clears the alert at once, while the write is still waiting for its read-back.
    fx.enter("edit_p1", "150");
    QVERIFY(!status_line(fx)->alerting());
    // The servo answers, but with 120 instead of 150. A value that was not taken counts as
    // something gone wrong, just like a refusal or silence.
    fx.receive(response(P1, 120));
    QVERIFY2(status_line(fx)->alerting(), qPrintable(fx.window().status_text()));
    // The same write again, this time confirmed, to show that the alert does not stick once the
    // value has been taken.
    fx.enter("edit_p1", "150");
    fx.receive(response(P1, 150));
    QVERIFY2(!status_line(fx)->alerting(), qPrintable(fx.window().status_text()));
    fx.window().servo_timeout();
    QVERIFY2(status_line(fx)->alerting(), qPrintable(fx.window().status_text()));
}

// The attached servo falls silent and another takes its place at once: the
// sentence that its controls are off stood for a moment only, and raising it
// as an alert would interrupt a screen reader with what is no longer so.
void tst_status_line::an_alert_the_next_moment_contradicts_is_not_raised()
{
    Fixture fx;
    QVERIFY(fx.connect_with_controls_enabled());
    QWidget *alert = fx.widget("status_alert");
    QVERIFY(alert);
    ShowCounter raised;
    // Installed before the first timeout, so no showing of the alert can be missed.
    alert->installEventFilter(&raised);

    fx.window().servo_timeout();
    // alerting() turns true immediately, while the status_alert widget waits for the settling time
    // before it shows itself. The test depends on that gap.
    QVERIFY2(status_line(fx)->alerting(), qPrintable(fx.window().status_text()));
    // Arrives within the settling time and changes the sentence, which must call off the raise
    // that is pending.
    fx.receive(other_servo_frame(772));
    QVERIFY2(fx.window().status_text().contains(QLatin1String("now showing servo ID 772")),
        qPrintable(fx.window().status_text()));
    // Twice the settling time, so a raise that had not been called off would have happened by now
    // and been counted.
    QTest::qWait(2 * StatusLine::ALERT_SETTLE_MS);
    QCOMPARE(raised.shown, 0);

    // Nothing takes the place of this one: the alert stands, and is raised once.
    fx.window().servo_timeout();
    const QString silent = fx.window().status_text();
    QTRY_COMPARE(raised.shown, 1);
    // The raised alert has to carry the same sentence as the status line, since its accessible
    // name is what a screen reader announces.
    QCOMPARE(alert->accessibleName(), silent);
    // A second wait of the same length shows that an alert left standing is not raised over and
    // over.
    QTest::qWait(2 * StatusLine::ALERT_SETTLE_MS);
    QCOMPARE(raised.shown, 1);
}

void tst_status_line::tells_assistive_technology_its_sentence()
{
    Fixture fx;
    QVERIFY(fx.connect_held());
    // Fetched before the sentence changes. The checks after the data frame use the same interface,
    // so it has to follow the label and not keep the text from when it was created.
    QAccessibleInterface *line = QAccessible::queryAccessibleInterface(status_line(fx));
    QVERIFY(line);
    QCOMPARE(line->role(), QAccessible::StatusBar);
    QAccessibleTextInterface *text = line->textInterface();
    QVERIFY(text);
    fx.receive(Fixture::data_frame(APP_ID));
    const QString sentence = fx.window().status_text();
    QCOMPARE(line->text(QAccessible::Name), sentence);
    // Reads the sentence through the text interface as well, over its full length, because
    // assistive tools may use either the name or the text.
    QCOMPARE(text->text(0, text->characterCount()), sentence);
}

void tst_status_line::refused_field_carries_the_reason()
{
    Fixture fx;
    QVERIFY(fx.connect_with_controls_enabled());
    QLineEdit *field = fx.field("edit_p1");
    // The texts from before the refusal are kept, so the end of the test can demand exactly these
    // back.
    const QString name = field->accessibleName();
    const QString description = field->accessibleDescription();
    fx.enter("edit_p1", "300");
    QCOMPARE(field->accessibleName(), name + QStringLiteral(", refused"));
    // The description repeats the sentence from the status line, so the reason can be heard at the
    // field itself.
    QCOMPARE(field->accessibleDescription(), fx.window().status_text());
    // Editing the number takes the mark away.
    QTest::keyClick(field, Qt::Key_Backspace);
    QCOMPARE(field->accessibleName(), name);
    QCOMPARE(field->accessibleDescription(), description);
}

QTEST_MAIN(tst_status_line)
#include "tst_status_line.moc"
