#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>

/// Configuration item codes: byte 5 of a request or response.
constexpr std::uint8_t PHYID = 0;
constexpr std::uint8_t SERVOID = 1;
constexpr std::uint8_t REFRESH_T = 2;
constexpr std::uint8_t RANGE = 4;
constexpr std::uint8_t DIRECTION = 5;
constexpr std::uint8_t PWM_PULSE_TYPE = 6;
constexpr std::uint8_t WENDL_CHANNEL_ID = 7;
constexpr std::uint8_t CURRENT_LIMIT = 16;
constexpr std::uint8_t P1 = 17;
constexpr std::uint8_t P2 = 18;
constexpr std::uint8_t D1 = 19;
constexpr std::uint8_t D2 = 20;
constexpr std::uint8_t TD = 21;
constexpr std::uint8_t MOTOR_POLARITY = 32;
constexpr std::uint8_t POT_GAP = 33;
constexpr std::uint8_t LEFT_POINT_OFFSET = 34;
constexpr std::uint8_t RIGHT_POINT_OFFSET = 35;
constexpr std::uint8_t SAVE_FILE = 48;
constexpr std::uint8_t DATA_TYPE = 49;
constexpr std::uint8_t TRESK_CMD = 50;

/// The items read one after another as soon as a servo attaches.
constexpr std::array<std::uint8_t, 9> servo_param_prims = {
    RANGE,
    P1,
    P2,
    D1,
    TD,
    MOTOR_POLARITY,
    POT_GAP,
    LEFT_POINT_OFFSET,
    RIGHT_POINT_OFFSET,
};

/// The read sequence's position once every item has answered.
constexpr int READ_SEQUENCE_END = int(servo_param_prims.size());

/// Values of RANGE: the range buttons send them, responses report them.
constexpr std::uint8_t RANGE_120 = 0;
constexpr std::uint8_t RANGE_90 = 1;
constexpr std::uint8_t RANGE_180 = 2;

/// Byte 7 of a TRESK_CMD write: where the servo moves.
constexpr std::uint8_t TRESK_LEFT = 0x00;
constexpr std::uint8_t TRESK_CENTER = 0x20;
constexpr std::uint8_t TRESK_RIGHT = 0x40;

/// The item's name as the code above spells it, or an empty string for an
/// undefined code.
const char *item_name(std::uint8_t item);

/// What a person calls a setting the window shows: "P1", "gap", "left end
/// offset", "range", "motor direction"; the code's name for any other item.
QString item_label(std::uint8_t item);

/// item_label() as it begins a sentence: "P1", "Gap", "Left end offset".
QString item_title(std::uint8_t item);

/// The values a setting can hold, as the window writes and shows them.
struct ValueRange
{
    int minimum;
    int maximum;
};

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

/// The value of a response read as its item packs it: signed byte for the
/// range and the motor direction, unsigned byte for the gains and the gap,
/// signed 16-bit for the end offsets.
int response_value(const QByteArray &frame);

/// The write of \a value to setting \a item, packed as the item packs it.
QByteArray write_value(std::uint16_t app_id, std::uint8_t item, int value);
