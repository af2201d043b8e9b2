// The user's side of servoWindow: what each servo control sends. A change of
// a parameter is a write followed by a save; a move command is a write alone.

#include "app/servo_window.h"

#include "config/number_entry.h"
#include "config/parameter_items.h"
#include "link/serial_thread.h"

#include <QLineEdit>
#include <QPushButton>

void servoWindow::connect_controls()
{
    connect(button_left, &QPushButton::pressed, this, &servoWindow::button_left_down);
    connect(button_center, &QPushButton::pressed, this, &servoWindow::button_center_down);
    connect(button_right, &QPushButton::pressed, this, &servoWindow::button_right_down);
    connect(button_120, &QPushButton::pressed, this, &servoWindow::button_120_down);
    connect(button_90, &QPushButton::pressed, this, &servoWindow::button_90_down);
    connect(button_180, &QPushButton::pressed, this, &servoWindow::button_180_down);
    connect(edit_left, &QLineEdit::editingFinished, this, &servoWindow::edit_left_text_changed);
    connect(edit_right, &QLineEdit::editingFinished, this, &servoWindow::edit_right_text_changed);
    connect(button_motor_dir, &QPushButton::toggled, this, &servoWindow::button_motor_dir_toggled);
    connect(edit_p1, &QLineEdit::editingFinished, this, &servoWindow::edit_p1_text_changed);
    connect(edit_p2, &QLineEdit::editingFinished, this, &servoWindow::edit_p2_text_changed);
    connect(edit_d1, &QLineEdit::editingFinished, this, &servoWindow::edit_d1_text_changed);
    connect(edit_td, &QLineEdit::editingFinished, this, &servoWindow::edit_td_text_changed);
    connect(edit_gap, &QLineEdit::editingFinished, this, &servoWindow::edit_gap_text_changed);
}

void servoWindow::queue(const QByteArray &frame)
{
    // Before the first "Connect" there is nobody to send to.
    if (sth)
        sth->queue_write(frame);
}

void servoWindow::save()
{
    queue(save_request(appID));
}

// The position buttons show the last position commanded: that one disabled.
void servoWindow::move_to(QPushButton *pressed, std::uint8_t position)
{
    for (QPushButton *button : {button_left, button_center, button_right})
        button->setEnabled(button != pressed);
    queue(write_request(appID, TRESK_CMD, 0, position));
}

void servoWindow::write_range(std::uint8_t range)
{
    queue(write_request(appID, RANGE, range));
    save();
}

void servoWindow::write_field_byte(const QLineEdit *field, std::uint8_t item)
{
    if (const auto number = parse_number(field->text())) {
        queue(write_byte(appID, item, *number));
        save();
    }
}

void servoWindow::write_field_word(const QLineEdit *field, std::uint8_t item)
{
    if (const auto number = parse_number(field->text())) {
        queue(write_word(appID, item, *number));
        save();
    }
}

void servoWindow::button_left_down()
{
    move_to(button_left, TRESK_LEFT);
}

void servoWindow::button_center_down()
{
    move_to(button_center, TRESK_CENTER);
}

void servoWindow::button_right_down()
{
    move_to(button_right, TRESK_RIGHT);
}

void servoWindow::button_120_down()
{
    write_range(RANGE_120);
}

void servoWindow::button_90_down()
{
    write_range(RANGE_90);
}

void servoWindow::button_180_down()
{
    write_range(RANGE_180);
}

void servoWindow::edit_left_text_changed()
{
    write_field_word(edit_left, LEFT_POINT_OFFSET);
}

void servoWindow::edit_right_text_changed()
{
    write_field_word(edit_right, RIGHT_POINT_OFFSET);
}

void servoWindow::edit_p1_text_changed()
{
    write_field_byte(edit_p1, P1);
}

void servoWindow::edit_p2_text_changed()
{
    write_field_byte(edit_p2, P2);
}

void servoWindow::edit_d1_text_changed()
{
    write_field_byte(edit_d1, D1);
}

void servoWindow::edit_td_text_changed()
{
    write_field_byte(edit_td, TD);
}

void servoWindow::edit_gap_text_changed()
{
    write_field_byte(edit_gap, POT_GAP);
}

void servoWindow::button_motor_dir_toggled(bool checked)
{
    queue(write_request(appID, MOTOR_POLARITY, checked ? 1 : 0));
    save();
}
