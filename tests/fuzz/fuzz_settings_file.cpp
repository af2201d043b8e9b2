// libFuzzer target: arbitrary bytes as a settings file, through
// ServoSettings::from_json(), which reads every file "Load settings…" and
// servo-sim --load are given, and as a bus file, through
// bus_settings::from_json(), which servoctl load --all reads.
//
// A file is either refused, with a reason that fits one short line (the
// status line's, for a settings file), or read whole: then each servo holds
// the nine settings, each within its range, and the file written from them
// reads back as the same settings and is written again byte for byte alike.
// No text is both kinds of file.
// Anything wrong aborts, which libFuzzer reports with the input.

#include "config/bus_settings.h"
#include "config/parameter_items.h"
#include "config/settings_file.h"
#include "link/bus_frame.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// The status line says "Can't load <file>: <reason>."; a reason longer than
// this would not fit the window.
constexpr int MAX_REASON_CHARS = 200;
// A bus file's reason names the servo's entry before a settings file's
// reason; servoctl shows it on one line of the terminal.
constexpr int MAX_BUS_REASON_CHARS = MAX_REASON_CHARS + 50;

void require(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "fuzz_settings_file: %s\n", what);
        std::abort();
    }
}

bool printable(const QString &text)
{
    for (const QChar c : text)
        if (!c.isPrint())
            return false;
    return true;
}

void require_refusal(const QString &error, int most_chars)
{
    require(!error.isEmpty(), "a file refused without a reason");
    require(error.size() <= most_chars, "a reason too long for one line");
    require(printable(error), "a reason with a line break or a control character");
}

void require_whole(const ServoSettings &settings)
{
    require(settings.values.size() == int(servo_param_prims.size()), "not the nine settings");
    for (const std::uint8_t item : servo_param_prims) {
        require(settings.values.contains(item), "a setting missing");
        const ValueRange range = value_range(item);
        const int value = settings.values.value(item);
        require(value >= range.minimum && value <= range.maximum, "a setting out of its range");
    }
    require(settings.slot >= 0 && settings.slot < BusFrame::SLOT_COUNT, "a slot out of range");
}

bool same(const ServoSettings &a, const ServoSettings &b)
{
    return a.values == b.values && a.app_id == b.app_id && a.slot == b.slot
        && a.tool_version == b.tool_version;
}

/// Whether \a text read as one servo's settings file holds up.
bool check_settings_file(const QByteArray &text)
{
    QString error;
    const std::optional<ServoSettings> settings = ServoSettings::from_json(text, error);
    if (!settings) {
        require_refusal(error, MAX_REASON_CHARS);
        return false;
    }
    require_whole(*settings);
    const QByteArray written = settings->to_json();
    QString again_error;
    const std::optional<ServoSettings> again = ServoSettings::from_json(written, again_error);
    require(again.has_value(), "a file written from settings read is refused");
    require(same(*again, *settings), "the settings read back differ");
    require(again->to_json() == written, "the file written again differs");
    return true;
}

/// Whether \a text read as a bus file holds up.
bool check_bus_file(const QByteArray &text)
{
    QString error;
    const std::optional<QList<ServoSettings>> servos = bus_settings::from_json(text, error);
    if (!servos) {
        require_refusal(error, MAX_BUS_REASON_CHARS);
        return false;
    }
    require(!servos->isEmpty(), "a bus file of no servo");
    for (int index = 0; index < servos->size(); ++index) {
        require_whole(servos->at(index));
        require(index == 0 || servos->at(index - 1).app_id < servos->at(index).app_id,
            "servos not in the order of their IDs, or one ID twice");
    }
    const QDateTime when(QDate(2026, 12, 18), QTime(13, 2, 11), Qt::UTC);
    const QByteArray written = bus_settings::to_json(*servos, when);
    QString again_error;
    const std::optional<QList<ServoSettings>> again = bus_settings::from_json(written, again_error);
    require(again.has_value(), "a bus file written from servos read is refused");
    require(again->size() == servos->size(), "the servos read back differ");
    for (int index = 0; index < servos->size(); ++index)
        require(same(again->at(index), servos->at(index)), "the servos read back differ");
    require(bus_settings::to_json(*again, when) == written, "the bus file written again differs");
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(data), int(size));
    const bool settings_file = check_settings_file(text);
    const bool bus_file = check_bus_file(text);
    require(!(settings_file && bus_file), "a text read as both kinds of file");
    return 0;
}
