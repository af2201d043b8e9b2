// libFuzzer target: servo-sim's command lines, typed on its standard input
// (SimController::run()) and given as its arguments (read_sim_options()).
//
// The first byte chooses which; the rest is text, one line (one argument)
// per line end, read as servo-sim reads its input.
// - Commands go to a controller on a bus of three servos (slots 0, 1 and
//   31): everything it says is one line of bounded length without a control
//   character, a refused command shown back cut short and escaped;
//   afterwards every servo is still on the bus with its own slot and
//   application ID.
// - Arguments go through servo-sim's own options: they are refused with a
//   reason of the same kind, or give 1 to 32 servos, on slots 0-31, never two on one slot,
//   with starting values only for servos that are there. Arguments that
//   would load a file are left out: that reader has a target of its own.
// The number, slot and item readers they share are judged on every line too.
// Anything wrong aborts, which libFuzzer reports with the input.

#include "config/parameter_items.h"
#include "link/bus_frame.h"
#include "link/console.h"
#include "sim/virtual_bus.h"
#include "tools/sim_controller.h"
#include "tools/sim_options.h"

#include <QAbstractEventDispatcher>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSet>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// The longest line servo-sim says: a status line with nine values.
constexpr int MAX_SAID_CHARS = 400;

void require(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "fuzz_sim_commands: %s\n", what);
        std::abort();
    }
}

void quiet(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        std::abort();
    }
}

// One line a person reads: bounded, every character one that can be shown.
bool one_clean_line(const QString &line)
{
    if (line.size() > MAX_SAID_CHARS)
        return false;
    for (const uint code : line.toUcs4())
        if (!QChar::isPrint(code))
            return false;
    return true;
}

bool is_hex_digit(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
}

bool is_decimal(const QString &text)
{
    int at = text.startsWith(QLatin1Char('-')) || text.startsWith(QLatin1Char('+')) ? 1 : 0;
    if (at == text.size())
        return false;
    for (; at < text.size(); ++at)
        if (text.at(at).unicode() < '0' || text.at(at).unicode() > '9')
            return false;
    return true;
}

// "A whole number in decimal, or in hexadecimal after 0x": whatever it
// accepts is written so, and reads as it says.
void check_number_readers(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (const auto number = parse_whole_number(text)) {
        const bool hex = trimmed.startsWith(QLatin1String("0x"), Qt::CaseInsensitive);
        const QString digits = hex ? trimmed.mid(2) : trimmed;
        bool all_hex = !digits.isEmpty();
        for (const QChar c : digits)
            all_hex = all_hex && is_hex_digit(c);
        require(hex ? all_hex : is_decimal(digits), "a whole number accepted outside its grammar");
        bool converted = false;
        require(digits.toLongLong(&converted, hex ? 16 : 10) == *number && converted,
            "a whole number read wrongly");
    }
    if (const auto slot = parse_slot(text))
        require(*slot >= 0 && *slot < BusFrame::SLOT_COUNT, "a slot out of range");
    if (const auto item = parse_item(text))
        require(*item_name(*item) != '\0', "an item without a name");
    if (const auto start = parse_item_value(text))
        require(*item_name(start->item) != '\0', "a start value for an unknown item");
}

void run_commands(const QStringList &lines)
{
    VirtualBus bus;
    const QList<int> servo_slots{0, 1, 31};
    for (const int slot : servo_slots)
        bus.add_servo(slot, default_app_id(slot));
    QStringList said;
    {
        SimController controller(bus);
        QObject::connect(
            &controller, &SimController::said, [&said](const QString &line) { said << line; });
        for (const QString &line : lines) {
            controller.run(line);
            // Power cycles of 0 ms come back on here.
            QCoreApplication::processEvents();
        }
    }
    // A power cycle that had not come back on leaves its single-shot timer
    // with the event dispatcher, which would pile them up over the run.
    qDeleteAll(QAbstractEventDispatcher::instance()->children());
    for (const QString &line : said)
        require(one_clean_line(line), "said an overlong line or a control character");
    require(bus.servo_count() == servo_slots.size(), "servos came or went");
    for (int index = 0; index < servo_slots.size(); ++index) {
        const ServoModel servo = bus.servo(index);
        require(servo.slot() == servo_slots[index]
                && servo.app_id() == default_app_id(servo_slots[index]),
            "a servo changed its slot or its ID");
    }
}

void read_arguments(const QStringList &arguments)
{
    QCommandLineParser parser;
    add_sim_options(parser);
    QString error;
    if (!parse_sim_arguments(parser, QStringList{QStringLiteral("servo-sim")} + arguments, error)) {
        require(!error.isEmpty() && one_clean_line(error),
            "options refused without a reason, or with an overlong or unclean one");
        return;
    }
    if (parser.isSet(QStringLiteral("load")) || parser.isSet(QStringLiteral("help")))
        return;
    const std::optional<SimOptions> options = read_sim_options(parser, error);
    if (!options) {
        require(!error.isEmpty() && one_clean_line(error),
            "arguments refused without a reason, or with an overlong or unclean one");
        return;
    }
    require(!options->servos.isEmpty() && options->servos.size() <= BusFrame::SLOT_COUNT,
        "not 1 to 32 servos");
    QSet<int> servo_slots;
    for (const SimServo &servo : options->servos) {
        require(
            servo.slot >= 0 && servo.slot < BusFrame::SLOT_COUNT, "a servo out of the servo_slots");
        require(!servo_slots.contains(servo.slot), "two servos on one slot");
        servo_slots.insert(servo.slot);
    }
    for (const StartValue &value : options->values) {
        require(*item_name(value.item) != '\0', "a start value for an unknown item");
        require(!value.slot || servo_slots.contains(*value.slot), "a start value for no servo");
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qInstallMessageHandler(quiet);
    set_console_sink([](const QString &) {});
    static int argc = 1;
    static char name[] = "fuzz_sim_commands";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray text(reinterpret_cast<const char *>(data) + 1, int(size) - 1);
    // As servo-sim reads its input (tools/stdin_lines.cpp).
    const QStringList lines
        = QString::fromLocal8Bit(text).remove(QLatin1Char('\r')).split(QLatin1Char('\n'));
    for (const QString &line : lines)
        check_number_readers(line);
    if (data[0] % 2 == 0)
        run_commands(lines);
    else
        read_arguments(lines);
    return 0;
}
