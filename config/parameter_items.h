#pragma once

#include "config/item_codes.h"
#include "config/settings_table.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

/// The item's name as its constant spells it, or an empty string for an
/// undefined code.
const char *item_name(std::uint8_t item);

/// What a person calls a setting the window shows: "P1", "gap", "left end
/// offset", "range", "motor direction"; the code's name for any other item.
QString item_label(std::uint8_t item);

/// item_label() as it begins a sentence: "P1", "Gap", "Left end offset".
QString item_title(std::uint8_t item);

/// One-byte gains and the gap hold 0 to 255, the end offsets -32768 to
/// 32767, the range 0 to 2, the motor direction 0 or 1.
ValueRange value_range(std::uint8_t item);

/// A setting's value as the window shows it: "150", "-200", "180 Deg",
/// "reverse".
QString value_text(std::uint8_t item, int value);

// Requests leave bytes 1 and 9 at 0: the link worker fills in the physical ID
// byte and the checksum when it sends them.

/// 08 00 30 aL aH item 00 00 00 00.
QByteArray read_request(std::uint16_t app_id, std::uint8_t item);

/// 08 00 31 aL aH item x y 00 00.
QByteArray write_request(
    std::uint16_t app_id, std::uint8_t item, std::uint8_t x, std::uint8_t y = 0);

/// A write of the low 8 bits of \a number (two's complement for a negative one).
QByteArray write_byte(std::uint16_t app_id, std::uint8_t item, std::uint64_t number);

/// A write of the low 16 bits of \a number, low byte first.
QByteArray write_word(std::uint16_t app_id, std::uint8_t item, std::uint64_t number);

/// The save request: a write of SAVE_FILE with zero value bytes.
QByteArray save_request(std::uint16_t app_id);

/// Byte 5 of a frame.
std::uint8_t frame_item(const QByteArray &frame);

/// Byte 6 of a response, 0-255.
int value_unsigned_byte(const QByteArray &frame);

/// Byte 6 of a response in two's complement, -128 to 127.
int value_signed_byte(const QByteArray &frame);

/// Bytes 6 (low) and 7 (high) of a response in two's complement.
int value_signed_word(const QByteArray &frame);

/// The value of a response read as its setting packs it (an unsigned byte
/// for an item that is not a setting).
int response_value(const QByteArray &frame);

/// The write of \a value to setting \a item, packed as the item packs it.
QByteArray write_value(std::uint16_t app_id, std::uint8_t item, int value);
