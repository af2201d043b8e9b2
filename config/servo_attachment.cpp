// The reply side of servoWindow: which servo is attached, the automatic read
// sequence, and what each response does to the controls.

#include "app/servo_window.h"

#include "app/servo_list.h"
#include "config/parameter_items.h"
#include "config/trace.h"
#include "link/bus_frame.h"
#include "link/console.h"
#include "link/serial_thread.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>

void servoWindow::serial_receive(const QByteArray &frame)
{
    servo_response(frame);
}

void servoWindow::servo_timeout()
{
    const bool was_attached = appID != 0;
    const std::uint16_t silent = appID;
    const QString unfinished = take_unfinished_load();
    reset_id();
    if (was_attached)
        show_status(QStringLiteral("The servo with ID %1 in slot %2 stopped answering: its "
                                   "controls are off until it answers again.")
                        .arg(silent)
                        .arg(attached_phy_slot)
            + (unfinished.isEmpty() ? QString() : QLatin1Char(' ') + unfinished));
}

// A slot fell silent: its servos are marked so in the list, and the attached
// servo is let go only when the slot is its own. A count begun under an
// earlier worker never lets go of a servo heard on this link: that servo
// answered here since.
void servoWindow::slot_timeout(int slot, bool own_count)
{
    servoList->slot_silent(slot);
    if (appID != 0 && slot == attached_phy_slot && (own_count || !attached_heard_on_link))
        servo_timeout();
}

void servoWindow::servo_response(const QByteArray &frame)
{
    const std::uint16_t frame_app_id = BusFrame::app_id(frame);
    const int slot = BusFrame::phyid_index(BusFrame::byte_at(frame, BusFrame::OFFSET_PHYID));
    // A servo answering to 0 can never be attached: 0 means none.
    if (frame_app_id != 0)
        servoList->heard(frame_app_id, slot);

    if (appID != 0 && frame_app_id == appID) {
        if (!attached_heard_on_link) {
            attached_heard_on_link = true;
            servoList->show_attached(appID, attached_phy_slot);
        }
        display_data(frame);
        return;
    }
    // The window holds the servo it is attached to while that servo answers
    // on this link: another servo on the bus is listed, not shown.
    if (appID != 0 && attached_heard_on_link) {
        const std::uint8_t prim = BusFrame::byte_at(frame, BusFrame::OFFSET_PRIM);
        if (prim != BusFrame::PRIM_DATA && prim != BusFrame::PRIM_RESPONSE)
            console_line(QStringLiteral("not find"));
        return;
    }
    // Shown before the attach: a first response from a new servo lands in
    // the controls, then the attach restarts the sequence.
    display_data(frame);
    if (appID != frame_app_id)
        attach(frame_app_id, slot);
}

void servoWindow::attach(std::uint16_t app_id, int slot)
{
    appID = app_id;
    attached_phy_slot = slot;
    attached_heard_on_link = true;
    servo_param_fsm = 0;
    written_values.clear();
    servo_values.clear();
    update_settings_buttons();
    servoList->show_attached(appID, attached_phy_slot);
    myprint(QStringLiteral("attach %1").arg(appID));
    auto_read_servo_params();
    show_where_things_stand();
}

// The user chose another servo of the list: its values are read afresh, and
// until they arrive nothing of the previous servo is shown.
void servoWindow::pick_servo(std::uint16_t app_id, int slot)
{
    const QString unfinished = take_unfinished_load();
    disable_UI();
    for (const FieldAction &action : field_actions())
        action.field->clear();
    show_motor_direction(false);
    attach(app_id, slot);
    if (!unfinished.isEmpty())
        show_status(status_text() + QLatin1Char(' ') + unfinished);
}

bool servoWindow::all_values_read() const
{
    return appID != 0 && servo_param_fsm >= READ_SEQUENCE_END;
}

