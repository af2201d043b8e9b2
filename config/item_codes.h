#pragma once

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

/// Values of RANGE: the range buttons send them, responses report them.
constexpr std::uint8_t RANGE_120 = 0;
constexpr std::uint8_t RANGE_90 = 1;
constexpr std::uint8_t RANGE_180 = 2;

/// Byte 7 of a TRESK_CMD write: where the servo moves.
constexpr std::uint8_t TRESK_LEFT = 0x00;
constexpr std::uint8_t TRESK_CENTER = 0x20;
constexpr std::uint8_t TRESK_RIGHT = 0x40;
