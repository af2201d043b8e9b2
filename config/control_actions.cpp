// The user's side of servoWindow: what each servo control sends. A change of
// a parameter is a write followed by a save; a move command is a write alone.

#include "app/servo_window.h"

#include "config/number_entry.h"
#include "config/parameter_items.h"
#include "link/serial_thread.h"

#include <QApplication>
#include <QFocusEvent>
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
    connect(button_motor_dir, &QPushButton::toggled, this, &servoWindow::button_motor_dir_toggled);

    // A field's edit finishes on Return or Enter and whenever the field loses
    // the focus, changed or not. QLineEdit::editingFinished is not used: some
    // Qt 5.15 builds leave it out when an unchanged field loses the focus.
    for (const FieldAction &action : field_actions()) {
        connect(action.field, &QLineEdit::returnPressed, this, action.handler);
        action.field->installEventFilter(this);
    }
}

std::array<servoWindow::FieldAction, 7> servoWindow::field_actions() const
{
    return {{
        {edit_left, &servoWindow::edit_left_text_changed},
        {edit_right, &servoWindow::edit_right_text_changed},
        {edit_p1, &servoWindow::edit_p1_text_changed},
        {edit_p2, &servoWindow::edit_p2_text_changed},
        {edit_d1, &servoWindow::edit_d1_text_changed},
        {edit_td, &servoWindow::edit_td_text_changed},
        {edit_gap, &servoWindow::edit_gap_text_changed},
    }};
}

bool servoWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        // The field's own context menu takes the focus without ending the edit.
        const QWidget *popup = QApplication::activePopupWidget();
        const bool own_menu = static_cast<QFocusEvent *>(event)->reason() == Qt::PopupFocusReason
            && popup && popup->parentWidget() == watched;
        // A field that the window disables (the servo fell silent) loses the
        // focus without the user finishing anything; sending its text then
        // would write and save it to application ID 0, and the focus passing
        // on through the fields being disabled would send every one of them.
        for (const FieldAction &action : field_actions())
            if (action.field == watched && action.field->isEnabled() && !own_menu)
                (this->*action.handler)();
    }
    return QWidget::eventFilter(watched, event);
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
