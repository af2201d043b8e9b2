#pragma once

#include "cli/exit_code.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <utility>

class Terminal;
struct Invocation;

/// One of servoctl's commands: what it takes and what runs it.
struct Command
{
    const char *name;
    /// What follows the name in the usage line: "PORT FILE [--id ID]".
    const char *synopsis;
    /// One line for the program's help, in the user's language where it is shown.
    const char *summary;
    /// The command's help, in paragraphs separated by an empty line, in the
    /// user's language where it is shown.
    const char *description;
    /// Names of the options it takes, besides --help.
    QStringList options;
    /// Arguments that are not options: at least, and at most (-1: no limit).
    int fewest_arguments;
    int most_arguments;
    ExitCode (*run)(const Invocation &invocation, Terminal &terminal);
};

/// What servoctl was asked to do, checked whole: every value is known to be
/// one the servo can take before anything is sent.
struct Invocation
{
    const Command *command = nullptr;
    QString port;
    /// The servo asked for; the first that answers when none.
    std::optional<std::uint16_t> app_id;
    /// --ids: the servos asked for, in the order given.
    QList<std::uint16_t> app_ids;
    /// --all: every servo on the line.
    bool all_servos = false;
    /// The whole bus is read: --all or --ids.
    bool whole_bus() const { return all_servos || !app_ids.isEmpty(); }
    /// How long to wait for the servo to answer (scan: the longest it listens),
    /// counted from the start.
    int wait_ms = 0;
    bool json = false;
    bool dry_run = false;
    bool yes = false;
    bool quiet = false;
    /// The first FILE; diff takes two.
    QString file;
    QStringList files;
    /// get: the setting asked for.
    std::uint8_t item = 0;
    /// Settings to write, by item, in the order given.
    QList<std::pair<std::uint8_t, int>> settings;
    /// Where to move: TRESK_LEFT, TRESK_CENTER or TRESK_RIGHT.
    std::uint8_t position = 0;
};

/// The outcome of reading the command line.
struct ParsedCommandLine
{
    enum class Kind {
        Run, ///< run invocation.command
        Help, ///< print text on standard output, exit 0
        Version, ///< print text on standard output, exit 0
        Usage, ///< print text on standard error, exit with ExitCode::Usage
    };
    Kind kind = Kind::Usage;
    Invocation invocation;
    QString text;
};

/// Listening long enough to hear every slot of a full bus: the line settles,
/// then a slot missing from the round is polled once a round, each round
/// polling every slot heard so far, so the last of 32 servos answers after
/// 1 + 2 + ... + 32 polls of a 30 ms cycle; with a tenth more for a busy
/// machine, in whole seconds.
int default_wait_ms();

/// Reads \a arguments (the program's name first) against \a commands.
ParsedCommandLine parse_command_line(const QStringList &arguments, const QList<Command> &commands);

/// The program's help: its commands, options and exit codes.
QString program_help(const QList<Command> &commands);

/// A command's help: its usage, what it does and its options.
QString command_help(const Command &command);
