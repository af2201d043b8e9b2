/*
 * Builds the single table that ties each command word to its help text, its allowed options, its
 * argument limits and the function that runs it. The list has the type that parse_command_line and
 * program_help take, so what is accepted and what is explained can come from the same entries. An
 * Invocation then carries a pointer to its Command, and run is called with that Invocation and a
 * Terminal. The handlers rely on the limits set here: compare_files, for one, reads two files by
 * index without counting them. A new command needs an entry here as well as its declaration in the
 * header.
 */
#include "cli/commands.h"

// The summaries and descriptions are in the user's language where they are
// shown; the names and synopses are what is typed.
const QList<Command> &servoctl_commands()
{
    // Each entry is filled by position: name, synopsis, summary, description, options, fewest and
    // most arguments, handler. Neighbouring fields share a type, so swapping the two texts or the
    // two limits still compiles. PORT counts as an argument: set has 2, -1, so a port and one
    // NAME=VALUE are the least and more pairs may follow, while diff has 2, 2 for its two files
    // and no port. Option names are written without dashes, and the list is separate from the
    // synopsis: every command takes quiet, though no synopsis shows it. Within a description, \n\n
    // starts a new paragraph.
    static const QList<Command> commands{
        {"ports", "",
            QT_TRANSLATE_NOOP(
                "servoctl", "Lists the machine's serial ports, one a line, with what each is."),
            QT_TRANSLATE_NOOP("servoctl",
                "Lists the serial ports the machine knows, one a line: the short name to give as "
                "PORT, then what the system says the port is and who made it. Pseudo-terminals, "
                "such as servo-sim's line, are never listed: give their path as PORT."),
            {QStringLiteral("quiet")}, 0, 0, list_ports},
        {"scan", "PORT [--json] [--seconds S]",
            QT_TRANSLATE_NOOP(
                "servoctl", "Lists the servos heard on PORT: application ID and slot, one a line."),
            QT_TRANSLATE_NOOP("servoctl",
                "Opens PORT, lets the line settle for 2 s, then polls every slot twice (a servo "
                "whose answer to one poll was lost is still heard), about 2 s on an idle bus, and "
                "prints every servo heard, \"ID 258 in slot 1\", one a line in slot order; one "
                "that "
                "fell silent meanwhile is marked \"(silent)\". With --json it prints them as a "
                "list "
                "of objects with application_id, slot and answering. Slots that answer to one ID "
                "are reported: a write to that ID reaches all of them. --seconds bounds the whole "
                "wait. Nothing is written to any servo."),
            {QStringLiteral("json"), QStringLiteral("seconds"), QStringLiteral("quiet")}, 1, 1,
            scan_line},
        {"read", "PORT [--id ID | --ids ID,ID... | --all] [--json]",
            QT_TRANSLATE_NOOP(
                "servoctl", "Prints the nine settings of a servo, or of every servo on the line."),
            QT_TRANSLATE_NOOP("servoctl",
                "Reads the nine settings of the servo with the application ID given, or of the "
                "first servo that answers, and prints them as a table of names and values, one a "
                "line; with --json as a settings file, which servoctl load and the window's Load "
                "settings... take. With --all, every servo on the line is read at once (the bus is "
                "swept, so every servo is heard within a second of the settling, then each servo's "
                "reads go out while the others wait for their slot) and printed as a table, a row "
                "a servo: its ID, its slot and its nine settings; --ids reads only the servos with "
                "the IDs given. With --json the servos' settings are printed as one file, each "
                "servo's as a settings file holds them, by ID, which servoctl load --all takes "
                "back servo by servo. Slots that answer to one ID are "
                "reported: a write to that ID reaches all of them. Nothing is written to any "
                "servo."),
            {QStringLiteral("id"), QStringLiteral("ids"), QStringLiteral("all"),
                QStringLiteral("json"), QStringLiteral("seconds"), QStringLiteral("quiet")},
            1, 1, read_settings},
        {"get", "PORT NAME [--id ID]",
            QT_TRANSLATE_NOOP("servoctl", "Prints one setting's value alone, for a script."),
            QT_TRANSLATE_NOOP("servoctl",
                "Reads the servo's settings and prints the value of the setting NAME alone on one "
                "line, as in p1=$(servoctl get ttyUSB0 p1): a number, or the value's name for a "
                "setting whose values have names (range: 120, 90 or 180; motor_polarity: normal or "
                "reverse), which servoctl set takes back as it is. Nothing is written to the "
                "servo."),
            {QStringLiteral("id"), QStringLiteral("seconds"), QStringLiteral("quiet")}, 2, 2,
            get_setting},
        {"set", "PORT NAME=VALUE... [--id ID | --ids ID,ID... | --all]",
            QT_TRANSLATE_NOOP(
                "servoctl", "Writes settings, each saved in the servo and read back."),
            QT_TRANSLATE_NOOP("servoctl",
                "Writes each setting given, one after another: its value, the save command and a "
                "read-back, before the next is sent. Prints what the servo holds for each, as read "
                "back. The names are the settings file's keys, listed below; an unknown name or a "
                "value the setting cannot hold is refused before anything is sent.\n\n"
                "With --all or --ids the bus is polled (every slot twice) and the settings are "
                "written to every servo on the line, or to the servos with the IDs given, side by "
                "side: each servo's settings one after another, confirmed by its own read-back, "
                "while the other servos' frames go out. Prints a table, a row a servo, of what "
                "each "
                "holds as read back, and says on standard error what became of each servo's "
                "settings. Nothing is written when an ID given does not answer, nor when slots "
                "share an ID given (a write reaches all of them) unless --all asks for every "
                "servo.\n\n"
                "To one servo, the bus is swept once first, so that every slot that answers to the "
                "servo's ID is heard: when more than one does, nothing is written, since a write "
                "to that ID reaches all of them.\n\n"
                "Exits with 5 when a servo holds another value than the one written, or when a "
                "read-back never came; a servo's settings after one that was never confirmed are "
                "not sent."),
            {QStringLiteral("id"), QStringLiteral("ids"), QStringLiteral("all"),
                QStringLiteral("seconds"), QStringLiteral("quiet")},
            2, -1, set_settings},
        {"save", "PORT FILE [--id ID | --ids ID,ID... | --all]",
            QT_TRANSLATE_NOOP("servoctl",
                "Keeps a servo's settings in a settings file, or every servo's in one."),
            QT_TRANSLATE_NOOP("servoctl",
                "Reads the nine settings of the servo and writes them to FILE as a settings file, "
                "the format of the window's Save settings...: the application ID and slot, the "
                "date, the tool's version and the nine settings by name. FILE is written whole or "
                "not at all.\n\n"
                "With --all or --ids every servo on the line, or the servos with the IDs given, is "
                "read as read --all reads them, and their settings are kept in one bus file, each "
                "servo's as a settings file holds them, by ID: the file servoctl load --all takes "
                "back. Slots that answer to one ID are reported, and the file keeps the first. "
                "Nothing is written when a servo asked for did not answer."),
            {QStringLiteral("id"), QStringLiteral("ids"), QStringLiteral("all"),
                QStringLiteral("seconds"), QStringLiteral("quiet")},
            2, 2, save_settings},
        {"load", "PORT FILE [--id ID | --ids ID,ID... | --all] [--dry-run] [--yes]",
            QT_TRANSLATE_NOOP("servoctl",
                "Writes the settings of a settings file that differ from a servo's, or from many."),
            QT_TRANSLATE_NOOP("servoctl",
                "Checks FILE whole before anything is sent: an unknown format or version, a value "
                "a setting cannot hold, an unknown or a missing setting refuses it. Then reads the "
                "servo's nine settings, prints those that differ (\"p1  120 -> 150\") and writes "
                "only those, one after another, each saved and read back. On a terminal it asks "
                "first; when standard input is not a terminal it writes only with --yes. With "
                "--dry-run it prints the differences and writes nothing, and exits with 0 when "
                "nothing differs and with 1 when something would be written, as diff does. The "
                "bus is swept once first: when more than one slot answers to the servo's ID, "
                "nothing is written.\n\n"
                "With --all or --ids, FILE goes into every servo on the line, or into the servos "
                "with the IDs given, in one call: a settings file into each of them, a bus file "
                "(as save --all writes it) into each servo its own settings, by ID. A servo "
                "chosen that the bus file holds nothing for is reported and not written; with "
                "--all, the servos it does not hold are left as they are. Every servo is read and "
                "compared first, and what would change on each is printed before anything is "
                "written, with one question for all. Then each servo's differing settings are "
                "written side by side, each confirmed by its own read-back; a servo that falls "
                "silent is reported and the others go on. Prints a table, a row a servo, of what "
                "each holds as read back, and says on standard error what became of each servo's "
                "settings; the exit code is the worst outcome of any servo.\n\n"
                "Settings are copied from one servo to others with servoctl save on the first and "
                "servoctl load on the others."),
            {QStringLiteral("id"), QStringLiteral("ids"), QStringLiteral("all"),
                QStringLiteral("dry-run"), QStringLiteral("yes"), QStringLiteral("seconds"),
                QStringLiteral("quiet")},
            2, 2, load_settings},
        {"diff", "FILE FILE",
            QT_TRANSLATE_NOOP(
                "servoctl", "Compares the settings of two settings files, without a servo."),
            QT_TRANSLATE_NOOP("servoctl",
                "Checks both files whole, as load does, and prints each setting whose values "
                "differ (\"p1  120 -> 150\": the first file's value, then the second's). Exits, as "
                "diff does, with 0 when the settings are the same and with 1 when some differ; the "
                "servo's ID, slot and date, which a file also keeps, are not compared. No port is "
                "opened."),
            {QStringLiteral("quiet")}, 2, 2, compare_files},
        {"move", "PORT left|center|right [--id ID]",
            QT_TRANSLATE_NOOP("servoctl", "Moves a servo to its left end, center or right end."),
            QT_TRANSLATE_NOOP("servoctl",
                "Sends the move once the servo's values are read. A move is not saved in the "
                "servo. The bus is swept once first: when more than one slot answers to the "
                "servo's ID, nothing is sent, since all of them would move."),
            {QStringLiteral("id"), QStringLiteral("seconds"), QStringLiteral("quiet")}, 2, 2,
            move_servo},
    };
    // The list is built on the first call and lives until the program ends, and being const it is
    // never reallocated. A reference to it, or a pointer to one of its entries such as
    // Invocation::command, therefore stays valid for the whole run; returning a temporary list
    // would leave such pointers dangling. QT_TRANSLATE_NOOP only marks the texts for extraction,
    // so the entries hold the source strings whatever language is loaded when the table is built.
    // Whoever shows one has to translate it then, with the same "servoctl" context, or the lookup
    // finds nothing.
    return commands;
}
