#include "cli/command_line.h"

#include "config/item_codes.h"
#include "config/number_entry.h"
#include "config/parameter_items.h"
#include "config/settings_file.h"
#include "config/settings_table.h"
#include "config/status_text.h"
#include "link/bus_frame.h"
#include "link/echoed_text.h"
#include "link/parser_error.h"
#include "link/serial_thread.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <cmath>

namespace {

/// The longest wait --seconds takes: an hour.
constexpr double MOST_SECONDS = 3600;
constexpr int NAME_COLUMN = 22;

/// One option as the commands share it.
struct OptionEntry
{
    const char *name;
    const char *short_name;
    const char *value_name;
    const char *description;
};

const OptionEntry OPTIONS[] = {
    {"id", nullptr, "ID",
        "The servo with this application ID (1 to 65535); without it, the first servo that "
        "answers."},
    {"seconds", nullptr, "S",
        "How long to wait for servos to answer, counted from the start (default %1: long "
        "enough to hear every slot of a full bus)."},
    {"json", nullptr, nullptr,
        "Prints the settings as a settings file, the format Save settings... writes."},
    {"dry-run", nullptr, nullptr, "Prints the settings that differ and writes nothing."},
    {"yes", "y", nullptr, "Writes without asking; needed when standard input is not a terminal."},
    {"quiet", "q", nullptr,
        "Shows no progress and no notes on standard error; problems are still reported."},
    {"help", "h", nullptr, "Shows this help."},
};

const OptionEntry &option_entry(const QString &name)
{
    for (const OptionEntry &entry : OPTIONS)
        if (name == QLatin1String(entry.name))
            return entry;
    Q_UNREACHABLE();
}

QString option_description(const OptionEntry &entry)
{
    const QString text = QString::fromUtf8(entry.description);
    return text.contains(QLatin1String("%1")) ? text.arg(default_wait_ms() / 1000) : text;
}

QCommandLineOption make_option(const OptionEntry &entry)
{
    QStringList names{QLatin1String(entry.name)};
    if (entry.short_name)
        names.prepend(QLatin1String(entry.short_name));
    return entry.value_name
        ? QCommandLineOption(names, option_description(entry), QLatin1String(entry.value_name))
        : QCommandLineOption(names, option_description(entry));
}

/// "-y, --yes" or "--id ID".
QString option_names(const OptionEntry &entry)
{
    QString names = QStringLiteral("--%1").arg(QLatin1String(entry.name));
    if (entry.short_name)
        names.prepend(QStringLiteral("-%1, ").arg(QLatin1String(entry.short_name)));
    if (entry.value_name)
        names += QLatin1Char(' ') + QLatin1String(entry.value_name);
    return names;
}

/// \a text cut into lines of at most \a width characters, each indented by \a indent.
QString wrapped(const QString &text, int indent, int width = 79)
{
    QStringList lines;
    QString line;
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!line.isEmpty() && indent + line.size() + 1 + word.size() > width) {
            lines << line;
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    if (!line.isEmpty())
        lines << line;
    const QString margin(indent, QLatin1Char(' '));
    return margin + lines.join(QLatin1Char('\n') + margin);
}

/// "  --id ID      The servo ..." with the description wrapped beside the name.
QString table_row(const QString &name, const QString &description, int column = NAME_COLUMN)
{
    QString row = QStringLiteral("  ") + name;
    if (row.size() >= column)
        return row + QLatin1Char('\n') + wrapped(description, column);
    return row.leftJustified(column) + wrapped(description, column).mid(column);
}

QString try_help(const QString &command = QString())
{
    return command.isEmpty() ? QStringLiteral("Try 'servoctl --help'.")
                             : QStringLiteral("Try 'servoctl %1 --help'.").arg(command);
}

ParsedCommandLine usage_error(const QString &message, const QString &command = QString())
{
    ParsedCommandLine parsed;
    parsed.kind = ParsedCommandLine::Kind::Usage;
    parsed.text = message + QLatin1Char('\n') + try_help(command);
    return parsed;
}

QStringList setting_keys()
{
    QStringList keys;
    for (const Setting &setting : SERVO_SETTINGS)
        keys << QLatin1String(setting.file_key);
    return keys;
}

/// "0 is 120 Deg, 1 is 90 Deg, 2 is 180 Deg"; empty for a setting without named values.
QString choices_text(const Setting &setting)
{
    QStringList choices;
    for (const SettingChoice &choice : choices_of(setting))
        choices << QStringLiteral("%1 is %2").arg(choice.value).arg(QLatin1String(choice.text));
    return choices.join(QStringLiteral(", "));
}

/// NAME=VALUE, with a name of the settings file and a value the setting
/// holds; an error in plain words otherwise.
std::optional<std::pair<std::uint8_t, int>> parse_setting(const QString &text, QString &error)
{
    const int equals = text.indexOf(QLatin1Char('='));
    if (equals <= 0) {
        error = QStringLiteral("\"%1\" is not NAME=VALUE").arg(echoed(text));
        return std::nullopt;
    }
    const QString name = text.left(equals).trimmed().toLower();
    const Setting *setting = setting_by_key(name.toLatin1().constData());
    if (!setting) {
        error = QStringLiteral("unknown setting \"%1\": the settings are %2")
                    .arg(echoed(text.left(equals)), setting_keys().join(QStringLiteral(", ")));
        return std::nullopt;
    }
    const QString typed = text.mid(equals + 1);
    const FieldNumber number = read_field_number(typed, setting->range);
    if (number.verdict != FieldNumber::Verdict::Fits) {
        error = status_text::number_refused(setting->item, typed);
        if (const QString choices = choices_text(*setting); !choices.isEmpty())
            error += QStringLiteral(" %1.").arg(choices.left(1).toUpper() + choices.mid(1));
        return std::nullopt;
    }
    return std::make_pair(setting->item, number.value);
}

std::optional<std::uint8_t> parse_position(const QString &text)
{
    const QString word = text.toLower();
    if (word == QLatin1String("left"))
        return TRESK_LEFT;
    if (word == QLatin1String("center") || word == QLatin1String("centre"))
        return TRESK_CENTER;
    if (word == QLatin1String("right"))
        return TRESK_RIGHT;
    return std::nullopt;
}

/// Reads what follows the command's name; \a invocation gets what it says.
std::optional<QString> read_command(
    const Command &command, const QStringList &rest, Invocation &invocation, bool &help)
{
    QCommandLineParser parser;
    QList<QCommandLineOption> options;
    for (const QString &name : command.options + QStringList{QStringLiteral("help")})
        options << make_option(option_entry(name));
    parser.addOptions(options);
    if (!parser.parse(QStringList{QStringLiteral("servoctl")} + rest))
        return parser_error(parser);
    // Only the options the command takes were declared.
    const auto given = [&](const char *name) {
        return command.options.contains(QLatin1String(name)) && parser.isSet(QLatin1String(name));
    };
    help = parser.isSet(QStringLiteral("help"));
    if (help)
        return std::nullopt;

    const QStringList arguments = parser.positionalArguments();
    if (arguments.size() < command.fewest_arguments)
        return QStringLiteral("%1 needs %2")
            .arg(QLatin1String(command.name),
                QString::fromUtf8(command.synopsis)
                    .split(QLatin1Char(' '))
                    .mid(0, command.fewest_arguments)
                    .join(QLatin1Char(' ')));
    if (command.most_arguments >= 0 && arguments.size() > command.most_arguments)
        return QStringLiteral("%1 takes %2; \"%3\" is one too many")
            .arg(QLatin1String(command.name), QString::fromUtf8(command.synopsis),
                echoed(arguments.at(command.most_arguments)));

    if (given("id")) {
        const QString typed = parser.value(QStringLiteral("id"));
        const FieldNumber id = read_field_number(typed, {1, 0xFFFF});
        if (id.verdict != FieldNumber::Verdict::Fits)
            return QStringLiteral("--id takes an application ID from 1 to 65535, not \"%1\"")
                .arg(echoed(typed, 20));
        invocation.app_id = std::uint16_t(id.value);
    }
    invocation.wait_ms = default_wait_ms();
    if (given("seconds")) {
        const QString typed = parser.value(QStringLiteral("seconds"));
        bool number = false;
        const double seconds = typed.toDouble(&number);
        if (!number || !std::isfinite(seconds) || seconds <= 0 || seconds > MOST_SECONDS)
            return QStringLiteral("--seconds takes a number of seconds above 0 and up to %1, "
                                  "not \"%2\"")
                .arg(QString::number(MOST_SECONDS), echoed(typed, 20));
        invocation.wait_ms = int(std::lround(seconds * 1000));
    }
    invocation.json = given("json");
    invocation.dry_run = given("dry-run");
    invocation.yes = given("yes");
    invocation.quiet = given("quiet");

    // Every argument's meaning follows from the synopsis: PORT, then FILE,
    // a position or the settings.
    const QStringList roles = QString::fromUtf8(command.synopsis).split(QLatin1Char(' '));
    for (int index = 0; index < arguments.size(); ++index) {
        const QString &argument = arguments.at(index);
        const QString role = roles.value(qMin(index, command.fewest_arguments - 1));
        if (role == QLatin1String("PORT")) {
            invocation.port = argument;
        } else if (role == QLatin1String("FILE")) {
            invocation.file = argument;
        } else if (role.startsWith(QLatin1String("left|"))) {
            const std::optional<std::uint8_t> position = parse_position(argument);
            if (!position)
                return QStringLiteral("move takes left, center or right, not \"%1\"")
                    .arg(echoed(argument, 20));
            invocation.position = *position;
        } else if (role.startsWith(QLatin1String("NAME=VALUE"))) {
            QString error;
            const auto setting = parse_setting(argument, error);
            if (!setting)
                return error;
            for (const auto &given : invocation.settings)
                if (given.first == setting->first)
                    return QStringLiteral("%1 is given twice")
                        .arg(ServoSettings::key(setting->first));
            invocation.settings << *setting;
        }
    }
    return std::nullopt;
}

} // namespace

