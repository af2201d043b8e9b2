#pragma once

#include "config/item_codes.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <cstddef>
#include <cstdint>

/// How a setting's value travels in bytes 6-7 of a frame.
enum class Packing {
    UnsignedByte, ///< byte 6, 0 to 255
    SignedByte, ///< byte 6 in two's complement
    SignedWord, ///< bytes 6 (low) and 7 (high) in two's complement
};

/// The values a setting can hold, as the window writes and shows them.
struct ValueRange
{
    int minimum;
    int maximum;
};

/// A value of a setting that has a name of its own, and the control that
/// shows it: a range button, or a state of the motor toggle.
struct SettingChoice
{
    int value;
    /// The value in words: "90 Deg", "reverse".
    const char *text;
    /// The value's name on the command line, in lower case: "90", "reverse".
    const char *name;
    /// The range button's object name, or the toggle's.
    const char *control;
    /// The button's caption, or the toggle's caption in that state.
    const char *caption;
    /// The range button's accessible name and tooltip; none for the toggle's states.
    const char *accessible_name;
    const char *tooltip;
    /// The button's place in the grid; -1 for the toggle's states.
    int row;
    int column;
};

/// What in the window shows a setting and writes it.
enum class Shown {
    Field, ///< a text field that takes a number
    Buttons, ///< one button per choice; the disabled one marks the servo's value
    Toggle, ///< a checkable button: checked is choice 1, unchecked choice 0
};

/// Everything about one setting of the servo, in one row: the bus item, the
/// file's key, the words for people, the control that shows it, its packing
/// and its range. A new setting is a new row.
struct Setting
{
    std::uint8_t item;
    /// The key in a settings file. Written out here, so that renaming an item
    /// constant never changes the file format.
    const char *file_key;
    /// What a person calls it in a sentence: "P1", "gap", "left end offset".
    const char *label;
    Shown shown;
    /// The field's or the toggle's object name; none for buttons, which are
    /// the choices.
    const char *control;
    /// The name inside the field's frame.
    const char *caption;
    /// The field's or the toggle's accessible name and tooltip.
    const char *accessible_name;
    const char *tooltip;
    /// The field's or the toggle's place in the grid.
    int row;
    int column;
    Packing packing;
    ValueRange range;
    const SettingChoice *choices;
    std::size_t choice_count;
};

// The words for people are in the user's language where they are shown:
// setting_text() gives them.
inline constexpr SettingChoice RANGE_CHOICES[] = {
    {RANGE_120, QT_TRANSLATE_NOOP("Setting", "120 Deg"), "120", "button_120",
        QT_TRANSLATE_NOOP("Setting", "120 Deg"),
        QT_TRANSLATE_NOOP("Setting", "120 Deg: travel range 120 degrees"),
        QT_TRANSLATE_NOOP("Setting",
            "Sets the servo's travel range to 120 degrees and saves it; the disabled range "
            "button marks the current range"),
        3, 0},
    {RANGE_90, QT_TRANSLATE_NOOP("Setting", "90 Deg"), "90", "button_90",
        QT_TRANSLATE_NOOP("Setting", "90 Deg"),
        QT_TRANSLATE_NOOP("Setting", "90 Deg: travel range 90 degrees"),
        QT_TRANSLATE_NOOP("Setting",
            "Sets the servo's travel range to 90 degrees and saves it; the disabled range "
            "button marks the current range"),
        3, 1},
    {RANGE_180, QT_TRANSLATE_NOOP("Setting", "180 Deg"), "180", "button_180",
        QT_TRANSLATE_NOOP("Setting", "180 Deg"),
        QT_TRANSLATE_NOOP("Setting", "180 Deg: travel range 180 degrees"),
        QT_TRANSLATE_NOOP("Setting",
            "Sets the servo's travel range to 180 degrees and saves it; the disabled range "
            "button marks the current range"),
        3, 2},
};

inline constexpr SettingChoice MOTOR_POLARITY_CHOICES[] = {
    //: the motor's mounting direction, as a value in a sentence
    {0, QT_TRANSLATE_NOOP("Setting", "normal"), "normal", "button_motor_dir",
        QT_TRANSLATE_NOOP("Setting", "Motor Install Normal"), nullptr, nullptr, -1, -1},
    //: the motor's mounting direction, as a value in a sentence
    {1, QT_TRANSLATE_NOOP("Setting", "reverse"), "reverse", "button_motor_dir",
        QT_TRANSLATE_NOOP("Setting", "Motor Install Reverse"), nullptr, nullptr, -1, -1},
};

