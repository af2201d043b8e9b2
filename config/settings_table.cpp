/*
 * Searches the constexpr settings table and its choices from the front and returns the first match
 * as a pointer into the table, which callers must not free.
 */
#include "config/settings_table.h"

#include <QCoreApplication>

#include <cstring>

const Setting *setting_of(std::uint8_t item)
{
    for (const Setting &setting : SERVO_SETTINGS)
        if (setting.item == item)
            return &setting;
    return nullptr;
}

const Setting *setting_by_key(const char *key)
{
    for (const Setting &setting : SERVO_SETTINGS)
        if (std::strcmp(setting.file_key, key) == 0)
            return &setting;
    return nullptr;
}

const SettingChoice *choice_of(const Setting &setting, int value)
{
    // A text field's row has null choices and a count of 0, so the loop body is skipped and
    // nullptr comes back.
    for (const SettingChoice &choice : choices_of(setting))
        if (choice.value == value)
            return &choice;
    return nullptr;
}

const SettingChoice *choice_named(const Setting &setting, const char *name)
{
    for (const SettingChoice &choice : choices_of(setting))
        if (std::strcmp(choice.name, name) == 0)
            return &choice;
    return nullptr;
}

QString setting_text(const char *text)
{
    return text ? QCoreApplication::translate("Setting", text) : QString();
}
