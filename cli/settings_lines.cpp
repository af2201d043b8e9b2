/*
 * Lays out settings as lines and tables of plain text. Values become words through value_word(),
 * to which setting_line() and change_line() add the code; bus_table() builds rows for
 * held_table(), which passes its cells to aligned() for spacing.
 */
#include "cli/settings_lines.h"

#include "config/settings_table.h"

namespace {

/// One more than the longest key, "right_point_offset".
constexpr int KEY_COLUMN = 20;

/// The value's name with its code beside it, as the settings file keeps it.
QString value_words(std::uint8_t item, int value)
{
    // An unnamed value comes back as its number; comparing the two avoids "3 (code 3)".
    const QString word = value_word(item, value);
    const QString number = QString::number(value);
    return word == number ? number : QStringLiteral("%1 (code %2)").arg(word, number);
}

} // namespace

// Falls back to the number if the setting is unknown or has no choice for this value.
QString value_word(std::uint8_t item, int value)
{
    const Setting *setting = setting_of(item);
    const SettingChoice *choice = setting ? choice_of(*setting, value) : nullptr;
    return choice ? QLatin1String(choice->name) : QString::number(value);
}

QString setting_line(std::uint8_t item, int value)
{
    return ServoSettings::key(item).leftJustified(KEY_COLUMN) + value_words(item, value);
}

QString change_line(std::uint8_t item, int held, int wanted)
{
    return ServoSettings::key(item).leftJustified(KEY_COLUMN) + value_words(item, held)
        + QStringLiteral(" -> ") + value_words(item, wanted);
}

QStringList aligned(const QList<QStringList> &rows)
{
    // Widths need a pass over all rows before any line can be padded. Rows may differ in length.
    QList<int> widths;
    for (const QStringList &row : rows)
        for (int column = 0; column < row.size(); ++column) {
            if (column == widths.size())
                widths << 0;
            widths[column] = qMax(widths[column], int(row.at(column).size()));
        }
    QStringList lines;
    for (const QStringList &row : rows) {
        QString line;
        // Cells are padded to the width plus 2, "id" above "258" to 5; the last stays bare,
        // leaving no trailing blanks.
        for (int column = 0; column < row.size(); ++column)
            line += column + 1 < row.size() ? row.at(column).leftJustified(widths[column] + 2)
                                            : row.at(column);
        lines << line;
    }
    return lines;
}

QStringList held_table(const QList<HeldRow> &rows, const QList<std::uint8_t> &items)
{
    QList<QStringList> lines{{QStringLiteral("id"), QStringLiteral("slot")}};
    for (std::uint8_t item : items)
        lines.first() << ServoSettings::key(item);
    for (const HeldRow &row : rows) {
        QStringList slot_numbers;
        for (int slot : row.slots_answering)
            slot_numbers << QString::number(slot);
        QStringList cells{QString::number(row.app_id), slot_numbers.join(QLatin1Char(','))};
        // contains() keeps a held 0 apart from a value not known.
        for (std::uint8_t item : items)
            cells << (row.values.contains(item) ? value_word(item, row.values.value(item))
                                                : QStringLiteral("-"));
        lines << cells;
    }
    return aligned(lines);
}

// One row per servo, so servos sharing an ID get separate rows.
QStringList bus_table(const QList<BusReader::Servo> &servos)
{
    QList<HeldRow> rows;
    for (const BusReader::Servo &servo : servos)
        rows << HeldRow{servo.app_id, {servo.slot}, servo.values};
    return held_table(
        rows, QList<std::uint8_t>(servo_param_prims.begin(), servo_param_prims.end()));
}
