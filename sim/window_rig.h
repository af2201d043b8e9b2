#pragma once

#include "app/servo_window.h"
#include "sim/console_capture.h"
#include "sim/virtual_bus.h"

#include <QList>
#include <QStringList>
#include <QTimer>

#include <memory>

class QLineEdit;
class QPushButton;

/// The program's window as a test drives it, offscreen: built on a chosen
/// port list, with the console caught and a heartbeat on the window's thread.
///
/// The heartbeat is a timer that only ticks while the window's thread runs
/// its event loop: a test that sees it keep ticking through a fault knows
/// that the window never froze.
class WindowRig
{
public:
    /// A window whose port list holds exactly \a ports.
    explicit WindowRig(const QStringList &ports = {});
    ~WindowRig();
    WindowRig(const WindowRig &) = delete;
    WindowRig &operator=(const WindowRig &) = delete;

    servoWindow &window() const { return *win; }
    SerialThread *worker() const { return win->worker(); }
    ConsoleCapture &console() { return caught; }

    /// A push button or a text field of the window by its object name.
    QPushButton *button(const char *name) const;
    QLineEdit *field(const char *name) const;

    /// The fifteen servo controls, rows 1 to 7.
    QList<QWidget *> servo_controls() const;
    /// How many of them are enabled.
    int enabled_servo_controls() const;

    /// A click on "Connect", as the user gives it.
    void press_connect();
    /// Types \a text into a field over what it held and presses Return.
    void enter(const char *field_name, const QString &text);

    /// Timer ticks handled by the window's thread so far.
    int heartbeats() const { return beats; }

    /// Closes the window the way its close button does; returns once
    /// closeEvent has run.
    void close_window();

private:
    ConsoleCapture caught;
    std::unique_ptr<servoWindow> win;
    QTimer heartbeat;
    int beats = 0;
};

/// The object names of the fifteen servo controls, rows 1 to 7 of the grid.
const QStringList &servo_control_names();

/// True when \a frame is whole, addressed to a slot by the physical ID table
/// and has a checksum that holds: what every frame the worker sends must be.
bool sound_frame(const QByteArray &frame);

/// The requests among the frames a bus heard, in the form the window queued
/// them: idle frames left out, and bytes 1 and 9, which the worker fills in,
/// set back to 0. A frame that is not whole, not addressed to a slot by the
/// table, or whose checksum fails is kept as heard, so that it can never
/// compare equal to a request.
QList<QByteArray> queued_form(const QList<HeardFrame> &heard);
