/*
 * Turns the program's arguments into a text to print (help, version or a usage error) or into an
 * invocation ready to run, and builds the help pages from the same tables the parser reads. Words
 * are first sorted into options and operands without regard to the command; the first operand then
 * picks the command, and only after that are values read against its synopsis and option list. The
 * first complaint ends the parse as one sentence, to which a pointer to the right help page is
 * added.
 */
#include "cli/command_line.h"

#include "cli/servoctl_text.h"
#include "config/item_codes.h"
#include "config/number_entry.h"
#include "config/parameter_items.h"
#include "config/settings_file.h"
#include "config/settings_table.h"
#include "link/bus_frame.h"
#include "link/echoed_text.h"
#include "link/serial_thread.h"

#include <QCoreApplication>

#include <cmath>
#include <cstring>

namespace {

/// The longest wait --seconds takes: an hour.
constexpr double MOST_SECONDS = 3600;
// Counted from the left edge, so the two spaces before a name are part of it.
constexpr int NAME_COLUMN = 22;

/// One option as the commands share it.
struct OptionEntry
{
    // Without the dashes; commands list their options by this name and value_of() looks them up by
    // it.
    const char *name;
    // One letter without its dash, or nullptr when there is only the long form.
    const char *short_name;
    // The placeholder in the help, and also what tells sort_words() that a value follows: with
    // nullptr here, the next word would be sorted as an operand of its own.
    const char *value_name;
    /// In the user's language where it is shown.
    const char *description;
};

// A row here makes an option known to the parser, but a command still refuses it until its own
// list of options names it.
const OptionEntry OPTIONS[] = {
    {"id", nullptr, "ID",
        QT_TRANSLATE_NOOP("servoctl",
            "The servo with this application ID (1 to 65535); without it, the first servo that "
            "answers.")},
    {"all", nullptr, nullptr,
        QT_TRANSLATE_NOOP("servoctl",
            "Every servo on the line: the bus is swept, then all servos are read at once.")},
    {"ids", nullptr, "ID,ID...",
        QT_TRANSLATE_NOOP("servoctl",
            "The servos with these application IDs, separated by commas: \"257,258\".")},
    {"seconds", nullptr, "S",
        QT_TRANSLATE_NOOP("servoctl",
            "How long to wait for servos to answer, counted from the start (default %1: long "
            "enough to hear every slot of a full bus; more than the %2 s the line settles).")},
    {"json", nullptr, nullptr,
        QT_TRANSLATE_NOOP("servoctl",
            "Prints JSON: the settings as a settings file, the format Save settings... writes; "
            "scan's servos as a list.")},
    {"dry-run", nullptr, nullptr,
        QT_TRANSLATE_NOOP("servoctl",
            "Prints the settings that differ and writes nothing; exits with 1 when some differ.")},
    {"yes", "y", nullptr,
        QT_TRANSLATE_NOOP(
            "servoctl", "Writes without asking; needed when standard input is not a terminal.")},
    {"quiet", "q", nullptr,
        QT_TRANSLATE_NOOP("servoctl",
            "Shows no progress and no notes on standard error; problems are still reported.")},
    {"help", "h", nullptr, QT_TRANSLATE_NOOP("servoctl", "Shows this help.")},
    {"version", "v", nullptr, QT_TRANSLATE_NOOP("servoctl", "Shows the version.")},
};

// The name must have a row in OPTIONS. Q_UNREACHABLE() makes any other name undefined behaviour,
// so every option a command lists needs its row before that command's help is shown.
const OptionEntry &option_entry(const QString &name)
{
    for (const OptionEntry &entry : OPTIONS)
        if (name == QLatin1String(entry.name))
            return entry;
    Q_UNREACHABLE();
}

/// The option that \a word names: "--id", "--id=258" or "-q"; nullptr when none does.
const OptionEntry *option_named(const QString &word)
{
    // Cutting at the first "=" turns "--id=258" into "id". A word with a single dash leaves the
    // name empty, and only the short names are compared with it.
    const QString name = word.startsWith(QLatin1String("--"))
        ? word.mid(2).section(QLatin1Char('='), 0, 0)
        : QString();
    for (const OptionEntry &entry : OPTIONS) {
        if (!name.isEmpty() && name == QLatin1String(entry.name))
            return &entry;
        // The whole word has to match, so short options can't be bundled or given a value: "-qy"
        // and "-y=1" are both unknown.
        if (entry.short_name && word == QLatin1Char('-') + QLatin1String(entry.short_name))
            return &entry;
    }
    return nullptr;
}

QString option_description(const OptionEntry &entry)
{
    QString text = QCoreApplication::translate("servoctl", entry.description);
    // Only texts with place markers are filled in, since arg() warns when it finds none. Any
    // description with %1 gets the default wait as %1 and the settling time as %2, both in
    // seconds. The untranslated text is the one tested, so the choice doesn't depend on the
    // language.
    if (QByteArray(entry.description).contains("%1"))
        text = text.arg(default_wait_ms() / 1000).arg(SerialThread::SETTLE_MS / 1000);
    return text;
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

/// Columns a character takes on a terminal: two for the wide characters of
/// East Asian scripts, one for the rest.
int columns_of(char32_t c)
{
    const bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF)
        || (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF)
        || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60)
        || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
    return wide ? 2 : 1;
}

