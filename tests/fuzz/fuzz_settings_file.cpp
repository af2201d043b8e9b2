// libFuzzer target: arbitrary bytes as a settings file, through
// ServoSettings::from_json(), which reads every file "Load settings…" and
// servo-sim --load are given.
//
// A file is either refused, with a reason that fits the status line (one
// short line), or read whole: then it holds the nine settings, each within
// its range, and the file written from them reads back as the same settings
// and is written again byte for byte alike.
// Anything wrong aborts, which libFuzzer reports with the input.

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(data), int(size));
    QString error;
    const std::optional<ServoSettings> settings = ServoSettings::from_json(text, error);
    if (!settings) {
        require(!error.isEmpty(), "a file refused without a reason");
        require(error.size() <= MAX_REASON_CHARS, "a reason too long for the status line");
        require(printable(error), "a reason with a line break or a control character");
        return 0;
    }

    require(settings->values.size() == int(servo_param_prims.size()), "not the nine settings");
    for (const std::uint8_t item : servo_param_prims) {
        require(settings->values.contains(item), "a setting missing");
        const ValueRange range = value_range(item);
        const int value = settings->values.value(item);
        require(value >= range.minimum && value <= range.maximum, "a setting out of its range");
    }
    require(settings->slot >= 0 && settings->slot < BusFrame::SLOT_COUNT, "a slot out of range");

    const QByteArray written = settings->to_json();
    QString again_error;
    const std::optional<ServoSettings> again = ServoSettings::from_json(written, again_error);
    require(again.has_value(), "a file written from settings read is refused");
    require(again->values == settings->values && again->app_id == settings->app_id
            && again->slot == settings->slot && again->tool_version == settings->tool_version,
        "the settings read back differ");
    require(again->to_json() == written, "the file written again differs");
    return 0;
}
