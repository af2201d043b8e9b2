// What the window's servo controls show and send. A change of a setting is
// a write, a save and a read of the same item, so that the window shows what
// the servo holds; a move command is a write alone.

#include "app/servo_controls.h"

#include "app/window_text.h"

#include "app/accessible_state.h"
#include "app/button_group_focus.h"
#include "app/field_caption.h"
#include "config/number_entry.h"
#include "config/parameter_items.h"
#include "config/shared_ids.h"
#include "config/write_reply.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

/// The position buttons: where each moves the servo, and its place in row 1.
struct Position
{
    std::uint8_t command;
    const char *control;
    const char *caption;
    int column;
};

constexpr int POSITION_ROW = 1;
constexpr Position POSITIONS[] = {
    {TRESK_LEFT, "button_left", QT_TRANSLATE_NOOP("ServoControls", "Left"), 0},
    {TRESK_CENTER, "button_center", QT_TRANSLATE_NOOP("ServoControls", "Center"), 1},
    {TRESK_RIGHT, "button_right", QT_TRANSLATE_NOOP("ServoControls", "Right"), 2},
};

QPushButton *make_button(QWidget *parent, const char *name, const QString &caption)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

QLineEdit *make_field(QWidget *parent, const char *name)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(name));
    return field;
}

} // namespace

ServoControls::ServoControls(
    ServoSession &session, QGridLayout *grid, QWidget *window, std::function<bool()> bus_writing)
    : QObject(window)
    , session(session)
    , window(window)
    , bus_writing(std::move(bus_writing))
{
    const auto place = [grid, window](const Position &position) {
        QPushButton *button = make_button(window, position.control, tr(position.caption));
        grid->addWidget(button, POSITION_ROW, position.column);
        return button;
    };
    button_left = place(POSITIONS[0]);
    button_center = place(POSITIONS[1]);
    button_right = place(POSITIONS[2]);
    edit_center = make_field(window, "edit_center");
    grid->addWidget(edit_center, 2, 1);
    build_setting_controls(grid);

    // Nothing may be sent to a servo's position or range before one has
    // answered; the parameter fields stay open from the start.
    for (QWidget *control : std::initializer_list<QWidget *>{button_left, button_center,
             button_right, field_of(LEFT_POINT_OFFSET), edit_center, field_of(RIGHT_POINT_OFFSET)})
        control->setEnabled(false);
    for (QPushButton *button : setting_buttons)
        button->setEnabled(false);

    // One press, one action: a pressed range or position button hands the
    // focus to its group before its handler may disable it, so that a
    // repeated key acts on nothing. Made before the window connects the
    // buttons' handlers, so connected first.
    auto *positions = new ButtonGroupFocus(
        position_buttons(), tr("Position buttons"), WindowText::last_position(), window);
    positions->setObjectName(QStringLiteral("position_buttons"));
    auto *ranges = new ButtonGroupFocus(
        range_buttons(), tr("Travel range buttons"), WindowText::current_range(), window);
    ranges->setObjectName(QStringLiteral("range_buttons"));

    for (QLineEdit *field : setting_fields) {
        connect(field, &QLineEdit::textEdited, this, [this, field] { mark_refused(field, false); });
        field->installEventFilter(this);
    }
}

// Every setting's control, from the table of settings: a field with its
// caption, the motor toggle, or the range buttons.
void ServoControls::build_setting_controls(QGridLayout *grid)
{
    for (const Setting &setting : SERVO_SETTINGS) {
        switch (setting.shown) {
        case Shown::Field: {
            QLineEdit *field = make_field(window, setting.control);
            grid->addWidget(field, setting.row, setting.column);
            put_caption(field, setting_text(setting.caption));
            setting_fields.insert(setting.item, field);
            break;
        }
        case Shown::Toggle: {
            QPushButton *toggle
                = make_button(window, setting.control, setting_text(setting.choices[0].caption));
            toggle->setCheckable(true);
            grid->addWidget(toggle, setting.row, setting.column);
            setting_buttons.insert(QLatin1String(setting.control), toggle);
            break;
        }
        case Shown::Buttons:
            for (const SettingChoice &choice : choices_of(setting)) {
                QPushButton *button
                    = make_button(window, choice.control, setting_text(choice.caption));
                grid->addWidget(button, choice.row, choice.column);
                setting_buttons.insert(QLatin1String(choice.control), button);
            }
            break;
        }
    }
}