/// Punctuation a line never begins with, and punctuation it never ends with.
bool is_closing(char32_t c)
{
    return QStringLiteral("，。、：；？！）」』】”’》〉．,.;:?!)]}%").contains(QChar(char16_t(c)));
}

bool is_opening(char32_t c)
{
    return QStringLiteral("（「『【“‘《〈([{").contains(QChar(char16_t(c)));
}

/// \a text cut into lines of at most \a width columns, each indented by
/// \a indent. Lines break at spaces, and between the characters of scripts
/// written without them (Chinese), though never before closing punctuation
/// or after opening punctuation.
QString wrapped(const QString &text, int indent, int width = 79)
{
    // The pieces a line may break between, each with whether a space came
    // before it.
    struct Piece
    {
        QString text;
        // Kept beside the text because its size counts UTF-16 units, while a wide character takes
        // two columns.
        int columns = 0;
        // The space itself isn't in the text, so a line broken here neither ends nor begins with
        // one.
        bool spaced = false;
    };
    QList<Piece> pieces;
    bool space_before = false;
    bool after_wide = false;
    bool after_opening = false;
    for (int at = 0; at < text.size();) {
        // A surrogate pair is taken as one character, so that its width is looked up by its full
        // code and no line break can fall inside it.
        const bool pair = text.at(at).isHighSurrogate() && at + 1 < text.size()
            && text.at(at + 1).isLowSurrogate();
        const char32_t c = pair ? QChar::surrogateToUcs4(text.at(at), text.at(at + 1))
                                : char32_t(text.at(at).unicode());
        const QString character = text.mid(at, pair ? 2 : 1);
        at += pair ? 2 : 1;
        // A run of spaces counts as one. Only the space is handled here: a newline would go into a
        // piece like any other character, so paragraphs must be split before the call, as
        // command_help() does.
        if (c == ' ') {
            space_before = true;
            continue;
        }
        const bool wide = columns_of(c) == 2;
        // After a space a new piece always starts, even with closing punctuation. Without one, a
        // break needs a wide character on either side: "a中。b" gives the pieces "a", "中。" and "b",
        // because the full stop may not begin a line and stays with the character before it.
        const bool starts = pieces.isEmpty() || space_before
            || ((wide || after_wide) && !is_closing(c) && !after_opening);
        if (starts)
            pieces << Piece{character, columns_of(c), space_before};
        else {
            pieces.last().text += character;
            pieces.last().columns += columns_of(c);
        }
        space_before = false;
        after_wide = wide;
        after_opening = is_opening(c);
    }

    QStringList lines;
    QString line;
    int line_columns = 0;
    for (const Piece &piece : pieces) {
        const int space = !line.isEmpty() && piece.spaced ? 1 : 0;
        // The indent counts towards the width: an indent of 22 in 79 columns leaves 57 for text. A
        // piece wider than that is not cut but stands alone on a line that runs over. The test for
        // an empty line keeps such a piece from pushing out a blank line when it comes first.
        if (!line.isEmpty() && indent + line_columns + space + piece.columns > width) {
            lines << line;
            line = piece.text;
            line_columns = piece.columns;
            continue;
        }
        line += (space ? QStringLiteral(" ") : QString()) + piece.text;
        line_columns += space + piece.columns;
    }
    if (!line.isEmpty())
        lines << line;
    const QString margin(indent, QLatin1Char(' '));
    // The first line gets the margin too, which table_row() relies on when it cuts those columns
    // off again.
    return margin + lines.join(QLatin1Char('\n') + margin);
}

