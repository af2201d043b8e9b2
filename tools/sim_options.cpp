/*
 * Turns servo-sim's command line into a SimOptions value and then into servos on a bus. The calls
 * go in a fixed order: add_sim_options() declares the options, parse_sim_arguments() runs the
 * parser, read_sim_options() checks and collects the values, and apply_sim_options() hands them to
 * the bus. The small parse functions report failure as an empty optional, and read_sim_options()
 * turns that into one line of text for the user. Starting values travel in one ordered list, so
 * their order on the way in decides which one wins.
 */
#include "tools/sim_options.h"

#include "config/parameter_items.h"
#include "config/settings_file.h"
#include "link/bus_frame.h"
#include "link/echoed_text.h"
#include "link/parser_error.h"
#include "sim/virtual_bus.h"
#include "tools/sim_controller.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSet>

#include <algorithm>

namespace {

// These names are shared by add_sim_options() and read_sim_options(). The parser takes a name that
// was never declared as simply not set, so both must use the same spelling.
const QString SERVOS = QStringLiteral("servos");
const QString SERVO = QStringLiteral("servo");
const QString SET = QStringLiteral("set");
const QString LOAD = QStringLiteral("load");
const QString NO_ECHO = QStringLiteral("no-echo");
const QString VERBOSE = QStringLiteral("verbose");

/// Signals as their names are written, and what they do in the user's language.
struct SignalHelp
{
    const char *names;
    const char *description;
};

/// The longest names, "SIGINT, SIGTERM, SIGHUP".
constexpr int SIGNALS_WIDTH = 23;

// QT_TRANSLATE_NOOP only marks the texts for translation and leaves them in the source language.
// description() does the translating, because this table is filled before a translator can be
// installed.
const SignalHelp SIGNALS[] = {
    {"SIGINT, SIGTERM, SIGHUP", QT_TRANSLATE_NOOP("servo-sim", "end servo-sim and close the line")},
    {"SIGUSR1", QT_TRANSLATE_NOOP("servo-sim", "silent all / resume all, in turn")},
    {"SIGUSR2", QT_TRANSLATE_NOOP("servo-sim", "power-cycle every servo")},
};

// Builds the text anew on each call, so that it follows the translator installed at that time.
// Empty entries in the list become blank lines when it is joined.
QString description()
{
    QStringList text{
        QCoreApplication::translate("servo-sim",
            "Plays one or more virtual servos on a pseudo-terminal, so that "
            "servo-config (or any program) can be tried without hardware."),
        QString(),
        QCoreApplication::translate("servo-sim",
            "The first line on standard output is the path of the line, such as "
            "/dev/pts/5: open it as the serial port. servo-config lists only the "
            "machine's serial ports, never a pseudo-terminal, so run its window as "
            "servo-config-demo --port /dev/pts/5, which offers the path first in "
            "its port list. The servos answer until servo-sim is stopped with "
            "Ctrl+C, SIGTERM or the command quit. Every read and write request "
            "it hears is shown with the servo it reached, such as \"heard: "
            "PRIM_WRITE slot 1 app 258 P1 = 150 -> servo ID 258 in slot 1\"."),
        QString(),
        QCoreApplication::translate("servo-sim",
            "Commands on standard input, one a line (SLOT is a slot number 0-31 "
            "or \"all\", the default):"),
    };
    for (const QString &line : SimController::help())
        text << QStringLiteral("  ") + line;
    // Names are padded to SIGNALS_WIDTH so that the descriptions line up: "SIGUSR1" gets 16
    // blanks, then the two of the pattern. A longer name in SIGNALS needs a larger width.
    text << QString() << QCoreApplication::translate("servo-sim", "Signals:");
    for (const SignalHelp &caught : SIGNALS)
        text << QStringLiteral("  %1  %2")
                    .arg(QString::fromLatin1(caught.names).leftJustified(SIGNALS_WIDTH),
                        QCoreApplication::translate("servo-sim", caught.description));
    return text.join(QLatin1Char('\n'));
}

} // namespace

