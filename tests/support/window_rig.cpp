/*
 * Drives a real servoWindow the way a user would and looks at what it shows and sends. The
 * constructor waits until the window has listed its ports. The connecting steps build on each
 * other: connect_held() reaches polling, connect_and_attach() adds a servo's first frame, and
 * connect_with_controls_enabled() answers the whole read sequence. Frames go straight into the
 * window through receive(), and what it sends is read from the worker's queue, where new_frames()
 * remembers how far a test has looked.
 */
#include "support/window_rig.h"

#include "app/port_list.h"
#include "app/serial_ports.h"
#include "config/parameter_items.h"
#include "link/bus_frame.h"
#include "link/serial_thread.h"
#include "support/held_link.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <algorithm>
#include <tuple>

namespace {

constexpr int HEARTBEAT_MS = 5;
/// The first drawing of a window, on a busy machine.
constexpr int LIST_WAIT_MS = 10000;

} // namespace

const QString WindowRig::DEAD_PORT = QStringLiteral("/dev/no-such-port");
const QString WindowRig::HELD_PORT = QStringLiteral("held-line");

WindowRig::WindowRig()
    : WindowRig(fixed_ports({HELD_PORT}), HeldLink::maker())
{ }

WindowRig::WindowRig(const QStringList &ports)
    : WindowRig(fixed_ports(ports), LinkMaker())
{ }

WindowRig::WindowRig(PortLister ports)
    : WindowRig(std::move(ports), LinkMaker())
{ }

WindowRig::WindowRig(PortLister ports, LinkMaker make_link)
    : win(std::make_unique<servoWindow>(std::move(ports), std::move(make_link)))
{
    // The timer fires only while the event loop runs, so the count stands still for as long as the
    // window blocks it.
    QObject::connect(&heartbeat, &QTimer::timeout, [this] { ++beats; });
    heartbeat.start(HEARTBEAT_MS);
    // The window reads the machine's ports once it is drawn: a test starts
    // where the user does, with the window up and its ports listed.
    const auto *port_list = win->findChild<PortList *>(QStringLiteral("comList"));
    // The wait runs the event loop, without which the window could not be drawn. A timeout only
    // warns, and the test goes on with the rig as it is.
    if (!QTest::qWaitFor([port_list] { return port_list->listed(); }, LIST_WAIT_MS))
        qWarning("The window was not drawn: its port list was never read.");
}

WindowRig::~WindowRig()
{
    // The window is destroyed here, while the other members of the rig still exist.
    heartbeat.stop();
    win.reset();
}

QWidget *WindowRig::widget(const QString &name) const
{
    return win->findChild<QWidget *>(name);
}

QPushButton *WindowRig::button(const QString &name) const
{
    return win->findChild<QPushButton *>(name);
}

QLineEdit *WindowRig::field(const QString &name) const
{
    return win->findChild<QLineEdit *>(name);
}

const QStringList &WindowRig::servo_control_names()
{
    // Built once, at the first call, and shared by all rigs.
    static const QStringList names = [] {
        // The position buttons and the unused center field, then every
        // setting's control from the table of settings, in grid order.
        QList<std::tuple<int, int, QString>> placed{{1, 0, "button_left"}, {1, 1, "button_center"},
            {1, 2, "button_right"}, {2, 1, "edit_center"}};
        for (const Setting &setting : SERVO_SETTINGS) {
            // A setting without a control of its own is left out here; its choices may still have
            // theirs.
            if (setting.control)
                placed.append({setting.row, setting.column, QLatin1String(setting.control)});
            for (const SettingChoice &choice : choices_of(setting))
                if (choice.row >= 0)
                    placed.append({choice.row, choice.column, QLatin1String(choice.control)});
        }
        // Tuples sort by row, then column, then name, so edit_center at (2, 1) comes after the
        // three buttons of row 1.
        std::sort(placed.begin(), placed.end());
        QStringList in_order;
        for (const auto &control : placed)
            in_order << std::get<2>(control);
        return in_order;
    }();
    return names;
}

// A name without a widget gives a null entry. enabled_servo_controls() uses each entry unchecked,
// so it needs all the controls to be there.
QList<QWidget *> WindowRig::servo_controls() const
{
    QList<QWidget *> controls;
    for (const QString &name : servo_control_names())
        controls << widget(name);
    return controls;
}

int WindowRig::enabled_servo_controls() const
{
    int enabled = 0;
    for (const QWidget *control : servo_controls())
        enabled += control->isEnabled() ? 1 : 0;
    return enabled;
}