/// "  --id ID      The servo ..." with the description wrapped beside the name.
QString table_row(const QString &name, const QString &description, int column = NAME_COLUMN)
{
    QString row = QStringLiteral("  ") + name;
    // At least one space has to separate name and description. With column 22 a name of 19
    // characters still fits beside its text, while one of 20 fills the row and sends the
    // description to the next line. The name is measured by its size, so it must consist of narrow
    // characters.
    if (row.size() >= column)
        return row + QLatin1Char('\n') + wrapped(description, column);
    // The padded name takes the place of the first line's margin; the lines below keep theirs and
    // so line up under the description.
    return row.leftJustified(column) + wrapped(description, column).mid(column);
}

/// A usage error: one sentence, and where the help is, on one line.
ParsedCommandLine usage_error(const QString &sentence, const Command *command = nullptr)
{
    ParsedCommandLine parsed;
    parsed.kind = ParsedCommandLine::Kind::Usage;
    // Sentence and command name go into one arg() call. Chained calls could replace a "%2" that
    // the user typed and the sentence quotes.
    parsed.text = command
        ? QCoreApplication::translate("servoctl", "%1 Try 'servoctl %2 --help'.")
              .arg(sentence, QLatin1String(command->name))
        : QCoreApplication::translate("servoctl", "%1 Try 'servoctl --help'.").arg(sentence);
    return parsed;
}

QStringList setting_keys()
{
    QStringList keys;
    for (const Setting &setting : SERVO_SETTINGS)
        keys << QLatin1String(setting.file_key);
    return keys;
}

/// "Unknown setting "p9": the settings are p1, p2, ...".
QString unknown_setting(const QString &typed)
{
    return QCoreApplication::translate("servoctl", "Unknown setting \"%1\": the settings are %2.")
        .arg(echoed(typed), setting_keys().join(QStringLiteral(", ")));
}

/// "120 (0), 90 (1) or 180 (2)"; empty for a setting without named values.
QString names_text(const Setting &setting)
{
    QStringList names;
    for (const SettingChoice &choice : choices_of(setting))
        names << QCoreApplication::translate("servoctl", "%1 (%2)", "a value's name and its code")
                     .arg(QLatin1String(choice.name), QString::number(choice.value));
    if (names.isEmpty())
        return QString();
    // The list is built from its end: "180 (2)", then "90 (1) or 180 (2)", then "120 (0), 90 (1)
    // or 180 (2)". Each joint is a text of its own, so a translation can choose its own
    // separators.
    QString text = names.last();
    if (names.size() >= 2)
        text = QCoreApplication::translate("servoctl", "%1 or %2", "the last two choices of a list")
                   .arg(names.at(names.size() - 2), text);
    // The index is signed: with one or two names it starts below zero and the loop doesn't run.
    for (auto index = names.size() - 3; index >= 0; --index)
        text
            = QCoreApplication::translate("servoctl", "%1, %2", "an item of a list before the rest")
                  .arg(names.at(index), text);
    return text;
}

