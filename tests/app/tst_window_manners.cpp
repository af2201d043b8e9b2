// How the window behaves towards the person in front of it: the focus stays
// where they put it, Escape takes back a typed number, the servo list and
// the port list never hide what they hold, and the layout grows sensibly.

#include "app/servo_window.h"
#include "config/parameter_items.h"
#include "link/bus_frame.h"
#include "support/held_link.h"
#include "support/window_rig.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

using Fixture = WindowRig;
constexpr std::uint16_t APP_ID = Fixture::APP_ID;

QByteArray response(std::uint8_t item, int value)
{
    return Fixture::response(APP_ID, item, value & 0xFF, (value >> 8) & 0xFF);
}

// A second servo, in slot 5.
QByteArray other_servo_frame()
{
    QByteArray frame = BusFrame::make(BusFrame::PRIM_DATA, 772);
    BusFrame::address(frame, 5);
    return frame;
}

bool attached_and_read(Fixture &fx)
{
    if (!fx.connect_held())
        return false;
    fx.receive(Fixture::data_frame(APP_ID));
    const QList<int> values{RANGE_120, 120, 60, 30, 8, 0, 3, -200, 200};
    for (std::size_t i = 0; i < servo_param_prims.size(); ++i)
        fx.receive(response(servo_param_prims[i], values[int(i)]));
    fx.new_frames();
    return fx.all_values_read();
}

QString focused()
{
    const QWidget *widget = QApplication::focusWidget();
    return widget ? widget->objectName() : QString();
}

bool shown_and_active(QWidget &window)
{
    QApplication::setActiveWindow(&window);
    return QTest::qWaitForWindowActive(&window);
}

} // namespace

class tst_window_manners : public QObject
{
    Q_OBJECT

private slots:
    void focus_stays_where_it_was_put();
    void escape_brings_back_the_servos_value();
    void a_refusal_is_said_once();
    void servo_list_says_what_it_holds();
    void the_port_chosen_is_the_port_opened();
    void choosing_another_port_says_connect_is_needed();
    void columns_share_the_width_and_long_names_are_cut();
};

void tst_window_manners::focus_stays_where_it_was_put()
{
    Fixture fx;
    QVERIFY(attached_and_read(fx));
    QVERIFY(shown_and_active(fx.window()));

    // A button that disables itself as it acts hands the focus to its
    // group, where a second key acts on nothing.
    fx.button("button_left")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(fx.button("button_left"), Qt::Key_Space);
    QCOMPARE(focused(), QStringLiteral("position_buttons"));

    // The servo falls silent while P1 has the focus: nothing that a key
    // could set off gets it, and P1 has it again once its value is back.
    fx.field("edit_p1")->setFocus(Qt::TabFocusReason);
    fx.window().servo_timeout();
    QVERIFY(focused() != QLatin1String("button_connect"));
    fx.receive(Fixture::data_frame(APP_ID));
    fx.receive(response(RANGE, RANGE_120));
    fx.receive(response(P1, 120));
    QCOMPARE(focused(), QStringLiteral("edit_p1"));

    // A servo attached, a list redrawn: the focus stays.
    fx.widget("comList")->setFocus(Qt::TabFocusReason);
    fx.window().servo_timeout();
    fx.receive(other_servo_frame());
    QTest::qWait(300);
    QCOMPARE(focused(), QStringLiteral("comList"));
}

void tst_window_manners::escape_brings_back_the_servos_value()
{
    Fixture fx;
    QVERIFY(attached_and_read(fx));
    QLineEdit *p1 = fx.field("edit_p1");
    fx.enter("edit_p1", "-5");
    QVERIFY(p1->property("refused").toBool());
    QVERIFY(fx.window().status_text().startsWith("P1 takes a whole number"));

    QTest::keyClick(p1, Qt::Key_Escape);
    QCOMPARE(p1->text(), QStringLiteral("120"));
    QVERIFY(!p1->property("refused").toBool());
    QCOMPARE(
        fx.window().status_text(), QStringLiteral("Servo ID 258 in slot 3: all 9 values read."));

    // A refused number in a field that goes off gives way to the servo's value.
    fx.enter("edit_p1", "abc");
    fx.window().servo_timeout();
    QCOMPARE(fx.state("edit_p1"), QStringLiteral("off:120"));
    QVERIFY(!p1->property("refused").toBool());
}

