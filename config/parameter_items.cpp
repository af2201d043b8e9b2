/*
 * Builds the read, write and save frames for a servo's items, decodes the values in its responses,
 * and supplies the text and range shown for each item. The settings table behind setting_of()
 * decides how a value is packed, and response_value() and write_value() both take the packing from
 * there, so a value is read back the way it was written. Items without a setting fall back to
 * their code name and an unsigned byte. The functions keep no state.
 */
#include "config/parameter_items.h"

#include "link/bus_frame.h"

#include <QCoreApplication>

const char *item_name(std::uint8_t item)
{
    switch (item) {
// Each entry of the list becomes one case that returns its own spelling, so two entries with the
// same code would not compile.
#define SERVO_ITEM_NAME(name, code)                                                                \
    case name:                                                                                     \
        return #name;
        SERVO_ITEM_CODES(SERVO_ITEM_NAME)
#undef SERVO_ITEM_NAME
    }
    return "";
}

QByteArray read_request(std::uint16_t app_id, std::uint8_t item)
{
    return BusFrame::make(BusFrame::PRIM_READ, app_id, item);
}

QByteArray write_request(std::uint16_t app_id, std::uint8_t item, std::uint8_t x, std::uint8_t y)
{
    // x travels as the low byte: x 0x38 and y 0xFF give 0xFF38.
    return BusFrame::make(
        BusFrame::PRIM_WRITE, app_id, item, static_cast<std::uint16_t>(x | y << 8));
}

QByteArray write_byte(std::uint16_t app_id, std::uint8_t item, std::uint64_t number)
{
    return write_request(app_id, item, static_cast<std::uint8_t>(number & 0xFF));
}

QByteArray write_word(std::uint16_t app_id, std::uint8_t item, std::uint64_t number)
{
    return write_request(app_id, item, static_cast<std::uint8_t>(number & 0xFF),
        static_cast<std::uint8_t>((number >> 8) & 0xFF));
}

QByteArray save_request(std::uint16_t app_id)
{
    return write_request(app_id, SAVE_FILE, 0, 0);
}

std::uint8_t frame_item(const QByteArray &frame)
{
    return BusFrame::byte_at(frame, BusFrame::OFFSET_ITEM);
}

int value_unsigned_byte(const QByteArray &frame)
{
    return BusFrame::byte_at(frame, BusFrame::OFFSET_VALUE);
}

int value_signed_byte(const QByteArray &frame)
{
    return static_cast<std::int8_t>(BusFrame::byte_at(frame, BusFrame::OFFSET_VALUE));
}

int value_signed_word(const QByteArray &frame)
{
    const auto low = BusFrame::byte_at(frame, BusFrame::OFFSET_VALUE);
    const auto high = BusFrame::byte_at(frame, BusFrame::OFFSET_VALUE + 1);
    // The narrowing to 16 bits brings the sign back: 0x38 and 0xFF make 0xFF38, which reads as
    // -200.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(low | high << 8));
}

QString item_label(std::uint8_t item)
{
    const Setting *setting = setting_of(item);
    return setting ? setting_text(setting->label) : QString::fromLatin1(item_name(item));
}

QString item_title(std::uint8_t item)
{
    const QString label = item_label(item);
    // An undefined code has an empty label, and its title stays empty too.
    return label.left(1).toUpper() + label.mid(1);
}

ValueRange value_range(std::uint8_t item)
{
    const Setting *setting = setting_of(item);
    return setting ? setting->range : ValueRange{0, 255};
}

QString value_text(std::uint8_t item, int value)
{
    const Setting *setting = setting_of(item);
    if (!setting || setting->choice_count == 0)
        return QString::number(value);
    if (const SettingChoice *choice = choice_of(*setting, value))
        return setting_text(choice->text);
    // Reached only when the setting has named choices and the value is none of them.
    return QCoreApplication::translate("Setting", "unknown (%1)", "a value without a name")
        .arg(value);
}

namespace {

Packing packing_of(std::uint8_t item)
{
    const Setting *setting = setting_of(item);
    // This fallback has to agree with the 0 to 255 that value_range() gives the same items.
    return setting ? setting->packing : Packing::UnsignedByte;
}

} // namespace

int response_value(const QByteArray &frame)
{
    switch (packing_of(frame_item(frame))) {
    case Packing::SignedByte:
        return value_signed_byte(frame);
    case Packing::SignedWord:
        return value_signed_word(frame);
    case Packing::UnsignedByte:
        break;
    }
    return value_unsigned_byte(frame);
}

QByteArray write_value(std::uint16_t app_id, std::uint8_t item, int value)
{
    // Sign extension keeps the low bits in two's complement: -200 ends in 0xFF38, sent as 0x38,
    // then 0xFF. The range is not checked here, so a byte item given 300 would send 44.
    const auto bits = static_cast<std::uint64_t>(static_cast<std::int64_t>(value));
    if (packing_of(item) == Packing::SignedWord)
        return write_word(app_id, item, bits);
    return write_byte(app_id, item, bits);
}
