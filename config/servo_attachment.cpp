// The reply side of servoWindow: what the link reports goes to the session,
// and what the session reports about the servo attached goes to the
// window's controls (app/servo_controls.h).

#include "app/servo_window.h"

#include "app/servo_controls.h"
#include "app/settings_transfer.h"
#include "config/servo_session_p.h"

void servoWindow::serial_receive(const QByteArray &frame)
{
    ServoSessionFeed::receive(conversation, frame);
}

void servoWindow::servo_timeout()
{
    conversation.servo_silent();
}

void servoWindow::update_ui(std::uint8_t item, int value)
{
    controls->show_value(item, value);
}

void servoWindow::reset_id()
{
    settings->update_buttons();
    show_servos_heard();
    disable_UI();
}

void servoWindow::disable_UI()
{
    controls->disable_all();
}