void tst_window_manners::a_refusal_is_said_once()
{
    Fixture fx;
    QVERIFY(attached_and_read(fx));
    QVERIFY(shown_and_active(fx.window()));
    fx.enter("edit_p1", "300");
    QTest::mousePress(fx.button("button_center"), Qt::LeftButton);
    const QString moving = fx.window().status_text();
    QVERIFY(moving.startsWith("Moving"));
    // Passing through the red field says nothing again.
    fx.field("edit_p1")->setFocus(Qt::TabFocusReason);
    fx.field("edit_p2")->setFocus(Qt::TabFocusReason);
    QCOMPARE(fx.window().status_text(), moving);
    // An empty field says it is empty.
    fx.field("edit_d1")->clear();
    QTest::keyClick(fx.field("edit_d1"), Qt::Key_Return);
    QCOMPARE(fx.window().status_text(),
        QStringLiteral("D1 is empty: type a whole number from 0 to 255. Nothing was sent."));
}

void tst_window_manners::servo_list_says_what_it_holds()
{
    Fixture fx;
    auto *list = qobject_cast<QComboBox *>(fx.widget("servoList"));
    QVERIFY(attached_and_read(fx));
    fx.receive(other_servo_frame());
    QTRY_COMPARE(list->count(), 2);

    // The servo held falls silent: still shown, marked so.
    fx.window().servo_timeout();
    QTRY_COMPARE(list->currentText(), QStringLiteral("ID 258 · slot 3 (silent)"));
    // Another is picked: it is shown, the first one listed.
    emit list->activated(1);
    QTRY_COMPARE(list->currentText(), QStringLiteral("ID 772 · slot 5"));
    QCOMPARE(fx.window().attached_app_id(), std::uint16_t(772));
}

void tst_window_manners::the_port_chosen_is_the_port_opened()
{
    QStringList machine{"held-a", "held-b"};
    Fixture fx(PortLister([&machine] {
        QList<SerialPortEntry> ports;
        for (const QString &name : machine)
            ports << SerialPortEntry{name, QString(), QString()};
        return ports;
    }));
    auto *ports = qobject_cast<QComboBox *>(fx.widget("comList"));
    ports->setCurrentIndex(1);
    emit ports->activated(1);

    // Unplugged before "Connect": nothing else is opened instead.
    machine.removeLast();
    fx.press_connect();
    QCOMPARE(fx.worker(), nullptr);
    QCOMPARE(fx.window().status_text(),
        QStringLiteral(
            "held-b is not there: plug the adapter back in, or choose another port. Nothing was "
            "opened."));
    QCOMPARE(ports->currentText(), QStringLiteral("held-b (not found)"));

    // Back again: it is opened.
    machine << "held-b";
    fx.press_connect();
    QVERIFY(fx.worker());
    QCOMPARE(fx.worker()->port_name(), QStringLiteral("held-b"));
}

void tst_window_manners::choosing_another_port_says_connect_is_needed()
{
    Fixture fx(fixed_ports({Fixture::HELD_PORT, "held-other"}), HeldLink::maker());
    QVERIFY(attached_and_read(fx));
    auto *ports = qobject_cast<QComboBox *>(fx.widget("comList"));
    ports->setCurrentIndex(1);
    emit ports->activated(1);
    QCOMPARE(fx.window().status_text(),
        QStringLiteral("held-other is chosen: press Connect to use it. The values shown are from "
                       "held-line."));
}

void tst_window_manners::columns_share_the_width_and_long_names_are_cut()
{
    Fixture short_name(QStringList{"ttyUSB0"});
    Fixture long_name(QStringList{QStringLiteral("/dev/serial/by-id/") + QString(200, 'x')});
    const int natural = short_name.window().minimumSizeHint().width();
    QVERIFY2(long_name.window().minimumSizeHint().width() <= natural,
        qPrintable(QString::number(long_name.window().minimumSizeHint().width())));

    auto *grid = qobject_cast<QGridLayout *>(short_name.window().layout());
    for (int column = 0; column < 3; ++column)
        QCOMPARE(grid->columnStretch(column), 1);
    // Taller than it needs: the grid stays at the top, the status line under it.
    short_name.window().resize(short_name.window().width(), 900);
    QTRY_VERIFY(short_name.widget("status_line")->geometry().bottom() < 600);
    // Wider: all three columns grow.
    const int before = short_name.button("button_left")->width();
    short_name.window().resize(short_name.window().width() + 300, 900);
    QTRY_VERIFY(short_name.button("button_left")->width() > before + 50);
}

QTEST_MAIN(tst_window_manners)
#include "tst_window_manners.moc"
