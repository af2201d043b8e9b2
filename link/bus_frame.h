#pragma once

#include <QByteArray>

#include <array>
#include <cstdint>

/// The ten-byte frame of the servo bus and the arithmetic around it.
///
/// A frame travels without any envelope: byte 0 is the marker 0x08, byte 1 the
/// encoded physical ID of the slot, byte 2 the frame type, bytes 3-4 the
/// application ID (little-endian), byte 5 the item, bytes 6-8 the value
/// (little-endian) and byte 9 the checksum.
namespace BusFrame {

constexpr int SIZE = 10;
constexpr int SLOT_COUNT = 32;
/// The bits of a physical ID byte that name its slot: the low five.
constexpr int SLOT_MASK = SLOT_COUNT - 1;
constexpr std::uint8_t MARKER = 0x08;

enum Offset : int {
    OFFSET_MARKER = 0,
    OFFSET_PHYID = 1,
    OFFSET_PRIM = 2,
    OFFSET_APPID_LOW = 3,
    OFFSET_APPID_HIGH = 4,
    OFFSET_ITEM = 5,
    OFFSET_VALUE = 6,
    OFFSET_CHECKSUM = 9,
};

/// Frame types, the byte at offset 2. An idle frame has type 0.
constexpr std::uint8_t PRIM_IDLE = 0x00;
constexpr std::uint8_t PRIM_DATA = 0x10;
constexpr std::uint8_t PRIM_READ = 0x30;
constexpr std::uint8_t PRIM_WRITE = 0x31;
constexpr std::uint8_t PRIM_RESPONSE = 0x32;

/// Physical ID byte on the wire for each slot index 0-31.
extern const std::array<std::uint8_t, SLOT_COUNT> IDTable;

/// The physical ID byte of a slot; only the low five bits of \a index count.
std::uint8_t get_phyid(int index);

/// The slot index named by a physical ID byte: its low five bits. The upper
/// three bits are not checked.
int phyid_index(std::uint8_t phyid);

/// 8-bit sum with end-around carry over entries 1 to length-1, complemented.
/// Filling: run it over a frame whose byte 9 is 0 and store the result there.
/// Checking: a received frame is valid exactly when the result over all ten
/// bytes is 0. Entries beyond the end of \a frame are not read.
std::uint8_t crc_check(const QByteArray &frame, int length);

/// Byte \a offset of \a frame as an unsigned number, 0 when the frame is shorter.
std::uint8_t byte_at(const QByteArray &frame, int offset);

/// Bytes 3-4: the application ID naming the servo.
std::uint16_t app_id(const QByteArray &frame);

/// An unaddressed frame: the marker, \a prim, the application ID, the item and
/// \a value in bytes 6-7; bytes 1, 8 and 9 are 0.
QByteArray make(
    std::uint8_t prim, std::uint16_t app_id = 0, std::uint8_t item = 0, std::uint16_t value = 0);

/// The frame sent when nothing is queued: 08 00 00 00 00 00 00 00 00 00.
QByteArray idle_frame();

/// Fills in byte 1 for \a slot and the checksum in byte 9 of a ten-byte frame.
void address(QByteArray &frame, int slot);

/// True when \a block is a whole frame with the marker and a checksum that holds.
bool is_valid(const QByteArray &block);

/// True when \a frame is what the worker sends: a whole frame with the marker,
/// a physical ID byte from the table and a checksum that holds.
bool is_sound(const QByteArray &frame);

/// "08 A1 30 ..." for traces and logs.
QByteArray to_hex(const QByteArray &frame);

} // namespace BusFrame
