#pragma once

#include "config/servo_session.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>

class QGridLayout;
class QLineEdit;
class QPushButton;
class QWidget;
class WriteReply;

/// The main window's fifteen servo controls: the position buttons, the
/// unused center field, and each setting's field, toggle or buttons as the
/// table of settings (config/settings_table.h) describes them. It shows the
/// attached servo's values as the session reports them and asks the
/// session for the writes and moves that the window's handlers
/// (config/control_actions.cpp) hand to it; what the status line should say
/// of them comes out as note() and alert().
///
/// A QObject, not a widget: the controls are the window's own children in
/// the window's grid, at their places and with the object names that the
/// window's tests, tools and assistive technology know.
class ServoControls : public QObject
{
    Q_OBJECT

public:
    /// Builds the controls into \a grid of \a window, disabled but for the
    /// parameter fields, which are open from the start. \a bus_writing tells
    /// whether the bus window is writing servos: a control sends nothing then.
    ServoControls(ServoSession &session, QGridLayout *grid, QWidget *window,
        std::function<bool()> bus_writing);

    /// The button named \a object_name ("button_left", "button_90",
    /// "button_motor_dir"); nullptr for none.
    QPushButton *button(const QString &object_name) const;
    /// The field that shows \a item; nullptr when a button shows it.
    QLineEdit *field_of(std::uint8_t item) const;
    /// The items that fields show, in the table's order.
    QList<std::uint8_t> field_items() const;
    QList<QPushButton *> position_buttons() const;
    QList<QPushButton *> range_buttons() const;

    // What the session reports.

    /// Shows \a value of \a item, as the servo reported it: a field's text,
    /// the toggle's state and caption, or the range button that marks it.
    /// Every response brings the position buttons back.
    void show_value(std::uint8_t item, int value);
    /// Disables all fifteen; their texts and the toggle's state stay.
    void disable_all();
    /// Empties the fields and shows the motor direction as normal: the
    /// values shown belonged to another servo.
    void clear_values();

    // What the person asks.

    /// Moves the servo (TRESK_LEFT, TRESK_CENTER, TRESK_RIGHT): the button
    /// of the position commanded last is disabled.
    void move_to(std::uint8_t position);
    /// Writes \a value to \a item, saves it and reads it back.
    void write_setting(std::uint8_t item, int value);
    /// Writes the number in \a item's field, or says why not.
    void write_field(std::uint8_t item);
    /// The person switched the motor toggle to \a checked.
    void toggle_motor(bool checked);
    /// A control of the attached servo sends nothing, and says why, while
    /// other slots answer to its ID or the bus window writes servos.
    bool refused_beside_bus();

signals:
    /// The person used a control.
    void acted();
    /// Something the status line should say until something else happens.
    void note(const QString &text);
    /// The same, for something that went wrong.
    void alert(const QString &text);
    /// What the status line said is over: it says where things stand.
    void note_ended();

protected:
    /// Escape in a field brings back the servo's value; a field that loses
    /// the keyboard focus after an edit has finished it.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build_setting_controls(QGridLayout *grid);
    QPushButton *button_of(const char *object_name) const;
    /// Says that \a reply's write was sent, and later what became of it;
    /// false, and the refusal said, when it was refused.
    bool follow_write(WriteReply *reply);
    void write_finished(const ServoSession::WriteReport &report);
    void mark_refused(QLineEdit *field, bool refused, const QString &reason = QString());
    void show_servo_value(std::uint8_t item);
    void show_motor_direction(bool reverse);
    bool is_servo_control(const QWidget *widget) const;
    void give_back_parked_focus();

    ServoSession &session;
    QWidget *window;
    std::function<bool()> bus_writing;

    QPushButton *button_left = nullptr;
    QPushButton *button_center = nullptr;
    QPushButton *button_right = nullptr;
    QLineEdit *edit_center = nullptr;
    /// The controls that show each setting: a field, the toggle, or one
    /// button per choice.
    QHash<std::uint8_t, QLineEdit *> setting_fields;
    QHash<QString, QPushButton *> setting_buttons;
    /// The servo control that had the focus when it was disabled.
    QPointer<QWidget> parked_focus;
};
