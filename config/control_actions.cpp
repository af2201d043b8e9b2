// The user's side of servoWindow: what each servo control asks of the
// session. A change of a setting is a write, a save and a read of the same
// item, so that the window shows what the servo holds; a move command is a
// write alone.

#include "app/servo_window.h"

#include "app/accessible_state.h"
#include "app/bus_window.h"
#include "app/button_group_focus.h"
#include "config/number_entry.h"
#include "config/parameter_items.h"
#include "config/shared_ids.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

void servoWindow::connect_controls()
{
    // One press, one action: a pressed range or position button hands the
    // focus to its group before its handler may disable it, so that a
    // repeated key acts on nothing. Made first, so connected first.
    auto *positions = new ButtonGroupFocus({button_left, button_center, button_right},
        tr("Position buttons"), WindowText::last_position(), this);
    positions->setObjectName(QStringLiteral("position_buttons"));
    auto *ranges = new ButtonGroupFocus({button_120, button_90, button_180},
        tr("Travel range buttons"), WindowText::current_range(), this);
    ranges->setObjectName(QStringLiteral("range_buttons"));

    connect(button_left, &QPushButton::pressed, this, &servoWindow::button_left_down);
    connect(button_center, &QPushButton::pressed, this, &servoWindow::button_center_down);
    connect(button_right, &QPushButton::pressed, this, &servoWindow::button_right_down);
    connect(button_120, &QPushButton::pressed, this, &servoWindow::button_120_down);
    connect(button_90, &QPushButton::pressed, this, &servoWindow::button_90_down);
    connect(button_180, &QPushButton::pressed, this, &servoWindow::button_180_down);
    connect(button_motor_dir, &QPushButton::toggled, this, &servoWindow::button_motor_dir_toggled);

    // Return or Enter sends what a field holds, changed or not: an explicit
    // "write this". Leaving the field sends only what the user edited since
    // the window last showed or sent a value there (QLineEdit's modified
    // flag), so that tabbing through the fields or pressing a button never
    // writes a setting nobody changed. QLineEdit::editingFinished is not used:
    // some Qt 5.15 builds leave it out when an unchanged field loses the focus.
    const QHash<QLineEdit *, void (servoWindow::*)()> handlers{
        {edit_left, &servoWindow::edit_left_text_changed},
        {edit_right, &servoWindow::edit_right_text_changed},
        {edit_p1, &servoWindow::edit_p1_text_changed},
        {edit_p2, &servoWindow::edit_p2_text_changed},
        {edit_d1, &servoWindow::edit_d1_text_changed},
        {edit_td, &servoWindow::edit_td_text_changed},
        {edit_gap, &servoWindow::edit_gap_text_changed},
    };
    for (auto entry = setting_fields.cbegin(); entry != setting_fields.cend(); ++entry) {
        QLineEdit *field = entry.value();
        // A field of a setting added to the table after these has no handler
        // of its own: it sends all the same.
        if (const auto handler = handlers.value(field))
            connect(field, &QLineEdit::returnPressed, this, handler);
        else
            connect(field, &QLineEdit::returnPressed, this,
                [this, item = entry.key()] { write_field(item); });
        connect(field, &QLineEdit::textEdited, this, [this, field] { mark_refused(field, false); });
        field->installEventFilter(this);
    }
}

bool servoWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        for (auto field = setting_fields.cbegin(); field != setting_fields.cend(); ++field)
            if (field.value() == watched) {
                show_servo_value(field.key());
                show_where_things_stand();
                return true;
            }
    }
    if (event->type() == QEvent::FocusOut) {
        // The field's own context menu takes the focus without ending the edit.
        const QWidget *popup = QApplication::activePopupWidget();
        const bool own_menu = static_cast<QFocusEvent *>(event)->reason() == Qt::PopupFocusReason
            && popup && popup->parentWidget() == watched;
        // A field that the window disables (the servo fell silent) loses the
        // focus without the user finishing anything.
        for (auto field = setting_fields.cbegin(); field != setting_fields.cend(); ++field)
            if (field.value() == watched && field.value()->isEnabled()
                && field.value()->isModified() && !own_menu)
                write_field(field.key());
    }
    return QWidget::eventFilter(watched, event);
}

// Slots that answer to the attached servo's ID all take what is sent to it:
// a control meant for one servo sends nothing then. Nor does it while the
// bus window writes servos, whose read-backs it would confuse.
bool servoWindow::refused_beside_bus()
{
    // Without a link or a servo the session's own refusal says it.
    if (conversation.can_send() != ServoSession::Refusal::None)
        return false;
    const std::uint16_t app_id = conversation.attached_app_id();
    const QMap<std::uint16_t, QList<int>> shared
        = answering_shared_ids(conversation.servos_heard());
    if (shared.contains(app_id)) {
        show_alert(WindowText::shared_id_refused(app_id, shared.value(app_id)));
        return true;
    }
    if (bus_window && bus_window->writing()) {
        show_alert(WindowText::bus_writing_refused());
        return true;
    }
    return false;
}

