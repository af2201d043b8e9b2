#pragma once

#include <cstdint>

/// Every configuration item, once: its constant's name and its code, byte 5
/// of a request or response. The constants below and item_name()
/// (config/parameter_items.h) are both made from this list.
#define SERVO_ITEM_CODES(ITEM)                                                                     \
    ITEM(PHYID, 0)                                                                                 \
    ITEM(SERVOID, 1)                                                                               \
    ITEM(REFRESH_T, 2)                                                                             \
    ITEM(RANGE, 4)                                                                                 \
    ITEM(DIRECTION, 5)                                                                             \
    ITEM(PWM_PULSE_TYPE, 6)                                                                        \
    ITEM(WENDL_CHANNEL_ID, 7)                                                                      \
    ITEM(CURRENT_LIMIT, 16)                                                                        \
    ITEM(P1, 17)                                                                                   \
    ITEM(P2, 18)                                                                                   \
    ITEM(D1, 19)                                                                                   \
    ITEM(D2, 20)                                                                                   \
    ITEM(TD, 21)                                                                                   \
    ITEM(MOTOR_POLARITY, 32)                                                                       \
    ITEM(POT_GAP, 33)                                                                              \
    ITEM(LEFT_POINT_OFFSET, 34)                                                                    \
    ITEM(RIGHT_POINT_OFFSET, 35)                                                                   \
    ITEM(SAVE_FILE, 48)                                                                            \
    ITEM(DATA_TYPE, 49)                                                                            \
    ITEM(TRESK_CMD, 50)

#define SERVO_ITEM_CONSTANT(name, code) constexpr std::uint8_t name = code;
SERVO_ITEM_CODES(SERVO_ITEM_CONSTANT)
#undef SERVO_ITEM_CONSTANT

/// Values of RANGE: the range buttons send them, responses report them.
constexpr std::uint8_t RANGE_120 = 0;
constexpr std::uint8_t RANGE_90 = 1;
constexpr std::uint8_t RANGE_180 = 2;

/// Byte 7 of a TRESK_CMD write: where the servo moves.
constexpr std::uint8_t TRESK_LEFT = 0x00;
constexpr std::uint8_t TRESK_CENTER = 0x20;
constexpr std::uint8_t TRESK_RIGHT = 0x40;