// Blanks around the number are ignored. "0x1F" gives 31 and "-5" gives -5, but "-0x10" has no
// leading "0x", is tried as decimal and fails. "010" is 10, since the base is given outright and a
// leading zero does not mean octal.
std::optional<long long> parse_whole_number(const QString &text)
{
    const QString trimmed = text.trimmed();
    const bool hex = trimmed.startsWith(QLatin1String("0x"), Qt::CaseInsensitive);
    const QString digits = hex ? trimmed.mid(2) : trimmed;
    // Qt's conversion would also take a sign, blanks or a second "0x" there.
    const auto is_hex_digit = [](QChar c) {
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            || (c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f'));
    };
    // The test for emptiness is needed beside all_of(), which holds for an empty range and would
    // let a bare "0x" through.
    if (hex && (digits.isEmpty() || !std::all_of(digits.cbegin(), digits.cend(), is_hex_digit)))
        return std::nullopt;
    bool ok = false;
    // ok also turns false for empty text and for a number that does not fit into long long, so
    // neither comes back as 0.
    const long long number = digits.toLongLong(&ok, hex ? 16 : 10);
    if (!ok)
        return std::nullopt;
    return number;
}

// Slot 0 gives 256 and slot 31 gives 287, so a default is never 0, the ID the tool does not attach
// to.
std::uint16_t default_app_id(int slot)
{
    return static_cast<std::uint16_t>(0x100 + slot);
}

std::optional<int> parse_slot(const QString &text)
{
    // The range is checked on the long long, before the cast: 4294967297 is refused instead of
    // being cut down to slot 1.
    const auto slot = parse_whole_number(text);
    if (!slot || *slot < 0 || *slot >= BusFrame::SLOT_COUNT)
        return std::nullopt;
    return static_cast<int>(*slot);
}

std::optional<std::uint8_t> parse_item(const QString &text)
{
    // Upper case also turns "0x1f" into "0X1F", which parse_whole_number() still reads as
    // hexadecimal.
    const QString name = text.trimmed().toUpper();
    // Text that reads as a number is treated as a code and never looked up as a name. An item
    // whose name is the empty string counts as unknown, which is what the dereferenced first
    // character tests.
    if (const auto code = parse_whole_number(name))
        return *code >= 0 && *code <= 0xFF && *item_name(static_cast<std::uint8_t>(*code))
            ? std::optional<std::uint8_t>(static_cast<std::uint8_t>(*code))
            : std::nullopt;
    // The counter is an int because a std::uint8_t would wrap from 255 to 0 and never end the
    // loop. Empty text is kept out, or it would match the first code without a name.
    for (int item = 0; item <= 0xFF; ++item)
        if (!name.isEmpty() && name == QLatin1String(item_name(static_cast<std::uint8_t>(item))))
            return static_cast<std::uint8_t>(item);
    return std::nullopt;
}

// Splits at the first equals sign; a second one ends up in the value and makes it fail. The slot
// stays empty here and is filled in by read_sim_options().
std::optional<StartValue> parse_item_value(const QString &text)
{
    const auto equals = text.indexOf(QLatin1Char('='));
    if (equals < 0)
        return std::nullopt;
    const auto item = parse_item(text.left(equals));
    const auto value = parse_whole_number(text.mid(equals + 1));
    if (!item || !value || *value < -0x8000 || *value > 0xFFFF)
        return std::nullopt;
    // The cast keeps the low 16 bits, so -1 and 65535 both become 0xFFFF, and -32768 becomes
    // 0x8000.
    return StartValue{std::nullopt, *item, static_cast<std::uint16_t>(*value)};
}

void add_sim_options(QCommandLineParser &parser)
{
    parser.setApplicationDescription(description());
    parser.addHelpOption();
    // Not addVersionOption(): -v is --verbose here.
    parser.addOption(QCommandLineOption(QStringLiteral("version"),
        QCoreApplication::translate("servo-sim", "Displays the version.")));
    // An option with a value name as its last entry takes a value; --no-echo and --verbose have
    // none and are plain switches.
    parser.addOptions({
        {{QStringLiteral("n"), SERVOS},
            QCoreApplication::translate("servo-sim",
                "Puts <count> servos (1-32) on slots 1, 2, 3, ... (the 32nd on "
                "slot 0), each with application ID 256 + its slot. Default: 1."),
            QStringLiteral("count")},
        {SERVO,
            QCoreApplication::translate("servo-sim",
                "Puts a servo on <slot> (0-31) with application ID <app-id> "
                "(0-65535, decimal or 0x hexadecimal; default 256 + slot). "
                "Repeat for more servos; replaces --servos. A servo with "
                "application ID 0 answers, but the tool never attaches to it."),
            QStringLiteral("slot[:app-id]")},
        {SET,
            QCoreApplication::translate("servo-sim",
                "Starts the servos on <slot> (all servos without it) with "
                "<item> at <value>, as if saved long ago. <item> is a name such "
                "as P1 or LEFT_POINT_OFFSET, or a code; <value> runs from -32768 "
                "to 65535 and fills bytes 6-7 of the answers. Repeatable, "
                "e.g. --set P1=150 --set 3:RANGE=2."),
            QStringLiteral("[slot:]item=value")},
        {LOAD,
            QCoreApplication::translate("servo-sim",
                "Starts the servos on <slot> (all servos without it) with the "
                "settings kept in <file> by servo-config's \"Save settings\", so "
                "that a saved servo can be replayed without hardware. --set "
                "values are applied after it."),
            QStringLiteral("[slot:]file")},
        {NO_ECHO,
            QCoreApplication::translate("servo-sim",
                "The master's bytes do not come back as an echo, unlike on the real "
                "single-wire bus. servo-config takes the first block of every "
                "cycle for its echo, so it then sees none of the answers.")},
        {{QStringLiteral("v"), VERBOSE},
            QCoreApplication::translate("servo-sim",
                "Prints every frame on the line with a time stamp in seconds, its "
                "bytes in hexadecimal and what it says: frame type, slot, "
                "application ID, item and value.")},
    });
}

bool parse_sim_arguments(QCommandLineParser &parser, const QStringList &arguments, QString &error)
{
    // parse() reports a failure to the caller, whereas process() would print the message and end
    // the program itself.
    if (parser.parse(arguments))
        return true;
    error = parser_error(parser);
    return false;
}

// Stops at the first problem, so error holds one message. On success error is left as it was.
std::optional<SimOptions> read_sim_options(const QCommandLineParser &parser, QString &error)
{
    SimOptions options;
    options.echo = !parser.isSet(NO_ECHO);
    options.verbose = parser.isSet(VERBOSE);
    if (!parser.positionalArguments().isEmpty()) {
        error = QCoreApplication::translate("servo-sim", "unexpected argument: %1")
                    .arg(echoed(parser.positionalArguments().first()));
        return std::nullopt;
    }

    if (parser.isSet(SERVO) && parser.isSet(SERVOS)) {
        error
            = QCoreApplication::translate("servo-sim", "give either --servos or --servo, not both");
        return std::nullopt;
    }
    if (parser.isSet(SERVO)) {
        QSet<int> taken_slots;
        for (const QString &text : parser.values(SERVO)) {
            const auto colon = text.indexOf(QLatin1Char(':'));
            const auto slot = parse_slot(colon < 0 ? text : text.left(colon));
            // Without a colon the ID follows from the slot: "3" gives 259, while "3:0x10" gives
            // 16. The 0 in value_or() only keeps the call valid for a bad slot, which the next
            // check refuses anyway. "3:" fails because its ID is empty.
            const auto app_id = colon < 0
                ? std::optional<long long>(default_app_id(slot.value_or(0)))
                : parse_whole_number(text.mid(colon + 1));
            if (!slot || !app_id || *app_id < 0 || *app_id > 0xFFFF) {
                error = QCoreApplication::translate("servo-sim",
                    "--servo %1: expected slot[:app-id], slot 0-31, "
                    "app-id 0-65535")
                            .arg(echoed(text));
                return std::nullopt;
            }
            // Only this branch needs the check, since the slots made from --servos are distinct.
            if (taken_slots.contains(*slot)) {
                error = QCoreApplication::translate("servo-sim",
                    "--servo %1: two servos on slot %2 would talk at "
                    "the same time")
                            .arg(echoed(text), QString::number(*slot));
                return std::nullopt;
            }
            taken_slots.insert(*slot);
            options.servos.append({*slot, static_cast<std::uint16_t>(*app_id)});
        }
    } else {
        const auto count = parser.isSet(SERVOS) ? parse_whole_number(parser.value(SERVOS))
                                                : std::optional<long long>(1);
        if (!count || *count < 1 || *count > BusFrame::SLOT_COUNT) {
            error = QCoreApplication::translate(
                "servo-sim", "--servos %1: expected a count from 1 to 32")
                        .arg(echoed(parser.value(SERVOS)));
            return std::nullopt;
        }
        for (int i = 0; i < *count; ++i) {
            // Slots start at 1 and wrap at the end: i = 0 gives slot 1, i = 30 gives slot 31 and i
            // = 31 gives slot 0.
            const int slot = (i + 1) % BusFrame::SLOT_COUNT;
            options.servos.append({slot, default_app_id(slot)});
        }
    }

    // Files first, so that --set can change what a file holds.
    for (const QString &text : parser.values(LOAD)) {
        const int colon = text.indexOf(QLatin1Char(':'));
        // The part before the first colon is a slot only if it reads as one; otherwise the whole
        // text is the path. "3:a" is file "a" for slot 3, but "40:a" is a file of that name. A
        // path that itself begins like "3:" can be written as "./3:".
        const std::optional<int> slot = colon > 0 ? parse_slot(text.left(colon)) : std::nullopt;
        const QString path = slot ? text.mid(colon + 1) : text;
        if (slot
            && std::none_of(options.servos.cbegin(), options.servos.cend(),
                [&slot](const SimServo &servo) { return servo.slot == *slot; })) {
            error = QCoreApplication::translate("servo-sim", "--load %1: no servo on slot %2")
                        .arg(echoed(text), QString::number(*slot));
            return std::nullopt;
        }
        QString why;
        const std::optional<ServoSettings> settings = ServoSettings::load(path, why);
        if (!settings) {
            error
                = QCoreApplication::translate("servo-sim", "--load %1: %2").arg(echoed(path), why);
            return std::nullopt;
        }
        // Each value of the file becomes an entry of its own, with the slot given on the command
        // line or none for all servos.
        for (auto value = settings->values.cbegin(); value != settings->values.cend(); ++value)
            options.values.append({slot, value.key(), static_cast<std::uint16_t>(value.value())});
    }

    for (const QString &text : parser.values(SET)) {
        const auto colon = text.indexOf(QLatin1Char(':'));
        std::optional<int> slot;
        // Unlike with --load, a colon here always ends a slot, so a bad or empty one is an error.
        if (colon >= 0) {
            slot = parse_slot(text.left(colon));
            if (!slot) {
                error = QCoreApplication::translate(
                    "servo-sim", "--set %1: the slot runs from 0 to 31")
                            .arg(echoed(text));
                return std::nullopt;
            }
        }
        auto value = parse_item_value(colon < 0 ? text : text.mid(colon + 1));
        if (!value) {
            error = QCoreApplication::translate("servo-sim",
                "--set %1: expected [slot:]item=value with a known item "
                "and a value from -32768 to 65535")
                        .arg(echoed(text));
            return std::nullopt;
        }
        // Without this check the value would match no servo in apply_sim_options() and vanish
        // without a word.
        if (slot
            && std::none_of(options.servos.cbegin(), options.servos.cend(),
                [&slot](const SimServo &servo) { return servo.slot == *slot; })) {
            error = QCoreApplication::translate("servo-sim", "--set %1: no servo on slot %2")
                        .arg(echoed(text), QString::number(*slot));
            return std::nullopt;
        }
        value->slot = slot;
        options.values.append(*value);
    }
    return options;
}

void apply_sim_options(VirtualBus &bus, const SimOptions &options)
{
    bus.set_echo(options.echo);
    for (const SimServo &servo : options.servos) {
        const int index = bus.add_servo(servo.slot, servo.app_id);
        bus.with_servo(index, [&options](ServoModel &model) {
            // Values are set in list order, so the last match wins, even over a more specific one:
            // "--set 3:P1=5 --set P1=7" leaves 7 on slot 3.
            for (const StartValue &start : options.values)
                if (!start.slot || *start.slot == model.slot())
                    model.set_value(start.item, start.value);
        });
    }
}