void servoWindow::write_setting(std::uint8_t item, int value)
{
    user_acted();
    if (refused_beside_bus())
        return;
    const ServoSession::Refusal refusal = conversation.write_setting(item, value);
    if (refusal != ServoSession::Refusal::None)
        show_alert(WindowText::refused(conversation, refusal));
}

void servoWindow::write_field(std::uint8_t item)
{
    QLineEdit *field = field_of(item);
    user_acted();
    const FieldNumber number = read_field_number(field->text(), value_range(item));
    if (number.verdict != FieldNumber::Verdict::Fits) {
        const QString reason = WindowText::number_refused(item, field->text());
        mark_refused(field, true, reason);
        show_alert(reason);
        // Said once: leaving the field later repeats nothing.
        field->setModified(false);
        return;
    }
    mark_refused(field, false);
    if (refused_beside_bus()) {
        field->setModified(false);
        return;
    }
    const ServoSession::Refusal refusal = conversation.write_setting(item, number.value);
    if (refusal != ServoSession::Refusal::None) {
        show_alert(WindowText::refused(conversation, refusal));
        return;
    }
    field->setModified(false);
}

// The servo's value as last read back, over whatever was typed: Escape, or a
// refused number in a field that the window disables.
void servoWindow::show_servo_value(std::uint8_t item)
{
    QLineEdit *field = field_of(item);
    const QMap<std::uint8_t, int> values = conversation.values();
    field->setText(values.contains(item) ? QString::number(values.value(item)) : QString());
    field->setModified(false);
    mark_refused(field, false);
}

// A refused number stays in the field, framed in red, until it is edited or
// Escape brings back the servo's value.
void servoWindow::mark_refused(QLineEdit *field, bool refused, const QString &reason)
{
    if (refused)
        mark_refused_input(field, reason);
    else
        clear_refused_input(field);
    if (field->property("refused").toBool() == refused)
        return;
    field->setProperty("refused", refused);
    QPalette palette = field->parentWidget()->palette();
    if (refused) {
        palette.setColor(QPalette::Base, QColor(0xff, 0xe0, 0xe0));
        palette.setColor(QPalette::Text, QColor(0xa0, 0x00, 0x00));
    }
    field->setPalette(palette);
}

// The position buttons show the last position commanded: that one disabled.
void servoWindow::move_to(QPushButton *pressed, std::uint8_t position)
{
    user_acted();
    if (refused_beside_bus())
        return;
    const ServoSession::Refusal refusal = conversation.move_to(position);
    if (refusal != ServoSession::Refusal::None) {
        show_alert(WindowText::refused(conversation, refusal));
        return;
    }
    for (QPushButton *button : {button_left, button_center, button_right})
        button->setEnabled(button != pressed);
    show_note(WindowText::moving(position));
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
    write_setting(RANGE, RANGE_120);
}

void servoWindow::button_90_down()
{
    write_setting(RANGE, RANGE_90);
}

void servoWindow::button_180_down()
{
    write_setting(RANGE, RANGE_180);
}

void servoWindow::edit_left_text_changed()
{
    write_field(LEFT_POINT_OFFSET);
}

void servoWindow::edit_right_text_changed()
{
    write_field(RIGHT_POINT_OFFSET);
}

void servoWindow::edit_p1_text_changed()
{
    write_field(P1);
}

void servoWindow::edit_p2_text_changed()
{
    write_field(P2);
}

void servoWindow::edit_d1_text_changed()
{
    write_field(D1);
}

void servoWindow::edit_td_text_changed()
{
    write_field(TD);
}

void servoWindow::edit_gap_text_changed()
{
    write_field(POT_GAP);
}

// Runs for the user's clicks only: what the servo reports is shown with the
// toggle's notifications blocked.
void servoWindow::button_motor_dir_toggled(bool checked)
{
    user_acted();
    if (refused_beside_bus()) {
        show_motor_direction(!checked);
        return;
    }
    const ServoSession::Refusal refusal = conversation.can_send();
    if (refusal != ServoSession::Refusal::None) {
        show_motor_direction(!checked);
        show_alert(WindowText::refused(conversation, refusal));
        return;
    }
    // The caption always says what the toggle's state means; the read-back
    // then shows what the servo holds.
    show_motor_direction(checked);
    conversation.write_setting(MOTOR_POLARITY, checked ? 1 : 0);
}
