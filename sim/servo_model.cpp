/*
 * Plays one servo: each frame the master sends passes through hear(), which queues reads and
 * applies writes to the live array, then lets answer() build a reply if the frame also polls this
 * slot. The ID check and the slot check are independent, so a read sent to another slot waits in
 * the queue until this one is polled.
 */
#include "sim/servo_model.h"

#include "config/parameter_items.h"
#include "link/bus_frame.h"

ServoModel::ServoModel(int slot, std::uint16_t app_id)
    : phy_slot(slot & BusFrame::SLOT_MASK)
    , application_id(app_id)
{
    // Plausible factory settings.
    set_value(PHYID, static_cast<std::uint16_t>(phy_slot));
    set_value(SERVOID, app_id);
    set_value(REFRESH_T, 20);
    set_value(RANGE, RANGE_120);
    set_value(PWM_PULSE_TYPE, 1);
    set_value(CURRENT_LIMIT, 120);
    set_value(P1, 120);
    set_value(P2, 60);
    set_value(D1, 30);
    set_value(D2, 10);
    set_value(TD, 8);
    set_value(MOTOR_POLARITY, 0);
    set_value(POT_GAP, 3);
    // Negative values are kept as 16-bit two's complement: -200 is held as 65336 (0xFF38).
    set_value(LEFT_POINT_OFFSET, static_cast<std::uint16_t>(-200));
    set_value(RIGHT_POINT_OFFSET, 200);
}

void ServoModel::set_value(std::uint8_t item, std::uint16_t value)
{
    live[item] = value;
    saved[item] = value;
}

void ServoModel::power_cycle()
{
    live = saved;
    pending_reads.clear();
}

std::optional<QByteArray> ServoModel::hear(const QByteArray &frame)
{
    if (!BusFrame::is_valid(frame))
        return std::nullopt;

    if (BusFrame::app_id(frame) == application_id) {
        const std::uint8_t item = frame_item(frame);
        const std::uint8_t x = BusFrame::byte_at(frame, BusFrame::OFFSET_VALUE);
        const std::uint8_t y = BusFrame::byte_at(frame, BusFrame::OFFSET_VALUE + 1);
        switch (BusFrame::byte_at(frame, BusFrame::OFFSET_PRIM)) {
        case BusFrame::PRIM_READ:
            pending_reads.append(item);
            break;
        case BusFrame::PRIM_WRITE:
            if (item == SAVE_FILE) {
                saved = live;
                ++saves;
            } else if (item == TRESK_CMD) {
                move_log.append(y);
            } else {
                // The low byte comes first: bytes 0x2C and 0x01 make 300.
                live[item] = static_cast<std::uint16_t>(x | y << 8);
            }
            break;
        default:
            break;
        }
    }

    if (quiet
        || BusFrame::phyid_index(BusFrame::byte_at(frame, BusFrame::OFFSET_PHYID)) != phy_slot)
        return std::nullopt;
    return answer();
}

QByteArray ServoModel::answer()
{
    QByteArray reply = BusFrame::make(BusFrame::PRIM_DATA, application_id);
    if (!pending_reads.isEmpty()) {
        const std::uint8_t item = pending_reads.takeFirst();
        // The value is taken when the answer is built, so a write heard after the read request
        // already shows in the response.
        reply = BusFrame::make(BusFrame::PRIM_RESPONSE, application_id, item, live[item]);
    }
    BusFrame::address(reply, phy_slot);
    // XOR with a non-zero constant always changes the byte, whatever the checksum was.
    if (corrupt)
        reply[BusFrame::OFFSET_CHECKSUM]
            = static_cast<char>(reply[BusFrame::OFFSET_CHECKSUM] ^ 0x5A);
    return reply;
}
