/*
 * Builds, addresses and checks bus frames. make() leaves the physical ID and checksum at zero, and
 * address() fills both once the slot is known. Even an idle frame fails is_valid() before that,
 * because its zero bytes give a checksum result of 0xFF.
 */
#include "link/bus_frame.h"

namespace BusFrame {

// The low five bits of each entry equal its index, which phyid_index() relies on: entry 9 is 0xE9,
// and 0xE9 & 0x1F is 9.
const std::array<std::uint8_t, SLOT_COUNT> IDTable = {
    0x00, 0xA1, 0x22, 0x83, 0xE4, 0x45, 0xC6, 0x67, //
    0x48, 0xE9, 0x6A, 0xCB, 0xAC, 0x0D, 0x8E, 0x2F, //
    0xD0, 0x71, 0xF2, 0x53, 0x34, 0x95, 0x16, 0xB7, //
    0x98, 0x39, 0xBA, 0x1B, 0x7C, 0xDD, 0x5E, 0xFF, //
};

std::uint8_t get_phyid(int index)
{
    // The unsigned cast and mask keep any index inside the table: 32 becomes 0 and -1 becomes 31.
    return IDTable[static_cast<unsigned>(index) & SLOT_MASK];
}

int phyid_index(std::uint8_t phyid)
{
    return phyid & SLOT_MASK;
}

std::uint8_t crc_check(const QByteArray &frame, int length)
{
    // Sizes are int in Qt 5 and qsizetype in Qt 6; the end fits an int either way.
    const int end = frame.size() < length ? static_cast<int>(frame.size()) : length;
    unsigned crc = 0;
    for (int i = 1; i < end; ++i) {
        crc += static_cast<std::uint8_t>(frame[i]);
        // Folds the carry back in: 0xFF + 0x02 is 0x101, adding the carry gives 0x102, and the
        // mask leaves 0x02.
        crc += crc >> 8;
        crc &= 0xFF;
    }
    return static_cast<std::uint8_t>(0xFF - crc);
}

std::uint8_t byte_at(const QByteArray &frame, int offset)
{
    return offset >= 0 && offset < frame.size() ? static_cast<std::uint8_t>(frame[offset]) : 0;
}

std::uint16_t app_id(const QByteArray &frame)
{
    return static_cast<std::uint16_t>(
        byte_at(frame, OFFSET_APPID_LOW) | byte_at(frame, OFFSET_APPID_HIGH) << 8);
}

QByteArray make(std::uint8_t prim, std::uint16_t app_id, std::uint8_t item, std::uint16_t value)
{
    QByteArray frame(SIZE, '\0');
    frame[OFFSET_MARKER] = static_cast<char>(MARKER);
    frame[OFFSET_PRIM] = static_cast<char>(prim);
    frame[OFFSET_APPID_LOW] = static_cast<char>(app_id & 0xFF);
    frame[OFFSET_APPID_HIGH] = static_cast<char>(app_id >> 8);
    frame[OFFSET_ITEM] = static_cast<char>(item);
    frame[OFFSET_VALUE] = static_cast<char>(value & 0xFF);
    frame[OFFSET_VALUE + 1] = static_cast<char>(value >> 8);
    return frame;
}

QByteArray idle_frame()
{
    return make(PRIM_IDLE);
}

void address(QByteArray &frame, int slot)
{
    frame[OFFSET_PHYID] = static_cast<char>(get_phyid(slot));
    // The checksum covers bytes 1 to 8 only, whatever byte 9 held before.
    frame[OFFSET_CHECKSUM] = 0;
    frame[OFFSET_CHECKSUM] = static_cast<char>(crc_check(frame, SIZE));
}

bool is_valid(const QByteArray &block)
{
    // The stored checksum brings the sum to 0xFF, whose complement is 0.
    return block.size() == SIZE && byte_at(block, OFFSET_MARKER) == MARKER
        && crc_check(block, SIZE) == 0;
}

bool is_sound(const QByteArray &frame)
{
    const std::uint8_t phyid = byte_at(frame, OFFSET_PHYID);
    // Looking the slot up again catches wrong upper bits: 0x01 names slot 1, whose table byte is
    // 0xA1, so it is rejected.
    return is_valid(frame) && get_phyid(phyid_index(phyid)) == phyid;
}

QByteArray to_hex(const QByteArray &frame)
{
    return frame.toHex(' ').toUpper();
}

} // namespace BusFrame
