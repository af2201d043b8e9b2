// servoctl diff: the settings of two settings files compared, without a servo.

#include "cli/commands.h"
#include "cli/settings_lines.h"
#include "cli/terminal.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <optional>

namespace {

// Loads one file for compare_files and reports a refusal itself, so the caller only has to test
// for an empty result. The message combines the file's name, without its directories, with the
// reason that load left in error.
std::optional<ServoSettings> checked_file(const QString &path, Terminal &terminal)
{
    QString error;
    std::optional<ServoSettings> settings = ServoSettings::load(path, error);
    if (!settings)
        terminal.problem(QCoreApplication::translate("servoctl", "Not compared: %1: %2.")
                             .arg(QFileInfo(path).fileName(), error));
    return settings;
}

} // namespace

ExitCode compare_files(const Invocation &invocation, Terminal &terminal)
{
    // Both files are loaded before either result is tested, so when both are refused one run
    // reports both. Index 1 exists because the command table demands exactly two arguments for
    // diff.
    const std::optional<ServoSettings> first = checked_file(invocation.files.at(0), terminal);
    const std::optional<ServoSettings> second = checked_file(invocation.files.at(1), terminal);
    if (!first || !second)
        return ExitCode::FileRefused;
    // The items come from the second file's point of view, but each line is printed with the first
    // file's value on the left: 120 in the first and 150 in the second gives "120 -> 150".
    const QList<std::uint8_t> differing = second->differing_from(first->values);
    for (std::uint8_t item : differing)
        terminal.result(change_line(item, first->values.value(item), second->values.value(item)));
    // A difference exits with 1 and a refused file with 6, so a script can tell the two apart. The
    // note below is reached only when no line was printed.
    if (!differing.isEmpty())
        return ExitCode::Differs;
    terminal.note(QCoreApplication::translate("servoctl", "%1 and %2 hold the same settings.")
                      .arg(QFileInfo(invocation.files.at(0)).fileName(),
                          QFileInfo(invocation.files.at(1)).fileName()));
    return ExitCode::Ok;
}