/// NAME=VALUE, with a name of the settings file and a value the setting
/// holds, by its name or its code; an error in plain words otherwise.
std::optional<std::pair<std::uint8_t, int>> parse_setting(const QString &text, QString &error)
{
    const int equals = text.indexOf(QLatin1Char('='));
    // Covers both a missing "=" (-1) and a missing name (0). Only the first "=" divides the word;
    // later ones stay part of the value.
    if (equals <= 0) {
        error = QCoreApplication::translate("servoctl", "\"%1\" is not NAME=VALUE.")
                    .arg(echoed(text));
        return std::nullopt;
    }
    const QString name = text.left(equals).trimmed().toLower();
    const Setting *setting = setting_by_key(name.toLatin1().constData());
    if (!setting) {
        error = unknown_setting(text.left(equals));
        return std::nullopt;
    }
    const QString typed = text.mid(equals + 1);
    // Names are tried before numbers, which matters when a name is itself a number. With the
    // choices 120 (0), 90 (1) and 180 (2), a typed "120" gives the code 0, while "1" is no name
    // and goes on to be read as a number.
    if (const SettingChoice *choice
        = choice_named(*setting, typed.trimmed().toLower().toLatin1().constData()))
        return std::make_pair(setting->item, choice->value);
    const FieldNumber number = read_field_number(typed, setting->range);
    if (number.verdict != FieldNumber::Verdict::Fits) {
        error = ServoctlText::number_refused(setting->item, typed);
        // A setting with named values adds them to the refusal; for the others the list is empty
        // and the number's own message stands alone.
        if (const QString names = names_text(*setting); !names.isEmpty())
            error = ServoctlText::then(error,
                QCoreApplication::translate("servoctl", "It takes %1, by name or code.")
                    .arg(names));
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

/// An option as it stood on the command line.
struct GivenOption
{
    // Points into OPTIONS, which lives as long as the program, so copies of this struct may be
    // kept freely.
    const OptionEntry *entry;
    /// As typed: "-q", "--id".
    QString typed;
    // Empty for an option that takes no value, but also for "--id=", where an empty value was
    // given.
    QString value;
};

/// The command line's words sorted into options and operands: options may
/// stand anywhere, before or after the command; "--" ends them.
struct SortedWords
{
    QList<GivenOption> options;
    QStringList operands;
    /// The first word that makes no sense as an option, in a sentence.
    QString error;
};

// Sorting goes on after an error, and only the first error is kept. In "--bogus load" the command
// is thus still found among the operands, and the usage error can point to the help of load.
SortedWords sort_words(const QStringList &words)
{
    SortedWords sorted;
    bool options_ended = false;
    for (int index = 0; index < words.size(); ++index) {
        const QString &word = words.at(index);
        // A lone "-" is an operand, and so is everything after "--", even a word that looks like
        // an option.
        if (options_ended || !word.startsWith(QLatin1Char('-')) || word == QLatin1String("-")) {
            sorted.operands << word;
            continue;
        }
        if (word == QLatin1String("--")) {
            options_ended = true;
            continue;
        }
        const OptionEntry *entry = option_named(word);
        if (!entry) {
            if (sorted.error.isEmpty())
                sorted.error = QCoreApplication::translate("servoctl", "Unknown option \"%1\".")
                                   .arg(echoed(word));
            continue;
        }
        // The typed form stops before the "=", so that messages say "--id" and not "--id=258".
        GivenOption given{entry, word.section(QLatin1Char('='), 0, 0), QString()};
        const int equals = word.indexOf(QLatin1Char('='));
        if (!entry->value_name) {
            if (equals >= 0 && sorted.error.isEmpty())
                sorted.error = QCoreApplication::translate("servoctl", "%1 takes no value.")
                                   .arg(given.typed);
        } else if (equals >= 0) {
            given.value = word.mid(equals + 1);
        } else if (index + 1 < words.size()) {
            // The next word is taken whatever it begins with: "--seconds -1" hands over "-1", and
            // it is left to read_command() to refuse it. Moving the index on keeps the word from
            // being sorted a second time.
            given.value = words.at(++index);
        } else if (sorted.error.isEmpty()) {
            sorted.error = QCoreApplication::translate("servoctl", "%1 needs a value: %1 %2.")
                               .arg(given.typed, QLatin1String(entry->value_name));
        }
        sorted.options << given;
    }
    return sorted;
}

/// The last value given to the option \a name; nothing when it was not given.
std::optional<QString> value_of(const QList<GivenOption> &options, const char *name)
{
    // A later option overrides an earlier one: "--id 257 --id 258" gives 258. An option without a
    // value yields an empty string in a filled optional, so callers must test has_value() and not
    // the text to learn whether it was given.
    std::optional<QString> value;
    for (const GivenOption &given : options)
        if (std::strcmp(given.entry->name, name) == 0)
            value = given.value;
    return value;
}

/// Reads the command's options and arguments; \a invocation gets what they say.
std::optional<QString> read_command(
    const Command &command, const SortedWords &sorted, Invocation &invocation)
{
    // This comes first so that the lookups further down can read any option without asking again
    // whether the command takes it.
    for (const GivenOption &given : sorted.options) {
        const QString name = QLatin1String(given.entry->name);
        if (!command.options.contains(name) && name != QLatin1String("help"))
            return QCoreApplication::translate("servoctl", "%1 does not take %2.")
                .arg(QLatin1String(command.name), given.typed);
    }
    // The first operand is the command's own name.
    const QStringList arguments = sorted.operands.mid(1);
    // The message takes as many words from the front of the synopsis as there are required
    // arguments, so a synopsis has to put those first, with single spaces between them.
    if (arguments.size() < command.fewest_arguments)
        return QCoreApplication::translate("servoctl", "%1 needs %2.")
            .arg(QLatin1String(command.name),
                QString::fromUtf8(command.synopsis)
                    .split(QLatin1Char(' '))
                    .mid(0, command.fewest_arguments)
                    .join(QLatin1Char(' ')));
    // A negative maximum stands for no limit.
    if (command.most_arguments >= 0 && arguments.size() > command.most_arguments)
        return QCoreApplication::translate("servoctl", "%1 takes %2; \"%3\" is one too many.")
            .arg(QLatin1String(command.name), QString::fromUtf8(command.synopsis),
                echoed(arguments.at(command.most_arguments)));

    if (const std::optional<QString> typed = value_of(sorted.options, "id")) {
        const FieldNumber id = read_field_number(*typed, {1, 0xFFFF});
        if (id.verdict != FieldNumber::Verdict::Fits)
            return QCoreApplication::translate(
                "servoctl", "--id takes an application ID from 1 to 65535, not \"%1\".")
                .arg(echoed(*typed, 20));
        invocation.app_id = std::uint16_t(id.value);
    }
    if (const std::optional<QString> typed = value_of(sorted.options, "ids")) {
        // A repeated ID is kept once, in the place where it first stood: "258,257,258" gives 258,
        // 257. One bad part refuses the whole list, and the message quotes the list as typed.
        for (const QString &word : typed->split(QLatin1Char(','))) {
            const FieldNumber id = read_field_number(word, {1, 0xFFFF});
            if (id.verdict != FieldNumber::Verdict::Fits)
                return QCoreApplication::translate("servoctl",
                    "--ids takes application IDs from 1 to 65535 separated by commas, not \"%1\".")
                    .arg(echoed(*typed, 40));
            if (!invocation.app_ids.contains(std::uint16_t(id.value)))
                invocation.app_ids << std::uint16_t(id.value);
        }
    }
    invocation.all_servos = value_of(sorted.options, "all").has_value();
    // Each word of --ids has either been added or ended the parse, so a list that isn't empty is
    // the same as the option having been given.
    if (int(invocation.app_id.has_value()) + int(!invocation.app_ids.isEmpty())
            + int(invocation.all_servos)
        > 1)
        return QCoreApplication::translate("servoctl", "Give one of --id, --ids and --all.");
    // Set before --seconds is looked at, so the invocation has a wait in either case.
    invocation.wait_ms = default_wait_ms();
    if (const std::optional<QString> typed = value_of(sorted.options, "seconds")) {
        bool number = false;
        const double seconds = typed->toDouble(&number);
        if (!number || !std::isfinite(seconds) || seconds > MOST_SECONDS)
            return QCoreApplication::translate(
                "servoctl", "--seconds takes a number of seconds up to %1, not \"%2\".")
                .arg(QString::number(MOST_SECONDS), echoed(*typed, 20));
        // Nothing is polled while the line settles: a shorter wait could
        // only ever end in "no servo answered".
        if (seconds * 1000 <= SerialThread::SETTLE_MS)
            return QCoreApplication::translate("servoctl",
                "--seconds %1 ends before any servo can answer: the line settles for %2 s after "
                "the port is opened, and only then is the bus polled. Give more than %2.")
                .arg(echoed(*typed, 20), QString::number(SerialThread::SETTLE_MS / 1000));
        // Fractions of a second are allowed and rounded to the nearest millisecond: 12.3456
        // becomes 12346.
        invocation.wait_ms = int(std::lround(seconds * 1000));
    }
    invocation.json = value_of(sorted.options, "json").has_value();
    invocation.dry_run = value_of(sorted.options, "dry-run").has_value();
    invocation.yes = value_of(sorted.options, "yes").has_value();
    invocation.quiet = value_of(sorted.options, "quiet").has_value();

    // Every argument's meaning follows from the synopsis: PORT, then FILE,
    // NAME, a position or the settings.
    const QStringList roles = QString::fromUtf8(command.synopsis).split(QLatin1Char(' '));
    // Arguments past the required ones repeat the last required role. With two required words,
    // PORT and NAME=VALUE..., the arguments 0, 1, 2 and 3 get the roles 0, 1, 1 and 1, so all but
    // the first are read as settings.
    for (int index = 0; index < arguments.size(); ++index) {
        const QString &argument = arguments.at(index);
        const QString role = roles.value(qMin(index, command.fewest_arguments - 1));
        if (role == QLatin1String("PORT")) {
            invocation.port = argument;
        } else if (role == QLatin1String("FILE")) {
            invocation.files << argument;
        } else if (role == QLatin1String("NAME")) {
            const Setting *setting = setting_by_key(argument.toLower().toLatin1().constData());
            if (!setting)
                return unknown_setting(argument);
            invocation.item = setting->item;
        } else if (role.startsWith(QLatin1String("left|"))) {
            // The synopsis writes the positions as one word joined by bars, so the role is
            // recognised by how it begins.
            const std::optional<std::uint8_t> position = parse_position(argument);
            if (!position)
                return QCoreApplication::translate(
                    "servoctl", "move takes left, center or right, not \"%1\".")
                    .arg(echoed(argument, 20));
            invocation.position = *position;
        } else if (role.startsWith(QLatin1String("NAME=VALUE"))) {
            QString error;
            const auto setting = parse_setting(argument, error);
            if (!setting)
                return error;
            // Unlike a repeated option, a repeated setting is refused and does not override the
            // earlier one. The items are compared, not the words, so the same name in another case
            // counts as a repeat.
            for (const auto &given : invocation.settings)
                if (given.first == setting->first)
                    return QCoreApplication::translate("servoctl", "%1 is given twice.")
                        .arg(ServoSettings::key(setting->first));
            invocation.settings << *setting;
        }
    }
    // Commands that take one file can use this field; it is the first of the list and stays as it
    // was when no file was given.
    if (!invocation.files.isEmpty())
        invocation.file = invocation.files.first();
    // Nothing returned means success, as the optional carries the complaint. When it does hold
    // one, the invocation may be partly filled and must not be run.
    return std::nullopt;
}

} // namespace

// Adds up the settling time and the polls of a full bus, with a tenth on top. The polls are the
// sum of 1 to the number of slots: 4 slots would make 4 * 5 / 2 = 10. Each is counted as one tick,
// converted from seconds, plus two read windows. The result is rounded up to a whole second, so
// 12,340 ms would become 13,000, and the help can divide by 1000 without losing anything.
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
    // The first argument is the program's own name and is dropped.
    const SortedWords sorted = sort_words(arguments.mid(1));
    const Command *command = nullptr;
    if (!sorted.operands.isEmpty())
        for (const Command &candidate : commands)
            if (sorted.operands.first() == QLatin1String(candidate.name))
                command = &candidate;
    if (!sorted.error.isEmpty())
        return usage_error(sorted.error, command);

    const bool help = value_of(sorted.options, "help").has_value();
    ParsedCommandLine parsed;
    // The version wins over everything but a request for a command's help: "--help --version"
    // prints the version, "load --help --version" the help of load.
    if (value_of(sorted.options, "version") && !(help && command)) {
        parsed.kind = ParsedCommandLine::Kind::Version;
        parsed.text = QStringLiteral("servoctl %1\n").arg(QLatin1String(SERVO_CONFIG_VERSION));
        return parsed;
    }
    // Only a bare --help gets the general page. With an unknown command beside it the parse goes
    // on, so that the misspelt name is reported.
    if (help && !command && sorted.operands.isEmpty()) {
        parsed.kind = ParsedCommandLine::Kind::Help;
        parsed.text = program_help(commands);
        return parsed;
    }
    if (sorted.operands.isEmpty())
        return usage_error(QCoreApplication::translate("servoctl", "No command given."));
    if (!command)
        return usage_error(QCoreApplication::translate("servoctl", "Unknown command \"%1\".")
                               .arg(echoed(sorted.operands.first())));
    // Answered before the arguments are read, so "load --help" works without a port or a file.
    if (help) {
        parsed.kind = ParsedCommandLine::Kind::Help;
        parsed.text = command_help(*command);
        return parsed;
    }

    // A pointer into the caller's list: the commands must outlive the parsed result.
    parsed.invocation.command = command;
    // The error result is built afresh, so nothing of a partly filled invocation reaches the
    // caller.
    if (const std::optional<QString> error = read_command(*command, sorted, parsed.invocation))
        return usage_error(*error, command);
    parsed.kind = ParsedCommandLine::Kind::Run;
    return parsed;
}

