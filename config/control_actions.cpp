// The user's side of servoWindow: what each servo control sends. A change of
// a setting is a write, a save and a read of the same item, so that the
// window shows what the servo holds; a move command is a write alone.

#include "app/servo_window.h"

#include "config/number_entry.h"
#include "config/parameter_items.h"
#include "link/serial_thread.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

void servoWindow::connect_controls()
{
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
    for (const FieldAction &action : field_actions()) {
        connect(action.field, &QLineEdit::returnPressed, this, action.handler);
        connect(action.field, &QLineEdit::textEdited, this,
            [this, field = action.field] { mark_refused(field, false); });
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
        // focus without the user finishing anything.
        for (const FieldAction &action : field_actions())
            if (action.field == watched && action.field->isEnabled() && action.field->isModified()
                && !own_menu)
                (this->*action.handler)();
    }
    return QWidget::eventFilter(watched, event);
}

void servoWindow::queue(const QByteArray &frame)
{
    // Without a worker that holds its port nobody will send it: it is not
    // kept for a later connection either.
    if (link_running())
        sth->queue_write(frame);
}

// Writes go to the attached servo and to nobody else.
bool servoWindow::servo_to_write_to()
{
    if (!link_running()) {
        show_status(QStringLiteral("Not connected: choose the port and press Connect. "
                                   "Nothing was sent."));
        return false;
    }
    if (appID == 0) {
        show_status(QStringLiteral("No servo is attached: nothing was sent."));
        return false;
    }
    // Each action adds at most three frames and one leaves per cycle; a
    // backlog means the line is slower than the hand, and an action that
    // would only wait behind it is refused whole.
    if (sth->queued_count() >= MAX_WAITING_REQUESTS) {
        show_status(QStringLiteral("The line is busy: %1 requests still wait to be sent; nothing "
                                   "more was sent.")
                        .arg(sth->queued_count()));
        return false;
    }
    return true;
}

void servoWindow::save()
{
    queue(save_request(appID));
}

void servoWindow::write_setting(std::uint8_t item, int value)
{
    queue(write_value(appID, item, value));
    save();
    queue(read_request(appID, item));
    written_values.insert(item, value);
    show_status(QStringLiteral("Writing %1 = %2 and saving it…")
                    .arg(item_label(item), value_text(item, value)));
}

void servoWindow::write_field(QLineEdit *field, std::uint8_t item)
{
    const ValueRange range = value_range(item);
    const FieldNumber number = read_field_number(field->text(), range);
    if (number.verdict != FieldNumber::Verdict::Fits) {
        mark_refused(field, true);
        show_status(QStringLiteral("%1 takes a whole number from %2 to %3: \"%4\" was not sent.")
                        .arg(item_title(item))
                        .arg(range.minimum)
                        .arg(range.maximum)
                        .arg(field->text().trimmed().left(20)));
        return;
    }
    mark_refused(field, false);
    if (!servo_to_write_to())
        return;
    field->setModified(false);
    write_setting(item, number.value);
}

// A refused number stays in the field, framed in red, until it is edited.
void servoWindow::mark_refused(QLineEdit *field, bool refused)
{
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
    if (!servo_to_write_to())
        return;
    for (QPushButton *button : {button_left, button_center, button_right})
        button->setEnabled(button != pressed);
    queue(write_request(appID, TRESK_CMD, 0, position));
    show_status(QStringLiteral("Moving the servo to %1.")
                    .arg(pressed == button_left       ? QStringLiteral("its left end")
                            : pressed == button_right ? QStringLiteral("its right end")
                                                      : QStringLiteral("its center")));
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
    if (servo_to_write_to())
        write_setting(RANGE, RANGE_120);
}

void servoWindow::button_90_down()
{
    if (servo_to_write_to())
        write_setting(RANGE, RANGE_90);
}

void servoWindow::button_180_down()
{
    if (servo_to_write_to())
        write_setting(RANGE, RANGE_180);
}

void servoWindow::edit_left_text_changed()
{
    write_field(edit_left, LEFT_POINT_OFFSET);
}

void servoWindow::edit_right_text_changed()
{
    write_field(edit_right, RIGHT_POINT_OFFSET);
}

void servoWindow::edit_p1_text_changed()
{
    write_field(edit_p1, P1);
}

void servoWindow::edit_p2_text_changed()
{
    write_field(edit_p2, P2);
}

void servoWindow::edit_d1_text_changed()
{
    write_field(edit_d1, D1);
}

void servoWindow::edit_td_text_changed()
{
    write_field(edit_td, TD);
}

void servoWindow::edit_gap_text_changed()
{
    write_field(edit_gap, POT_GAP);
}

// Runs for the user's clicks only: what the servo reports is shown with the
// toggle's notifications blocked.
void servoWindow::button_motor_dir_toggled(bool checked)
{
    if (!servo_to_write_to()) {
        show_motor_direction(!checked);
        return;
    }
    // The caption always says what the toggle's state means; the read-back
    // then shows what the servo holds.
    show_motor_direction(checked);
    write_setting(MOTOR_POLARITY, checked ? 1 : 0);
}