int default_wait_ms()
{
    constexpr int slot_count = BusFrame::SLOT_COUNT;
    constexpr int full_bus_polls = slot_count * (slot_count + 1) / 2;
    const double cycle_ms = TICK_INTERVAL * 1000 + 2 * SerialThread::READ_WINDOW_MS;
    const double ms = (SerialThread::SETTLE_MS + full_bus_polls * cycle_ms) * 1.1;
    return int(std::ceil(ms / 1000)) * 1000;
}

ParsedCommandLine parse_command_line(const QStringList &arguments, const QList<Command> &commands)
{
    const QStringList words = arguments.mid(1);
    int first = 0;
    // Before the command: only the program's own --help and --version.
    for (; first < words.size() && words.at(first).startsWith(QLatin1Char('-')); ++first) {
        const QString &word = words.at(first);
        ParsedCommandLine parsed;
        if (word == QLatin1String("--help") || word == QLatin1String("-h")) {
            parsed.kind = ParsedCommandLine::Kind::Help;
            parsed.text = program_help(commands);
            return parsed;
        }
        if (word == QLatin1String("--version") || word == QLatin1String("-v")) {
            parsed.kind = ParsedCommandLine::Kind::Version;
            parsed.text = QStringLiteral("servoctl %1\n").arg(QLatin1String(SERVO_CONFIG_VERSION));
            return parsed;
        }
        return usage_error(
            QStringLiteral("unknown option \"%1\" before the command").arg(echoed(word)));
    }
    if (first == words.size())
        return usage_error(QStringLiteral("no command given"));

    const QString name = words.at(first);
    const Command *command = nullptr;
    for (const Command &candidate : commands)
        if (name == QLatin1String(candidate.name))
            command = &candidate;
    if (!command)
        return usage_error(QStringLiteral("unknown command \"%1\"").arg(echoed(name)));

    ParsedCommandLine parsed;
    parsed.invocation.command = command;
    bool help = false;
    if (const std::optional<QString> error
        = read_command(*command, words.mid(first + 1), parsed.invocation, help))
        return usage_error(*error, name);
    if (help) {
        parsed.kind = ParsedCommandLine::Kind::Help;
        parsed.text = command_help(*command);
        return parsed;
    }
    parsed.kind = ParsedCommandLine::Kind::Run;
    return parsed;
}

