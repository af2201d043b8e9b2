/*
 * Sets up a virtual bus with its servos for the life of a test and stops it at the end, with
 * helpers to set and read a servo's values.
 */
#include "support/virtual_line.h"

#include "config/item_codes.h"
#include "config/parameter_items.h"

VirtualLine::VirtualLine(const QList<std::pair<int, std::uint16_t>> &servos)
{
    for (const auto &[slot, app_id] : servos)
        bus.add_servo(slot, app_id);
    started = bus.start();
}

VirtualLine::~VirtualLine()
{
    bus.stop();
}

void VirtualLine::set(int index, std::uint8_t item, int value)
{
    bus.with_servo(
        index, [item, value](ServoModel &servo) { servo.set_value(item, std::uint16_t(value)); });
}

int VirtualLine::saved(int index, std::uint8_t item) const
{
    const int raw = bus.servo(index).saved_value(item);
    // Raw values are unsigned 16-bit numbers: for a setting whose range goes below zero, 65534 is
    // read as -2.
    return value_range(item).minimum < 0 ? int(std::int16_t(raw)) : raw;
}

void VirtualLine::tell_apart()
{
    for (int index = 0; index < bus.servo_count(); ++index) {
        set(index, P1, 10 + index);
        set(index, POT_GAP, index);
    }
}