void servoWindow::display_data(const QByteArray &frame)
{
    switch (BusFrame::byte_at(frame, BusFrame::OFFSET_PRIM)) {
    case BusFrame::PRIM_DATA:
        break;
    case BusFrame::PRIM_RESPONSE: {
        update_ui(frame);
        const std::uint8_t item = frame_item(frame);
        const bool from_attached = BusFrame::app_id(frame) == appID && appID != 0;
        const bool read_back = from_attached && written_values.contains(item);
        if (from_attached
            && std::find(servo_param_prims.begin(), servo_param_prims.end(), item)
                != servo_param_prims.end())
            servo_values.insert(item, response_value(frame));
        if (servo_param_fsm < READ_SEQUENCE_END && servo_param_prims[servo_param_fsm] == item) {
            ++servo_param_fsm;
            auto_read_servo_params();
            // What a write left in the servo says more than the sequence's progress.
            if (from_attached && !read_back)
                show_where_things_stand();
            update_settings_buttons();
        }
        if (read_back) {
            if (settings_load && settings_load->in_flight == item)
                loaded_setting_read_back(item, response_value(frame));
            else
                confirm_write(item, response_value(frame));
        }
        break;
    }
    default:
        console_line(QStringLiteral("not find"));
        break;
    }
}

void servoWindow::auto_read_servo_params()
{
    // With no servo attached there is nobody to ask.
    if (servo_param_fsm >= READ_SEQUENCE_END || appID == 0)
        return;
    const QByteArray request = read_request(appID, servo_param_prims[servo_param_fsm]);
    myprint("T:", request);
    queue(request);
}

// The read-back of a setting just written and saved: the status line says
// whether the servo holds what was written.
void servoWindow::confirm_write(std::uint8_t item, int held)
{
    const int written = written_values.take(item);
    if (held == written)
        show_status(QStringLiteral("%1 = %2 saved and read back.")
                        .arg(item_title(item), value_text(item, held)));
    else
        show_status(QStringLiteral("%1: %2 was written, but the servo holds %3.")
                        .arg(item_title(item), value_text(item, written), value_text(item, held)));
}

void servoWindow::update_ui(const QByteArray &frame)
{
    myprint("R:", frame);
    // Text put into a field here is the servo's, not an edit.
    const auto show = [this](QLineEdit *field, int value) {
        field->setEnabled(true);
        field->setText(QString::number(value));
        mark_refused(field, false);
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
        show(edit_p1, value_unsigned_byte(frame));
        break;
    case P2:
        show(edit_p2, value_unsigned_byte(frame));
        break;
    case D1:
        show(edit_d1, value_unsigned_byte(frame));
        break;
    case TD:
        show(edit_td, value_unsigned_byte(frame));
        break;
    case POT_GAP:
        show(edit_gap, value_unsigned_byte(frame));
        break;
    case MOTOR_POLARITY:
        show_motor_direction(value_signed_byte(frame) != 0);
        button_motor_dir->setEnabled(true);
        break;
    case LEFT_POINT_OFFSET:
        show(edit_left, value_signed_word(frame));
        break;
    case RIGHT_POINT_OFFSET:
        show(edit_right, value_signed_word(frame));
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

// What the servo reports is shown, never written back: the toggle's own
// handler, which writes, runs only for the user's clicks.
void servoWindow::show_motor_direction(bool reverse)
{
    const QSignalBlocker showing_only(button_motor_dir);
    button_motor_dir->setChecked(reverse);
    button_motor_dir->setText(
        reverse ? QStringLiteral("Motor Install Reverse") : QStringLiteral("Motor Install Normal"));
}

void servoWindow::reset_id()
{
    myprint(QStringLiteral("detach %1").arg(appID));
    appID = 0;
    written_values.clear();
    settings_load.reset();
    update_settings_buttons();
    servoList->show_attached(0, -1);
    disable_UI();
}

void servoWindow::disable_UI()
{
    for (QWidget *control : std::initializer_list<QWidget *>{button_left, button_center,
             button_right, edit_left, edit_center, edit_right, button_120, button_90, button_180,
             button_motor_dir, edit_p1, edit_p2, edit_d1, edit_td, edit_gap})
        control->setEnabled(false);
}