QString program_help(const QList<Command> &commands)
{
    QString text
        = QCoreApplication::translate("servoctl", "Usage: servoctl COMMAND [ARGUMENTS] [OPTIONS]")
        + QStringLiteral("\n\n");
    text += wrapped(QCoreApplication::translate("servoctl",
                        "Reads, sets, saves and loads the settings of a servo on a serial line, "
                        "and moves it, as servo-config's window does, without a display. Every "
                        "write is saved in the servo and read back; nothing is written that was "
                        "not asked for."),
                0)
        + QStringLiteral("\n\n") + QCoreApplication::translate("servoctl", "Commands:")
        + QLatin1Char('\n');
    // The summary is itself the key for the translation, and is shown as it stands when there is
    // none. Rows come without a final newline, so it is added here.
    for (const Command &command : commands)
        text += table_row(QLatin1String(command.name),
                    QCoreApplication::translate("servoctl", command.summary))
            + QLatin1Char('\n');
    text += QLatin1Char('\n') + QCoreApplication::translate("servoctl", "Options:")
        + QLatin1Char('\n');
    // Written out here and not taken from OPTIONS, because this page also has to say how to reach
    // the help of a single command.
    text += table_row(QStringLiteral("-h, --help"),
                QCoreApplication::translate(
                    "servoctl", "Shows this help; servoctl COMMAND --help shows a command's."))
        + QLatin1Char('\n');
    text += table_row(QStringLiteral("-v, --version"),
                option_description(option_entry(QStringLiteral("version"))))
        + QLatin1Char('\n');
    text += QStringLiteral("\n")
        + wrapped(QCoreApplication::translate("servoctl",
                      "Options may stand before or after the command. PORT is a short name such "
                      "as ttyUSB0 or a path such as /dev/ttyUSB0. Results go to standard output, "
                      "reports to standard error."),
            0)
        + QStringLiteral("\n\n") + QCoreApplication::translate("servoctl", "Exit codes:")
        + QLatin1Char('\n');
    // Exit codes are short numbers, so their table uses a narrower column.
    for (const ExitCodeMeaning &exit : EXIT_CODES)
        text += table_row(QString::number(int(exit.code)),
                    QCoreApplication::translate("servoctl", exit.meaning), 8)
            + QLatin1Char('\n');
    return text;
}