QPushButton *ServoControls::button(const QString &object_name) const
{
    for (QPushButton *position : position_buttons())
        if (position->objectName() == object_name)
            return position;
    return setting_buttons.value(object_name);
}

QPushButton *ServoControls::button_of(const char *object_name) const
{
    return setting_buttons.value(QLatin1String(object_name));
}

QLineEdit *ServoControls::field_of(std::uint8_t item) const
{
    return setting_fields.value(item);
}

QList<std::uint8_t> ServoControls::field_items() const
{
    QList<std::uint8_t> items;
    for (const Setting &setting : SERVO_SETTINGS)
        if (setting.shown == Shown::Field)
            items << setting.item;
    return items;
}

QList<QPushButton *> ServoControls::position_buttons() const
{
    return {button_left, button_center, button_right};
}

QList<QPushButton *> ServoControls::range_buttons() const
{
    QList<QPushButton *> buttons;
    for (const SettingChoice &choice : choices_of(*setting_of(RANGE)))
        buttons << button_of(choice.control);
    return buttons;
}

// What the session reports -------------------------------------------------

void ServoControls::show_value(std::uint8_t item, int value)
{
    // Text put into a field here is the servo's, not an edit.
    if (QLineEdit *field = field_of(item)) {
        field->setEnabled(true);
        field->setText(QString::number(value));
        mark_refused(field, false);
    } else if (item == MOTOR_POLARITY) {
        show_motor_direction(value != 0);
        button_of(setting_of(MOTOR_POLARITY)->control)->setEnabled(true);
    } else if (const Setting *setting = setting_of(item);
               setting && setting->shown == Shown::Buttons) {
        // The disabled button marks the servo's value; a value that has no
        // button marks none.
        for (const SettingChoice &choice : choices_of(*setting))
            button_of(choice.control)->setEnabled(choice.value != value);
    }

    if (!button_left->isEnabled() && !button_center->isEnabled() && !button_right->isEnabled()) {
        button_left->setEnabled(true);
        button_center->setEnabled(true);
        button_right->setEnabled(true);
    }
    give_back_parked_focus();
}

void ServoControls::disable_all()
{
    // Disabled with the focus, a control would hand it on to the next one
    // that takes it, "Connect" perhaps, where a key pressed in passing
    // would act. The window keeps it instead until that control is back.
    QWidget *focused = QApplication::focusWidget();
    if (focused && focused->window() == window && is_servo_control(focused)) {
        parked_focus = focused;
        window->setFocus(Qt::OtherFocusReason);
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

void ServoControls::clear_values()
{
    for (QLineEdit *field : setting_fields)
        field->clear();
    show_motor_direction(false);
}

bool ServoControls::is_servo_control(const QWidget *widget) const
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

// The control that had the focus when it was disabled has it again once it
// is back, unless the person has gone elsewhere meanwhile.
void ServoControls::give_back_parked_focus()
{
    if (!parked_focus || !parked_focus->isEnabled())
        return;
    if (QApplication::focusWidget() == window)
        parked_focus->setFocus(Qt::OtherFocusReason);
    parked_focus.clear();
}

// What the servo reports is shown, never written back: the toggle's own
// handler, which writes, runs only for the person's clicks.
void ServoControls::show_motor_direction(bool reverse)
{
    const Setting &setting = *setting_of(MOTOR_POLARITY);
    QPushButton *toggle = button_of(setting.control);
    const QSignalBlocker showing_only(toggle);
    toggle->setChecked(reverse);
    toggle->setText(setting_text(setting.choices[reverse ? 1 : 0].caption));
}

// The servo's value as last read back, over whatever was typed: Escape, or a
// refused number in a field that is being disabled.
void ServoControls::show_servo_value(std::uint8_t item)
{
    QLineEdit *field = field_of(item);
    const QMap<std::uint8_t, int> values = session.values();
    field->setText(values.contains(item) ? QString::number(values.value(item)) : QString());
    field->setModified(false);
    mark_refused(field, false);
}

// A refused number stays in the field, framed in red, until it is edited or
// Escape brings back the servo's value.
void ServoControls::mark_refused(QLineEdit *field, bool refused, const QString &reason)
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

// What the person asks ----------------------------------------------------

bool ServoControls::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        for (auto field = setting_fields.cbegin(); field != setting_fields.cend(); ++field)
            if (field.value() == watched) {
                show_servo_value(field.key());
                emit note_ended();
                return true;
            }
    }
    if (event->type() == QEvent::FocusOut) {
        // The field's own context menu takes the focus without ending the edit.
        const QWidget *popup = QApplication::activePopupWidget();
        const bool own_menu = static_cast<QFocusEvent *>(event)->reason() == Qt::PopupFocusReason
            && popup && popup->parentWidget() == watched;
        // A field that is being disabled (the servo fell silent) loses the
        // focus without the person finishing anything.
        for (auto field = setting_fields.cbegin(); field != setting_fields.cend(); ++field)
            if (field.value() == watched && field.value()->isEnabled()
                && field.value()->isModified() && !own_menu)
                write_field(field.key());
    }
    return QObject::eventFilter(watched, event);
}

