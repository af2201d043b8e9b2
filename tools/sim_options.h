#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

class QCommandLineParser;
class VirtualBus;

/// One servo that servo-sim puts on its line.
struct SimServo
{
    int slot;
    std::uint16_t app_id;
};

/// A starting value: for the servos on one slot, or for every servo.
struct StartValue
{
    std::optional<int> slot;
    std::uint8_t item;
    std::uint16_t value;
};

/// What servo-sim was asked to play.
struct SimOptions
{
    QList<SimServo> servos;
    QList<StartValue> values;
    bool echo = true;
    bool verbose = false;
};

/// The application ID a servo gets when none is given: 256 + its slot.
std::uint16_t default_app_id(int slot);

/// A whole number in decimal, or in hexadecimal after "0x".
std::optional<long long> parse_whole_number(const QString &text);

/// A slot number 0-31.
std::optional<int> parse_slot(const QString &text);

/// An item by its name (any case, such as "p1" or "LEFT_POINT_OFFSET") or by its code.
std::optional<std::uint8_t> parse_item(const QString &text);

/// "ITEM=VALUE" with a value from -32768 to 65535, kept as its low 16 bits.
std::optional<StartValue> parse_item_value(const QString &text);

/// Declares servo-sim's options, its description (with the commands it
/// takes on standard input and the signals it answers) and --help.
void add_sim_options(QCommandLineParser &parser);

/// Reads \a arguments (the program's name first) into \a parser, which
/// add_sim_options() has declared; false, with \a error saying why in one
/// short line, when they are not servo-sim's options.
bool parse_sim_arguments(QCommandLineParser &parser, const QStringList &arguments, QString &error);

/// Reads the options of a parser that has processed the command line;
/// nothing, with \a error set, when they make no sense.
std::optional<SimOptions> read_sim_options(const QCommandLineParser &parser, QString &error);

/// Puts the servos on \a bus, gives them their starting values and sets the
/// echo. Call before the bus starts.
void apply_sim_options(VirtualBus &bus, const SimOptions &options);
