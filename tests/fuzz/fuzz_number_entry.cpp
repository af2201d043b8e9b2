// libFuzzer target: arbitrary text in a field, through the number entry
// (parse_number() and read_field_number()), read as Latin-1, as UTF-8 and as
// UTF-16, for the range of every setting.
//
// The judge is written apart from the code under test: the grammar (blanks
// at both ends, an optional sign, ASCII digits) is checked character by
// character, and the number's true value is worked out from its significant
// digits, with Qt's own conversion as a second opinion where it can judge.
// Anything wrong aborts, which libFuzzer reports with the input.

#include "config/number_entry.h"
#include "config/parameter_items.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

void require(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "fuzz_number_entry: %s\n", what);
        std::abort();
    }
}

/// A number as the grammar reads it: its sign and its digits without
/// leading zeros ("0" for zero).
struct Written
{
    bool negative;
    QString digits;
};

std::optional<Written> by_the_grammar(const QString &text)
{
    const QString trimmed = text.trimmed();
    int at = 0;
    const bool negative = trimmed.startsWith(QLatin1Char('-'));
    if (negative || trimmed.startsWith(QLatin1Char('+')))
        at = 1;
    if (at == trimmed.size())
        return std::nullopt;
    for (int i = at; i < trimmed.size(); ++i)
        if (trimmed.at(i).unicode() < '0' || trimmed.at(i).unicode() > '9')
            return std::nullopt;
    QString digits = trimmed.mid(at);
    while (digits.size() > 1 && digits.startsWith(QLatin1Char('0')))
        digits.remove(0, 1);
    return Written{negative && digits != QLatin1String("0"), digits};
}

void check(const QString &text)
{
    const std::optional<Written> written = by_the_grammar(text);
    const std::optional<std::uint64_t> parsed = parse_number(text);
    require(parsed.has_value() == written.has_value(), "accepted or refused against the grammar");

    // The true value, where it fits in 18 digits; longer ones are far out of
    // every setting's range.
    std::optional<long long> value;
    if (written && written->digits.size() <= 18) {
        bool converted = false;
        const long long magnitude = written->digits.toLongLong(&converted);
        require(converted, "Qt cannot read the digits the grammar accepted");
        value = written->negative ? -magnitude : magnitude;
        require(*parsed == static_cast<std::uint64_t>(*value), "number read wrongly");
    }

    for (const std::uint8_t item : servo_param_prims) {
        const ValueRange range = value_range(item);
        const FieldNumber field = read_field_number(text, range);
        if (!written) {
            require(field.verdict == FieldNumber::Verdict::NotANumber, "not a number, judged one");
            continue;
        }
        const bool fits = value && *value >= range.minimum && *value <= range.maximum;
        require(
            field.verdict == (fits ? FieldNumber::Verdict::Fits : FieldNumber::Verdict::OutOfRange),
            "range judged wrongly");
        require(!fits || field.value == *value, "a number that fits read wrongly");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), int(size));
    check(QString::fromLatin1(input));
    check(QString::fromUtf8(input));
    check(QString::fromUtf16(
        reinterpret_cast<const char16_t *>(input.constData()), input.size() / 2));
    return 0;
}
