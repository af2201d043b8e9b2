// The user's side of servoWindow: each servo control's notification goes to
// its handler, which hands what the control means to the window's controls
// (app/servo_controls.h); they ask the session for the write or the move.

#include "app/servo_window.h"

#include "app/servo_controls.h"
#include "config/item_codes.h"

#include <QHash>
#include <QLineEdit>
#include <QPushButton>

void servoWindow::connect_controls()
{
    connect(controls->button(QStringLiteral("button_left")), &QPushButton::pressed, this,
        &servoWindow::button_left_down);
    connect(controls->button(QStringLiteral("button_center")), &QPushButton::pressed, this,
        &servoWindow::button_center_down);
    connect(controls->button(QStringLiteral("button_right")), &QPushButton::pressed, this,
        &servoWindow::button_right_down);
    connect(controls->button(QStringLiteral("button_120")), &QPushButton::pressed, this,
        &servoWindow::button_120_down);
    connect(controls->button(QStringLiteral("button_90")), &QPushButton::pressed, this,
        &servoWindow::button_90_down);
    connect(controls->button(QStringLiteral("button_180")), &QPushButton::pressed, this,
        &servoWindow::button_180_down);
    connect(controls->button(QStringLiteral("button_motor_dir")), &QPushButton::toggled, this,
        &servoWindow::button_motor_dir_toggled);

    // Return or Enter sends what a field holds, changed or not: an explicit
    // "write this". Leaving the field sends only what the user edited since
    // the window last showed or sent a value there (the controls see to
    // that), so that tabbing through the fields or pressing a button never
    // writes a setting nobody changed. QLineEdit::editingFinished is not used:
    // some Qt 5.15 builds leave it out when an unchanged field loses the focus.
    const QHash<std::uint8_t, void (servoWindow::*)()> handlers{
        {LEFT_POINT_OFFSET, &servoWindow::edit_left_text_changed},
        {RIGHT_POINT_OFFSET, &servoWindow::edit_right_text_changed},
        {P1, &servoWindow::edit_p1_text_changed},
        {P2, &servoWindow::edit_p2_text_changed},
        {D1, &servoWindow::edit_d1_text_changed},
        {TD, &servoWindow::edit_td_text_changed},
        {POT_GAP, &servoWindow::edit_gap_text_changed},
    };
    for (std::uint8_t item : controls->field_items()) {
        QLineEdit *field = controls->field_of(item);
        // A field of a setting added to the table after these has no handler
        // of its own: it sends all the same.
        if (const auto handler = handlers.value(item))
            connect(field, &QLineEdit::returnPressed, this, handler);
        else
            connect(field, &QLineEdit::returnPressed, controls,
                [this, item] { controls->write_field(item); });
    }
}

void servoWindow::button_left_down()
{
    controls->move_to(TRESK_LEFT);
}

void servoWindow::button_center_down()
{
    controls->move_to(TRESK_CENTER);
}

void servoWindow::button_right_down()
{
    controls->move_to(TRESK_RIGHT);
}

void servoWindow::button_120_down()
{
    controls->write_setting(RANGE, RANGE_120);
}

void servoWindow::button_90_down()
{
    controls->write_setting(RANGE, RANGE_90);
}

void servoWindow::button_180_down()
{
    controls->write_setting(RANGE, RANGE_180);
}

void servoWindow::edit_left_text_changed()
{
    controls->write_field(LEFT_POINT_OFFSET);
}

void servoWindow::edit_right_text_changed()
{
    controls->write_field(RIGHT_POINT_OFFSET);
}

void servoWindow::edit_p1_text_changed()
{
    controls->write_field(P1);
}

void servoWindow::edit_p2_text_changed()
{
    controls->write_field(P2);
}

void servoWindow::edit_d1_text_changed()
{
    controls->write_field(D1);
}

void servoWindow::edit_td_text_changed()
{
    controls->write_field(TD);
}

void servoWindow::edit_gap_text_changed()
{
    controls->write_field(POT_GAP);
}

// Runs for the user's clicks only: what the servo reports is shown with the
// toggle's notifications blocked.
void servoWindow::button_motor_dir_toggled(bool checked)
{
    controls->toggle_motor(checked);
}
