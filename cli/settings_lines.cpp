#include "cli/settings_lines.h"

#include "config/parameter_items.h"

namespace {

/// One more than the longest key, "right_point_offset".
constexpr int KEY_COLUMN = 20;

QString value_words(std::uint8_t item, int value)
{
    const QString number = QString::number(value);
    const QString text = value_text(item, value);
    return text == number ? number : QStringLiteral("%1 (%2)").arg(number, text);
}

} // namespace

QString setting_line(std::uint8_t item, int value)
{
    return ServoSettings::key(item).leftJustified(KEY_COLUMN) + value_words(item, value);
}

QString change_line(std::uint8_t item, int held, int wanted)
{
    return ServoSettings::key(item).leftJustified(KEY_COLUMN) + value_words(item, held)
        + QStringLiteral(" -> ") + value_words(item, wanted);
}