// Slots that answer to the attached servo's ID all take what is sent to it:
// a control meant for one servo sends nothing then. Nor does it while the
// bus window writes servos, whose read-backs it would confuse.
bool ServoControls::refused_beside_bus()
{
    // Without a link or a servo the session's own refusal says it.
    if (session.can_send() != ServoSession::Refusal::None)
        return false;
    const std::uint16_t app_id = session.attached_app_id();
    const QMap<std::uint16_t, QList<int>> shared = answering_shared_ids(session.servos_heard());
    if (shared.contains(app_id)) {
        emit alert(WindowText::shared_id_refused(app_id, shared.value(app_id)));
        return true;
    }
    if (bus_writing()) {
        emit alert(WindowText::bus_writing_refused());
        return true;
    }
    return false;
}

void ServoControls::write_setting(std::uint8_t item, int value)
{
    emit acted();
    if (refused_beside_bus())
        return;
    follow_write(session.write_setting(item, value));
}

void ServoControls::write_field(std::uint8_t item)
{
    QLineEdit *field = field_of(item);
    emit acted();
    const FieldNumber number = read_field_number(field->text(), value_range(item));
    if (number.verdict != FieldNumber::Verdict::Fits) {
        const QString reason = WindowText::number_refused(item, field->text());
        mark_refused(field, true, reason);
        emit alert(reason);
        // Said once: leaving the field later repeats nothing.
        field->setModified(false);
        return;
    }
    mark_refused(field, false);
    if (refused_beside_bus()) {
        field->setModified(false);
        return;
    }
    if (!follow_write(session.write_setting(item, number.value)))
        return;
    field->setModified(false);
}

// Runs for the person's clicks only: what the servo reports is shown with
// the toggle's notifications blocked.
void ServoControls::toggle_motor(bool checked)
{
    emit acted();
    if (refused_beside_bus()) {
        show_motor_direction(!checked);
        return;
    }
    const ServoSession::Refusal refusal = session.can_send();
    if (refusal != ServoSession::Refusal::None) {
        show_motor_direction(!checked);
        emit alert(WindowText::refused(session, refusal));
        return;
    }
    // The caption always says what the toggle's state means; the read-back
    // then shows what the servo holds.
    show_motor_direction(checked);
    follow_write(session.write_setting(MOTOR_POLARITY, checked ? 1 : 0));
}

// The position buttons show the last position commanded: that one disabled.
void ServoControls::move_to(std::uint8_t position)
{
    emit acted();
    if (refused_beside_bus())
        return;
    const ServoSession::Refusal refusal = session.move_to(position);
    if (refusal != ServoSession::Refusal::None) {
        emit alert(WindowText::refused(session, refusal));
        return;
    }
    for (const Position &each : POSITIONS)
        button(QLatin1String(each.control))->setEnabled(each.command != position);
    emit note(WindowText::moving(position));
}

// What the status line says of a write comes from its own reply.
bool ServoControls::follow_write(WriteReply *reply)
{
    if (reply->is_finished()) {
        emit alert(WindowText::refused(session, reply->refusal()));
        return false;
    }
    emit note(WindowText::writing(reply->item(), reply->written()));
    connect(reply, &WriteReply::finished, this, &ServoControls::write_finished);
    return true;
}

void ServoControls::write_finished(const ServoSession::WriteReport &report)
{
    const QString outcome = WindowText::write_finished(report);
    if (outcome.isEmpty())
        return;
    if (report.outcome == ServoSession::Outcome::Confirmed)
        emit note(outcome);
    else
        emit alert(outcome);
}
