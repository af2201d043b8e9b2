// The reply side of servoWindow: which servo is attached, the automatic read
// sequence, and what each response does to the controls.

#include "app/servo_window.h"

#include "config/parameter_items.h"
#include "config/trace.h"
#include "link/bus_frame.h"
#include "link/console.h"
#include "link/serial_thread.h"

#include <QLineEdit>
#include <QPushButton>

void servoWindow::serial_receive(const QByteArray &frame)
{
    servo_response(frame);
}

void servoWindow::servo_timeout()
{
    reset_id();
}

void servoWindow::servo_response(const QByteArray &frame)
{
    const std::uint16_t frame_app_id = BusFrame::app_id(frame);
    // Shown before the attach test: a first response from a new servo lands in
    // the controls, then the attach restarts the sequence.
    display_data(frame);
    if (appID != frame_app_id) {
        appID = frame_app_id;
        servo_param_fsm = 0;
        myprint(QStringLiteral("attach %1").arg(appID));
        auto_read_servo_params();
    }
}

void servoWindow::display_data(const QByteArray &frame)
{
    switch (BusFrame::byte_at(frame, BusFrame::OFFSET_PRIM)) {
    case BusFrame::PRIM_DATA:
        break;
    case BusFrame::PRIM_RESPONSE:
        update_ui(frame);
        if (servo_param_fsm < READ_SEQUENCE_END
            && servo_param_prims[servo_param_fsm] == frame_item(frame)) {
            ++servo_param_fsm;
            auto_read_servo_params();
        }
        break;
    default:
        console_line(QStringLiteral("not find"));
        break;
    }
}

void servoWindow::auto_read_servo_params()
{
    if (servo_param_fsm >= READ_SEQUENCE_END)
        return;
    const QByteArray request = read_request(appID, servo_param_prims[servo_param_fsm]);
    myprint("T:", request);
    queue(request);
}

void servoWindow::update_ui(const QByteArray &frame)
{
    myprint("R:", frame);
    const auto show_unsigned = [&frame](QLineEdit *field) {
        field->setEnabled(true);
        field->setText(QString::number(value_unsigned_byte(frame)));
    };
    const auto show_signed_word = [&frame](QLineEdit *field) {
        field->setEnabled(true);
        field->setText(QString::number(value_signed_word(frame)));
    };

    switch (frame_item(frame)) {
    case RANGE:
        if (!button_90->isEnabled()) {
            button_90->setEnabled(true);
            button_120->setEnabled(true);
            button_180->setEnabled(true);
        }
        // The disabled button marks the servo's current range.
        switch (value_signed_byte(frame)) {
        case RANGE_120:
            button_90->setEnabled(true);
            button_180->setEnabled(true);
            button_120->setEnabled(false);
            break;
        case RANGE_90:
            button_90->setEnabled(false);
            button_120->setEnabled(true);
            button_180->setEnabled(true);
            break;
        case RANGE_180:
            button_90->setEnabled(true);
            button_120->setEnabled(true);
            button_180->setEnabled(false);
            break;
        default:
            break;
        }
        break;
    case P1:
        show_unsigned(edit_p1);
        break;
    case P2:
        show_unsigned(edit_p2);
        break;
    case D1:
        show_unsigned(edit_d1);
        break;
    case TD:
        show_unsigned(edit_td);
        break;
    case POT_GAP:
        show_unsigned(edit_gap);
        break;
    case MOTOR_POLARITY: {
        // A change of the checked state runs the toggle's handler, which
        // writes the new state back and saves it.
        const bool reverse = value_signed_byte(frame) != 0;
        button_motor_dir->setChecked(reverse);
        button_motor_dir->setText(reverse ? QStringLiteral("Motor Install Reverse")
                                          : QStringLiteral("Motor Install Normal"));
        button_motor_dir->setEnabled(true);
        break;
    }
    case LEFT_POINT_OFFSET:
        show_signed_word(edit_left);
        break;
    case RIGHT_POINT_OFFSET:
        show_signed_word(edit_right);
        break;
    default:
        break;
    }

    if (!button_left->isEnabled() && !button_center->isEnabled() && !button_right->isEnabled()) {
        button_left->setEnabled(true);
        button_center->setEnabled(true);
        button_right->setEnabled(true);
    }
}

void servoWindow::reset_id()
{
    myprint(QStringLiteral("detach %1").arg(appID));
    appID = 0;
    disable_UI();
}

void servoWindow::disable_UI()
{
    for (QWidget *control : std::initializer_list<QWidget *>{button_left, button_center,
             button_right, edit_left, edit_center, edit_right, button_120, button_90, button_180,
             button_motor_dir, edit_p1, edit_p2, edit_d1, edit_td, edit_gap})
        control->setEnabled(false);
}