// Puts what a user can see into one string that is easy to compare: an enabled field holding 12
// gives "on:12", and a checked button ends in ":checked". Other kinds of widget give only "on:" or
// "off:".
QString WindowRig::state(const QString &name) const
{
    const QWidget *control = widget(name);
    if (!control)
        return QStringLiteral("missing");
    QString text = control->isEnabled() ? QStringLiteral("on:") : QStringLiteral("off:");
    if (const auto *edit = qobject_cast<const QLineEdit *>(control))
        text += edit->text();
    if (const auto *push = qobject_cast<const QPushButton *>(control)) {
        text += push->text();
        if (push->isChecked())
            text += QStringLiteral(":checked");
    }
    return text;
}

QMap<QString, QString> WindowRig::states() const
{
    QMap<QString, QString> all;
    for (const QString &name : servo_control_names())
        all.insert(name, state(name));
    return all;
}

void WindowRig::press_connect()
{
    QTest::mouseClick(button(QStringLiteral("button_connect")), Qt::LeftButton);
}

void WindowRig::enter(const QString &field_name, const QString &text)
{
    QLineEdit *edit = field(field_name);
    // Typing replaces the selected text. An empty text types nothing, so the old content stays and
    // only Return is sent.
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

void WindowRig::close_window()
{
    win->close();
}

bool WindowRig::all_values_read() const
{
    return win->session().all_values_read();
}

bool WindowRig::wait_until_all_values_read(int timeout_ms) const
{
    return QTest::qWaitFor([this] { return all_values_read(); }, timeout_ms);
}

bool WindowRig::connect_and_read_all(int timeout_ms)
{
    press_connect();
    // Without a worker no connection was begun, so the answer is false at once instead of after
    // the timeout.
    return worker() && wait_until_all_values_read(timeout_ms);
}

bool WindowRig::connect_to_dead_port()
{
    press_connect();
    SerialThread *link = worker();
    // Success here means that the worker's thread has ended, as it should on a port that cannot be
    // opened.
    return link && QTest::qWaitFor([link] { return link->isFinished(); }, LINE_WAIT_MS);
}

bool WindowRig::connect_held()
{
    press_connect();
    return worker()
        && QTest::qWaitFor(
            [this] { return win->session().link_state() == ServoSession::LinkState::Polling; },
            LINE_WAIT_MS);
}

bool WindowRig::connect_and_attach()
{
    if (!connect_held())
        return false;
    receive(data_frame(APP_ID));
    // The servo's first frame has to bring forth exactly this one frame. The comparison also moves
    // the mark of new_frames(), so that a test sees only what is sent later.
    return new_frames() == QStringList{"08 00 30 02 01 04 00 00 00 00"};
}

bool WindowRig::connect_with_controls_enabled()
{
    if (!connect_and_attach())
        return false;
    // The whole read sequence answered, so that no read waits: the range
    // matches no button, so all three are enabled.
    for (std::uint8_t item : servo_param_prims)
        receive(response(APP_ID, item, item == RANGE ? 0xFF : 0));
    // Drops the frames sent during the reading, so that the test's next look starts clean.
    new_frames();
    for (const QString &name : servo_control_names())
        if (name != QLatin1String("edit_center") && !widget(name)->isEnabled())
            return false;
    return true;
}

void WindowRig::receive(const QByteArray &frame)
{
    win->serial_receive(frame);
}

QByteArray WindowRig::reply(
    std::uint8_t prim, std::uint16_t app_id, std::uint8_t item, int x, int y)
{
    // x is the low byte and y the high one: x = 2 and y = 1 give 258. Both should lie within 0 to
    // 255, as a larger x would run into y.
    QByteArray frame = BusFrame::make(prim, app_id, item, std::uint16_t(x | y << 8));
    BusFrame::address(frame, REPLY_SLOT);
    return frame;
}

QByteArray WindowRig::data_frame(std::uint16_t app_id)
{
    return reply(BusFrame::PRIM_DATA, app_id);
}

QByteArray WindowRig::response(std::uint16_t app_id, std::uint8_t item, int x, int y)
{
    return reply(BusFrame::PRIM_RESPONSE, app_id, item, x, y);
}

QStringList WindowRig::all_frames() const
{
    QStringList frames;
    // Without a worker the list is simply empty.
    if (const SerialThread *link = worker())
        for (const QByteArray &frame : link->queued_frames())
            frames << QString::fromLatin1(BusFrame::to_hex(frame));
    return frames;
}

QStringList WindowRig::new_frames()
{
    const QStringList frames = all_frames();
    // With 3 frames seen and 5 queued, this returns the last two. It relies on the queue still
    // holding the frames already seen.
    const QStringList fresh = frames.mid(frames_seen);
    frames_seen = int(frames.size());
    return fresh;
}
