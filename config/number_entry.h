#pragma once

#include "config/parameter_items.h"

#include <QString>

#include <cstdint>
#include <optional>

/// Reads a field's number: blanks at both ends ignored, an optional + or -
/// sign, then one or more decimal digits (leading zeros allowed). Anything
/// else gives nothing.
///
/// The result is the number modulo 2^64 in two's complement, so its low 8 or
/// 16 bits are exact for a number of any length.
std::optional<std::uint64_t> parse_number(const QString &text);

/// What a field's text means for a setting that holds \a range.
struct FieldNumber
{
    enum class Verdict {
        NotANumber, ///< outside the grammar above, or empty
        OutOfRange, ///< a number the setting cannot hold
        Fits,
    };
    Verdict verdict;
    int value; ///< the number, when it fits
};

/// Reads \a text by the grammar above and checks it against \a range; a
/// number of any length is judged by its true value, never by its low bits.
FieldNumber read_field_number(const QString &text, ValueRange range);
