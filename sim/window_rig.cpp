/*
 * Drives the real window through simulated clicks and keys, and turns what a bus heard into a form
 * that can be compared with what the window queued. The rig finds widgets by object name, so a
 * renamed widget yields a null pointer here, not a build error. queued_form() relies on
 * sound_frame() to tell requests from damaged frames.
 */
#include "sim/window_rig.h"

#include "app/port_names.h"
#include "link/bus_frame.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

constexpr int HEARTBEAT_MS = 5;

} // namespace

const QStringList &servo_control_names()
{
    static const QStringList names{"button_left", "button_center", "button_right", "edit_left",
        "edit_center", "edit_right", "button_120", "button_90", "button_180", "button_motor_dir",
        "edit_p1", "edit_p2", "edit_d1", "edit_td", "edit_gap"};
    return names;
}

WindowRig::WindowRig(const QStringList &ports)
{
    // This must come before the window is built, so that the window finds these ports. The list is
    // not the rig's own and stays set after the rig is gone.
    port_names = ports;
    win = std::make_unique<servoWindow>();
    QObject::connect(&heartbeat, &QTimer::timeout, [this] { ++beats; });
    heartbeat.start(HEARTBEAT_MS);
}

WindowRig::~WindowRig()
{
    heartbeat.stop();
    win.reset();
}

QPushButton *WindowRig::button(const char *name) const
{
    return win->findChild<QPushButton *>(QLatin1String(name));
}

QLineEdit *WindowRig::field(const char *name) const
{
    return win->findChild<QLineEdit *>(QLatin1String(name));
}

QList<QWidget *> WindowRig::servo_controls() const
{
    QList<QWidget *> controls;
    for (const QString &name : servo_control_names())
        controls << win->findChild<QWidget *>(name);
    return controls;
}

int WindowRig::enabled_servo_controls() const
{
    int enabled = 0;
    for (const QWidget *control : servo_controls())
        enabled += control->isEnabled() ? 1 : 0;
    return enabled;
}

void WindowRig::press_connect()
{
    QTest::mouseClick(button("button_connect"), Qt::LeftButton);
}

void WindowRig::enter(const char *field_name, const QString &text)
{
    QLineEdit *edit = field(field_name);
    edit->selectAll();
    // The first key replaces the selected text. With an empty text nothing is typed, so the old
    // value stays and Return confirms it.
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

void WindowRig::close_window()
{
    win->close();
}

bool sound_frame(const QByteArray &frame)
{
    const std::uint8_t phyid = BusFrame::byte_at(frame, BusFrame::OFFSET_PHYID);
    // The byte must survive the trip to a slot index and back through the table; one that merely
    // maps to some slot is not enough.
    return BusFrame::is_valid(frame) && BusFrame::get_phyid(BusFrame::phyid_index(phyid)) == phyid;
}

QList<QByteArray> queued_form(const QList<HeardFrame> &heard)
{
    QList<QByteArray> requests;
    for (const HeardFrame &frame : heard) {
        if (!sound_frame(frame.bytes)) {
            requests << frame.bytes;
            continue;
        }
        if (BusFrame::byte_at(frame.bytes, BusFrame::OFFSET_PRIM) == BusFrame::PRIM_IDLE) {
            // An idle frame says nothing: anything but zeros in it is damage.
            if (frame.bytes.mid(BusFrame::OFFSET_PRIM, 7) != QByteArray(7, '\0'))
                requests << frame.bytes;
            continue;
        }
        QByteArray request = frame.bytes;
        // A heard 08 xx 31 02 01 32 00 20 00 cc becomes 08 00 31 02 01 32 00 20 00 00, as it was
        // queued.
        request[BusFrame::OFFSET_PHYID] = 0;
        request[BusFrame::OFFSET_CHECKSUM] = 0;
        requests << request;
    }
    return requests;
}
