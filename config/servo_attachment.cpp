// The reply side of servoWindow: what the session's reports about the servo
// attached do to the controls.

#include "app/servo_window.h"

#include "app/servo_list.h"
#include "config/parameter_items.h"
#include "config/servo_session_p.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

void servoWindow::serial_receive(const QByteArray &frame)
{
    ServoSessionFeed::receive(conversation, frame);
}

void servoWindow::servo_timeout()
{
    conversation.servo_silent();
}

void servoWindow::servo_attached(std::uint16_t app_id, int slot)
{
    // One servo's values never stand beside another's.
    if (shown_app_id != 0 && app_id != shown_app_id) {
        disable_UI();
        clear_values();
    }
    shown_app_id = app_id;
    shown_slot = slot;
    if (silent_servo && *silent_servo != app_id)
        replaced_servo = silent_servo;
    silent_servo.reset();
    update_settings_buttons();
    show_servos_heard();
    show_where_things_stand();
}

void servoWindow::servo_detached(std::uint16_t app_id, int slot, ServoSession::Detach why)
{
    reset_id();
    switch (why) {
    case ServoSession::Detach::Silent:
        silent_servo = app_id;
        show_alert(WindowText::servo_silent(app_id, slot));
        break;
    case ServoSession::Detach::NotOnLink:
        silent_servo = app_id;
        break;
    case ServoSession::Detach::LinkFailed:
    case ServoSession::Detach::Picked:
        break;
    }
}

// A new link: the servo attached before keeps its place, but what the
// window shows of it is not current until it answers there.
void servoWindow::values_stale()
{
    disable_UI();
    update_settings_buttons();
    show_servos_heard();
    show_where_things_stand();
}

void servoWindow::update_ui(std::uint8_t item, int value)
{
    // Text put into a field here is the servo's, not an edit.
    if (QLineEdit *field = field_of(item)) {
        field->setEnabled(true);
        field->setText(QString::number(value));
        mark_refused(field, false);
    } else if (item == MOTOR_POLARITY) {
        show_motor_direction(value != 0);
        button_motor_dir->setEnabled(true);
    } else if (const Setting *setting = setting_of(item);
               setting && setting->shown == Shown::Buttons) {
        // The disabled button marks the servo's value. The middle button off
        // means either that it marks the value or that all are off: all come
        // on, then the value marks its own. A value that has no button leaves
        // an earlier mark as it was, unless all were off.
        if (!button_of(setting->choices[1])->isEnabled())
            for (const SettingChoice &choice : choices_of(*setting))
                button_of(choice)->setEnabled(true);
        if (choice_of(*setting, value))
            for (const SettingChoice &choice : choices_of(*setting))
                button_of(choice)->setEnabled(choice.value != value);
    }

    if (!button_left->isEnabled() && !button_center->isEnabled() && !button_right->isEnabled()) {
        button_left->setEnabled(true);
        button_center->setEnabled(true);
        button_right->setEnabled(true);
    }
    give_back_parked_focus();
}

bool servoWindow::is_servo_control(const QWidget *widget) const
{
    if (widget == button_left || widget == button_center || widget == button_right
        || widget == edit_center)
        return true;
    for (const QLineEdit *field : setting_fields)
        if (widget == field)
            return true;
    for (const QPushButton *button : setting_buttons)
        if (widget == button)
            return true;
    return false;
}

// The control that had the focus when the window disabled it has it again
// once it is back, unless the person has gone elsewhere meanwhile.
void servoWindow::give_back_parked_focus()
{
    if (!parked_focus || !parked_focus->isEnabled())
        return;
    if (QApplication::focusWidget() == this)
        parked_focus->setFocus(Qt::OtherFocusReason);
    parked_focus.clear();
}

// What the servo reports is shown, never written back: the toggle's own
// handler, which writes, runs only for the user's clicks.
void servoWindow::show_motor_direction(bool reverse)
{
    const Setting &setting = *setting_of(MOTOR_POLARITY);
    const QSignalBlocker showing_only(button_motor_dir);
    button_motor_dir->setChecked(reverse);
    button_motor_dir->setText(setting_text(setting.choices[reverse ? 1 : 0].caption));
}

void servoWindow::reset_id()
{
    update_settings_buttons();
    show_servos_heard();
    disable_UI();
}

void servoWindow::disable_UI()
{
    // Disabled with the focus, a control would hand it on to the next one
    // that takes it, "Connect" perhaps, where a key pressed in passing
    // would act. The window keeps it instead until that control is back.
    QWidget *focused = QApplication::focusWidget();
    if (focused && focused->window() == this && is_servo_control(focused)) {
        parked_focus = focused;
        setFocus(Qt::OtherFocusReason);
    }
    for (QWidget *control :
        std::initializer_list<QWidget *>{button_left, button_center, button_right, edit_center})
        control->setEnabled(false);
    for (auto field = setting_fields.cbegin(); field != setting_fields.cend(); ++field) {
        // A disabled field cannot be edited: a refused number in it would
        // only hide the servo's value.
        if (field.value()->property("refused").toBool())
            show_servo_value(field.key());
        field.value()->setEnabled(false);
    }
    for (QPushButton *button : setting_buttons)
        button->setEnabled(false);
}

void servoWindow::clear_values()
{
    for (QLineEdit *field : setting_fields)
        field->clear();
    show_motor_direction(false);
}