QString command_help(const Command &command)
{
    // Trimming removes the space left over when a command has an empty synopsis; the newline is
    // added after it and so survives.
    QString text = QCoreApplication::translate("servoctl", "Usage: servoctl %1 %2")
                       .arg(QLatin1String(command.name), QString::fromUtf8(command.synopsis))
                       .trimmed()
        + QLatin1Char('\n');
    // The text is split after it is translated, so a translation has to keep the blank lines
    // between paragraphs.
    for (const QString &paragraph :
        QCoreApplication::translate("servoctl", command.description).split(QStringLiteral("\n\n")))
        text += QLatin1Char('\n') + wrapped(paragraph, 0) + QLatin1Char('\n');
    // Matches both a lone NAME and NAME=VALUE, so commands that take a setting in either form list
    // the settings with the values they accept.
    if (QString::fromUtf8(command.synopsis).contains(QLatin1String("NAME"))) {
        text += QLatin1Char('\n') + QCoreApplication::translate("servoctl", "Settings:")
            + QLatin1Char('\n');
        for (const Setting &setting : SERVO_SETTINGS) {
            const QString names = names_text(setting);
            const QString values = names.isEmpty()
                ? QCoreApplication::translate("servoctl", "%1 to %2", "a setting's numbers")
                      .arg(QString::number(setting.range.minimum),
                          QString::number(setting.range.maximum))
                : QCoreApplication::translate("servoctl", "%1, by name or code").arg(names);
            text += table_row(QLatin1String(setting.file_key), values) + QLatin1Char('\n');
        }
    }
    text += QLatin1Char('\n') + QCoreApplication::translate("servoctl", "Options:")
        + QLatin1Char('\n');
    // The help option is added here because every command has it, whether or not its own list
    // names it.
    for (const QString &name : command.options + QStringList{QStringLiteral("help")}) {
        const OptionEntry &entry = option_entry(name);
        text += table_row(option_names(entry), option_description(entry)) + QLatin1Char('\n');
    }
    return text;
}
