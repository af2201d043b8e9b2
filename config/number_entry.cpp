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