QString program_help(const QList<Command> &commands)
{
    QString text = QStringLiteral("Usage: servoctl COMMAND [ARGUMENTS] [OPTIONS]\n\n");
    text += wrapped(QStringLiteral(
                        "Reads, sets, saves and loads the settings of a servo on a serial line, "
                        "and moves it, as servo-config's window does, without a display. Every "
                        "write is saved in the servo and read back; nothing is written that was "
                        "not asked for."),
                0)
        + QStringLiteral("\n\nCommands:\n");
    for (const Command &command : commands)
        text += table_row(QLatin1String(command.name), QString::fromUtf8(command.summary))
            + QLatin1Char('\n');
    text += QStringLiteral("\nOptions:\n");
    text += table_row(QStringLiteral("-h, --help"),
                QStringLiteral("Shows this help; servoctl COMMAND --help shows a command's."))
        + QLatin1Char('\n');
    text += table_row(QStringLiteral("-v, --version"), QStringLiteral("Shows the version."))
        + QLatin1Char('\n');
    text += QStringLiteral("\n")
        + wrapped(QStringLiteral("PORT is a short name such as ttyUSB0 or a path such as "
                                 "/dev/ttyUSB0. Results go to standard output, reports to "
                                 "standard error."),
            0)
        + QStringLiteral("\n\nExit codes:\n");
    for (const ExitCodeMeaning &exit : EXIT_CODES)
        text += table_row(QString::number(int(exit.code)), QLatin1String(exit.meaning), 8)
            + QLatin1Char('\n');
    return text;
}

QString command_help(const Command &command)
{
    QString text = QStringLiteral("Usage: servoctl %1 %2\n")
                       .arg(QLatin1String(command.name), QString::fromUtf8(command.synopsis))
                       .replace(QLatin1String(" \n"), QLatin1String("\n"));
    for (const QString &paragraph :
        QString::fromUtf8(command.description).split(QStringLiteral("\n\n")))
        text += QLatin1Char('\n') + wrapped(paragraph, 0) + QLatin1Char('\n');
    if (QString::fromUtf8(command.synopsis).contains(QLatin1String("NAME=VALUE"))) {
        text += QStringLiteral("\nSettings:\n");
        for (const Setting &setting : SERVO_SETTINGS) {
            QString range
                = QStringLiteral("%1 to %2").arg(setting.range.minimum).arg(setting.range.maximum);
            if (const QString choices = choices_text(setting); !choices.isEmpty())
                range += QStringLiteral(": ") + choices;
            text += table_row(QLatin1String(setting.file_key), range) + QLatin1Char('\n');
        }
    }
    text += QStringLiteral("\nOptions:\n");
    for (const QString &name : command.options + QStringList{QStringLiteral("help")}) {
        const OptionEntry &entry = option_entry(name);
        text += table_row(option_names(entry), option_description(entry)) + QLatin1Char('\n');
    }
    return text;
}
