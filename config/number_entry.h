#pragma once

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
