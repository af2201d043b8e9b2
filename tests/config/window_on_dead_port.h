#pragma once

// The window connected to a port that does not exist. Its worker fails to open
// the port and finishes at once, but its transmit queue keeps everything the
// window hands it, so a test reads the exact frames that a reply or a control
// produced, without a line and without timing.

#include "app/port_names.h"
#include "app/servo_window.h"
#include "link/bus_frame.h"
#include "link/serial_thread.h"
#include "sim/console_capture.h"
#include "sim/window_rig.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QtTest>

#include <cstdint>
#include <memory>

class WindowOnDeadPort
{
public:
    /// The application ID the tests attach, bytes 02 01 on the wire.
    static constexpr std::uint16_t APP_ID = 258;

    /// The fifteen servo controls, in grid order.
    static const QStringList &servo_controls() { return servo_control_names(); }

    WindowOnDeadPort()
    {
        port_names = QStringList{QStringLiteral("/dev/no-such-port")};
        window_ = std::make_unique<servoWindow>();
    }

    ~WindowOnDeadPort() { window_.reset(); }

    WindowOnDeadPort(const WindowOnDeadPort &) = delete;
    WindowOnDeadPort &operator=(const WindowOnDeadPort &) = delete;

    servoWindow &window() { return *window_; }

    /// Clicks "Connect" and waits until the worker has given up on the port.
    bool connect()
    {
        QTest::mouseClick(button("button_connect"), Qt::LeftButton);
        SerialThread *worker = window_->worker();
        return worker && QTest::qWaitFor([worker] { return worker->isFinished(); }, 20000);
    }

    /// Connects and attaches APP_ID with a data frame; the read of RANGE that
    /// the attach queues is taken as seen.
    bool connect_and_attach()
    {
        if (!connect())
            return false;
        receive(data_frame(APP_ID));
        return new_frames() == QStringList{"08 00 30 02 01 04 00 00 00 00"};
    }

    /// Connects, attaches and answers so that every servo control but
    /// edit_center is enabled and no range button is marked.
    bool connect_with_controls_enabled()
    {
        if (!connect_and_attach())
            return false;
        receive(response(APP_ID, 4, 0xFF)); // RANGE matching no button: all three enabled
        receive(response(APP_ID, 32, 0)); // MOTOR_POLARITY
        receive(response(APP_ID, 34, 0)); // LEFT_POINT_OFFSET
        receive(response(APP_ID, 35, 0)); // RIGHT_POINT_OFFSET
        new_frames();
        for (const QString &name : servo_controls())
            if (name != QLatin1String("edit_center") && !widget(name)->isEnabled())
                return false;
        return true;
    }

    void receive(const QByteArray &frame) { window_->serial_receive(frame); }

    /// A frame from a servo on slot 3, as the worker passes it on.
    static QByteArray reply(
        std::uint8_t prim, std::uint16_t app_id, std::uint8_t item = 0, int x = 0, int y = 0)
    {
        QByteArray frame = BusFrame::make(prim, app_id, item, std::uint16_t(x | y << 8));
        BusFrame::address(frame, 3);
        return frame;
    }
    static QByteArray data_frame(std::uint16_t app_id)
    {
        return reply(BusFrame::PRIM_DATA, app_id);
    }
    static QByteArray response(std::uint16_t app_id, std::uint8_t item, int x, int y = 0)
    {
        return reply(BusFrame::PRIM_RESPONSE, app_id, item, x, y);
    }

    /// Everything in the worker's queue, as "08 00 31 ..." hex.
    QStringList all_frames() const
    {
        QStringList frames;
        if (const SerialThread *worker = window_->worker())
            for (const QByteArray &frame : worker->queued_frames())
                frames << QString::fromLatin1(BusFrame::to_hex(frame));
        return frames;
    }

    /// The frames queued since the last call.
    QStringList new_frames()
    {
        const QStringList frames = all_frames();
        const QStringList fresh = frames.mid(seen);
        seen = frames.size();
        return fresh;
    }

    QWidget *widget(const QString &name) const { return window_->findChild<QWidget *>(name); }
    QPushButton *button(const QString &name) const
    {
        return window_->findChild<QPushButton *>(name);
    }
    QLineEdit *field(const QString &name) const { return window_->findChild<QLineEdit *>(name); }

    /// A control as the user sees it: "on:120", "off:Left",
    /// "on:Motor Install Reverse:checked".
    QString state(const QString &name) const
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

    /// state() of every servo control, by name.
    QMap<QString, QString> states() const
    {
        QMap<QString, QString> all;
        for (const QString &name : servo_controls())
            all.insert(name, state(name));
        return all;
    }

    QStringList console() const { return caught.lines(); }
    void clear_console() { caught.clear(); }

private:
    ConsoleCapture caught;
    std::unique_ptr<servoWindow> window_;
    int seen = 0;
};