/// The nine settings, in the order they are read as soon as a servo attaches.
inline constexpr std::array<Setting, 9> SERVO_SETTINGS = {{
    //: the travel range, named in a sentence
    {RANGE, "range", QT_TRANSLATE_NOOP("Setting", "range"), Shown::Buttons, nullptr, nullptr,
        nullptr, nullptr, -1, -1, Packing::SignedByte, {RANGE_120, RANGE_180}, RANGE_CHOICES, 3},
    {P1, "p1", QT_TRANSLATE_NOOP("Setting", "P1"), Shown::Field, "edit_p1",
        QT_TRANSLATE_NOOP("Setting", "P1"), QT_TRANSLATE_NOOP("Setting", "P1 gain (0-255)"),
        QT_TRANSLATE_NOOP("Setting",
            "P1 gain, a whole number from 0 to 255; Return writes it to the servo, saves it and "
            "reads it back"),
        5, 0, Packing::UnsignedByte, {0, 255}, nullptr, 0},
    {P2, "p2", QT_TRANSLATE_NOOP("Setting", "P2"), Shown::Field, "edit_p2",
        QT_TRANSLATE_NOOP("Setting", "P2"), QT_TRANSLATE_NOOP("Setting", "P2 gain (0-255)"),
        QT_TRANSLATE_NOOP("Setting",
            "P2 gain, a whole number from 0 to 255; Return writes it to the servo, saves it and "
            "reads it back"),
        5, 2, Packing::UnsignedByte, {0, 255}, nullptr, 0},
    {D1, "d1", QT_TRANSLATE_NOOP("Setting", "D1"), Shown::Field, "edit_d1",
        QT_TRANSLATE_NOOP("Setting", "D1"), QT_TRANSLATE_NOOP("Setting", "D1 gain (0-255)"),
        QT_TRANSLATE_NOOP("Setting",
            "D1 gain, a whole number from 0 to 255; Return writes it to the servo, saves it and "
            "reads it back"),
        6, 0, Packing::UnsignedByte, {0, 255}, nullptr, 0},
    //: the derivative time
    {TD, "td", QT_TRANSLATE_NOOP("Setting", "TD"), Shown::Field, "edit_td",
        QT_TRANSLATE_NOOP("Setting", "TD"), QT_TRANSLATE_NOOP("Setting", "TD (0-255)"),
        QT_TRANSLATE_NOOP("Setting",
            "TD, a whole number from 0 to 255; Return writes it to the servo, saves it and "
            "reads it back"),
        6, 2, Packing::UnsignedByte, {0, 255}, nullptr, 0},
    //: the motor's mounting direction, named in a sentence
    {MOTOR_POLARITY, "motor_polarity", QT_TRANSLATE_NOOP("Setting", "motor direction"),
        Shown::Toggle, "button_motor_dir", nullptr,
        QT_TRANSLATE_NOOP("Setting", "Motor mounting direction (checked: reverse)"),
        QT_TRANSLATE_NOOP("Setting",
            "Switches the motor's mounting direction between normal and reverse and saves it"),
        4, 1, Packing::SignedByte, {0, 1}, MOTOR_POLARITY_CHOICES, 2},
    //: the potentiometer's dead band, named in a sentence ("gap = 4 saved")
    {POT_GAP, "pot_gap", QT_TRANSLATE_NOOP("Setting", "gap"), Shown::Field, "edit_gap",
        //: the potentiometer's dead band, in the frame of its field
        QT_TRANSLATE_NOOP("Setting", "Gap"),
        QT_TRANSLATE_NOOP("Setting", "Potentiometer gap (0-255)"),
        QT_TRANSLATE_NOOP("Setting",
            "Potentiometer gap, a whole number from 0 to 255; Return writes it to the servo, "
            "saves it and reads it back"),
        7, 1, Packing::UnsignedByte, {0, 255}, nullptr, 0},
    //: the offset of the travel's left end, named in a sentence
    {LEFT_POINT_OFFSET, "left_point_offset", QT_TRANSLATE_NOOP("Setting", "left end offset"),
        Shown::Field, "edit_left",
        //: the offset of the travel's left end, in the frame of its field
        QT_TRANSLATE_NOOP("Setting", "Left end"),
        QT_TRANSLATE_NOOP("Setting", "Left end offset (-32768 to 32767)"),
        QT_TRANSLATE_NOOP("Setting",
            "Left end offset, a whole number from -32768 to 32767; Return writes it to the "
            "servo, saves it and reads it back"),
        2, 0, Packing::SignedWord, {-32768, 32767}, nullptr, 0},
    //: the offset of the travel's right end, named in a sentence
    {RIGHT_POINT_OFFSET, "right_point_offset", QT_TRANSLATE_NOOP("Setting", "right end offset"),
        Shown::Field, "edit_right",
        //: the offset of the travel's right end, in the frame of its field
        QT_TRANSLATE_NOOP("Setting", "Right end"),
        QT_TRANSLATE_NOOP("Setting", "Right end offset (-32768 to 32767)"),
        QT_TRANSLATE_NOOP("Setting",
            "Right end offset, a whole number from -32768 to 32767; Return writes it to the "
            "servo, saves it and reads it back"),
        2, 2, Packing::SignedWord, {-32768, 32767}, nullptr, 0},
}};

/// The items read one after another as soon as a servo attaches: the
/// table's items in its order.
inline constexpr std::array<std::uint8_t, SERVO_SETTINGS.size()> servo_param_prims = [] {
    std::array<std::uint8_t, SERVO_SETTINGS.size()> items{};
    for (std::size_t i = 0; i < SERVO_SETTINGS.size(); ++i)
        items[i] = SERVO_SETTINGS[i].item;
    return items;
}();

/// The read sequence's position once every item has answered.
constexpr int READ_SEQUENCE_END = int(servo_param_prims.size());

/// The row of \a item; nullptr for an item that is not one of the settings.
const Setting *setting_of(std::uint8_t item);

/// The row whose file key is \a key; nullptr when none is.
const Setting *setting_by_key(const char *key);

/// The choice of \a setting whose value is \a value; nullptr when none is.
const SettingChoice *choice_of(const Setting &setting, int value);

/// The choice of \a setting whose name is \a name; nullptr when none is.
const SettingChoice *choice_named(const Setting &setting, const char *name);

/// A text of the table (a label, a caption, a tooltip, a choice's words) in
/// the user's language; empty for none.
QString setting_text(const char *text);

/// The choices of \a setting, for range-for.
struct ChoiceList
{
    const SettingChoice *first;
    std::size_t count;
    const SettingChoice *begin() const { return first; }
    const SettingChoice *end() const { return first + count; }
};
inline ChoiceList choices_of(const Setting &setting)
{
    return {setting.choices, setting.choice_count};
}
