#pragma once

#include "app/servo_window.h"
#include "sim/virtual_bus.h"
#include "support/console_capture.h"
#include "support/heard_requests.h"

#include <QList>
#include <QMap>
#include <QStringList>
#include <QTimer>

#include <cstdint>
#include <memory>

class QLineEdit;
class QPushButton;

/// The program's window as a test drives it, offscreen: built on a chosen
/// port list, with the console caught and a heartbeat on the window's thread.
/// It is ready when the window has been drawn and has read its port list,
/// as the user finds it.
///
/// On a line (a virtual bus's path in the port list) a test presses
/// "Connect" and waits for the servo's values. On a held line the window's
/// workers hold no port (HeldLink): they report an open, settled line at
/// once and send nothing, so everything the window queues stays in the
/// worker's queue; a test feeds replies in by hand and reads the exact frames
/// that a reply or a control produced, without timing.
///
/// The heartbeat is a timer that only ticks while the window's thread runs
/// its event loop: a test that sees it keep ticking through a fault knows
/// that the window never froze.
class WindowRig
{
public:
    /// The application ID that replies fed in by hand come from, bytes 02 01.
    static constexpr std::uint16_t APP_ID = 258;
    /// The slot that replies fed in by hand come from.
    static constexpr int REPLY_SLOT = 3;
    /// A port name that opens nothing.
    static const QString DEAD_PORT;
    /// The one entry of a held line's port list.
    static const QString HELD_PORT;
    /// Long enough for the settling wait and a few dozen cycles on a busy machine.
    static constexpr int LINE_WAIT_MS = 20000;

    /// A window on a held line.
    WindowRig();
    /// A window whose port list holds exactly \a ports, with real workers.
    explicit WindowRig(const QStringList &ports);
    /// A window whose port list comes from \a ports, with real workers.
    explicit WindowRig(PortLister ports);
    /// A window whose port list comes from \a ports, its workers made by \a make_link
    /// (HeldLink::maker() for held lines).
    WindowRig(PortLister ports, LinkMaker make_link);
    ~WindowRig();
    WindowRig(const WindowRig &) = delete;
    WindowRig &operator=(const WindowRig &) = delete;

    servoWindow &window() const { return *win; }
    SerialThread *worker() const { return win->worker(); }
    ConsoleCapture &console() { return caught; }

    /// A control of the window by its object name.
    QWidget *widget(const QString &name) const;
    QPushButton *button(const QString &name) const;
    QLineEdit *field(const QString &name) const;

    /// The object names of the fifteen servo controls, rows 1 to 7 of the grid.
    static const QStringList &servo_control_names();
    /// The fifteen servo controls, rows 1 to 7.
    QList<QWidget *> servo_controls() const;
    /// How many of them are enabled.
    int enabled_servo_controls() const;

    /// A control as the user sees it: "on:120", "off:Left",
    /// "on:Motor Install Reverse:checked".
    QString state(const QString &name) const;
    /// state() of every servo control, by name.
    QMap<QString, QString> states() const;

    /// A click on "Connect", as the user gives it.
    void press_connect();
    /// Types \a text into a field over what it held and presses Return.
    void enter(const QString &field_name, const QString &text);
    /// Closes the window the way its close button does; returns once
    /// closeEvent has run.
    void close_window();

    /// True once a servo is attached and all its values have been read.
    bool all_values_read() const;
    /// Waits until all values of an attached servo have been read.
    bool wait_until_all_values_read(int timeout_ms = LINE_WAIT_MS) const;
    /// Presses "Connect" and waits until all values have been read.
    bool connect_and_read_all(int timeout_ms = LINE_WAIT_MS);

    /// Presses "Connect" and waits until the worker has given up on the port.
    bool connect_to_dead_port();

    // On a held line.

    /// Presses "Connect" and waits until the window knows the line polled.
    bool connect_held();
    /// Connects and attaches APP_ID with a data frame; the read of RANGE that
    /// the attach queues is taken as seen.
    bool connect_and_attach();
    /// Connects, attaches and answers the whole read sequence, so that every
    /// servo control but edit_center is enabled, no range button is marked
    /// and no read waits for its answer.
    bool connect_with_controls_enabled();

    /// Hands \a frame to the window as the worker would.
    void receive(const QByteArray &frame);

    /// A frame from a servo on REPLY_SLOT, as the worker passes it on.
    static QByteArray reply(
        std::uint8_t prim, std::uint16_t app_id, std::uint8_t item = 0, int x = 0, int y = 0);
    static QByteArray data_frame(std::uint16_t app_id);
    static QByteArray response(std::uint16_t app_id, std::uint8_t item, int x, int y = 0);

    /// Everything in the worker's queue, as "08 00 31 ..." hex.
    QStringList all_frames() const;
    /// The frames queued since the last call.
    QStringList new_frames();

    /// Timer ticks handled by the window's thread so far.
    int heartbeats() const { return beats; }

private:
    ConsoleCapture caught;
    std::unique_ptr<servoWindow> win;
    QTimer heartbeat;
    int beats = 0;
    int frames_seen = 0;
};
