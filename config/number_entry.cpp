#include "config/number_entry.h"

std::optional<std::uint64_t> parse_number(const QString &text)
{
    const QString number = text.trimmed();
    int pos = 0;
    const bool negative = number.startsWith(QLatin1Char('-'));
    if (negative || number.startsWith(QLatin1Char('+')))
        pos = 1;
    if (pos == number.size())
        return std::nullopt;

    std::uint64_t value = 0;
    for (; pos < number.size(); ++pos) {
        const QChar c = number.at(pos);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        // Unsigned arithmetic wraps, keeping the low bits of a number of any length.
        value = value * 10 + static_cast<std::uint64_t>(c.unicode() - '0');
    }
    return negative ? ~value + 1 : value;
}

FieldNumber read_field_number(const QString &text, ValueRange range)
{
    if (!parse_number(text))
        return {FieldNumber::Verdict::NotANumber, 0};
    const QString number = text.trimmed();
    const bool negative = number.startsWith(QLatin1Char('-'));
    const bool sign = negative || number.startsWith(QLatin1Char('+'));
    const QString digits = number.mid(sign ? 1 : 0);
    int first = 0;
    while (first < digits.size() - 1 && digits.at(first) == QLatin1Char('0'))
        ++first;
    // Nine digits hold any number up to 999999999, far beyond every setting's
    // range; anything longer is out of range whatever its low bits say.
    const QString significant = digits.mid(first);
    if (significant.size() > 9)
        return {FieldNumber::Verdict::OutOfRange, 0};
    const long long value = (negative ? -1 : 1) * significant.toLongLong();
    if (value < range.minimum || value > range.maximum)
        return {FieldNumber::Verdict::OutOfRange, 0};
    return {FieldNumber::Verdict::Fits, static_cast<int>(value)};
}
