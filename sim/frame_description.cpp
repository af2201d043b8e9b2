/*
 * Turns raw bus blocks into log text. frame_log_line() sets time, source and hex in columns and
 * ends with describe_frame(), which names the primitive, slot, app and item and takes values from
 * frame_value_text(). reach_text() works apart from these, matching a request's app ID against the
 * servos on the bus.
 */
#include "sim/frame_description.h"

#include "config/parameter_items.h"
#include "link/bus_frame.h"
#include "sim/virtual_bus.h"

#include <QStringList>

namespace {

QString prim_name(std::uint8_t prim)
{
    switch (prim) {
    case BusFrame::PRIM_IDLE:
        return QStringLiteral("idle");
    case BusFrame::PRIM_DATA:
        return QStringLiteral("PRIM_DATA");
    case BusFrame::PRIM_READ:
        return QStringLiteral("PRIM_READ");
    case BusFrame::PRIM_WRITE:
        return QStringLiteral("PRIM_WRITE");
    case BusFrame::PRIM_RESPONSE:
        return QStringLiteral("PRIM_RESPONSE");
    default:
        // Only the digits are upper-cased, so the prefix stays 0x; they are zero-padded to two, so
        // 0xA gives "type 0x0A".
        return QStringLiteral("type 0x%1")
            .arg(QString::number(prim, 16).toUpper(), 2, QLatin1Char('0'));
    }
}

QString item_text(std::uint8_t item)
{
    const QString name = QString::fromLatin1(item_name(item));
    return name.isEmpty() ? QStringLiteral("item %1").arg(item) : name;
}

QString move_text(std::uint8_t position)
{
    switch (position) {
    case TRESK_LEFT:
        return QStringLiteral("Left");
    case TRESK_CENTER:
        return QStringLiteral("Center");
    case TRESK_RIGHT:
        return QStringLiteral("Right");
    default:
        return QStringLiteral("0x%1").arg(
            QString::number(position, 16).toUpper(), 2, QLatin1Char('0'));
    }
}

} // namespace

QString frame_value_text(const QByteArray &frame)
{
    const std::uint8_t item = frame_item(frame);
    // Settings go first because their width and sign depend on the item, which response_value()
    // resolves.
    if (setting_of(item))
        return QString::number(response_value(frame));
    // A move command carries its position in the second value byte, not the first.
    if (item == TRESK_CMD)
        return move_text(BusFrame::byte_at(frame, BusFrame::OFFSET_VALUE + 1));
    // Other items read as unsigned 16-bit, low byte first: bytes 0x02 0x01 give 2 + 256 = 258.
    return QString::number(BusFrame::byte_at(frame, BusFrame::OFFSET_VALUE)
        | BusFrame::byte_at(frame, BusFrame::OFFSET_VALUE + 1) << 8);
}

QString describe_frame(const QByteArray &block)
{
    // The length is tested before any byte is read, so the fields below are taken from whole
    // frames only.
    if (block.size() != BusFrame::SIZE || BusFrame::byte_at(block, 0) != BusFrame::MARKER)
        return QStringLiteral("not a frame");

    const std::uint8_t prim = BusFrame::byte_at(block, BusFrame::OFFSET_PRIM);
    const int slot = BusFrame::phyid_index(BusFrame::byte_at(block, BusFrame::OFFSET_PHYID));
    QString text = QStringLiteral("%1 slot %2").arg(prim_name(prim)).arg(slot);
    if (prim != BusFrame::PRIM_IDLE) {
        text += QStringLiteral(" app %1").arg(BusFrame::app_id(block));
        const std::uint8_t item = frame_item(block);
        // Reads and saves show the item alone, while other writes and responses add its value;
        // PRIM_DATA and unknown types stop at the app ID.
        if (prim == BusFrame::PRIM_READ)
            text += QLatin1Char(' ') + item_text(item);
        else if (prim == BusFrame::PRIM_WRITE && item == SAVE_FILE)
            text += QLatin1Char(' ') + item_text(item);
        else if (prim == BusFrame::PRIM_WRITE || prim == BusFrame::PRIM_RESPONSE)
            text += QStringLiteral(" %1 = %2").arg(item_text(item), frame_value_text(block));
    }
    // The check runs over the whole frame, checksum included, and leaves 0 when intact. A bad
    // frame keeps its description and gains a note.
    if (BusFrame::crc_check(block, BusFrame::SIZE) != 0)
        text += QStringLiteral(" (bad checksum)");
    return text;
}

QString frame_log_line(std::int64_t time_ns, const QString &source, const QByteArray &block)
{
    // Negative widths pad on the right, so columns line up: 1500000000 ns prints as 1.500000,
    // right-aligned in 12 characters.
    return QStringLiteral("%1 %2 %3  %4")
        .arg(double(time_ns) / 1e9, 12, 'f', 6)
        .arg(source, -6)
        .arg(QString::fromLatin1(BusFrame::to_hex(block)), -29)
        .arg(describe_frame(block));
}

QString reach_text(const VirtualBus &bus, const QByteArray &request)
{
    const std::uint8_t prim = BusFrame::byte_at(request, BusFrame::OFFSET_PRIM);
    if (prim != BusFrame::PRIM_READ && prim != BusFrame::PRIM_WRITE)
        return QString();
    const std::uint16_t app_id = BusFrame::app_id(request);
    // Several servos may share one app ID, so every match is collected, in bus order.
    QStringList slots_reached;
    for (int index = 0; index < bus.servo_count(); ++index) {
        const ServoModel servo = bus.servo(index);
        if (servo.app_id() == app_id)
            slots_reached << QString::number(servo.slot());
    }
    if (slots_reached.isEmpty())
        return QStringLiteral(" -> no servo answers to ID %1").arg(app_id);
    if (slots_reached.size() == 1)
        return QStringLiteral(" -> servo ID %1 in slot %2").arg(app_id).arg(slots_reached.first());
    // The last slot is split off for the "and": 1, 4 and 6 read "in slots 1, 4 and 6".
    const QString last = slots_reached.takeLast();
    return QStringLiteral(" -> servos ID %1 in slots %2 and %3")
        .arg(app_id)
        .arg(slots_reached.join(QStringLiteral(", ")), last);
}
