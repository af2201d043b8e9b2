/*
 * Stands between a load and its first write. One function turns away, before any question, a run
 * in which nobody could answer; the other asks and turns the reply into an ending. Both return
 * nothing to let the load go on, and both report before returning a code.
 */
#include "cli/load_question.h"

#include "cli/command_line.h"
#include "cli/interruption.h"
#include "cli/servoctl_text.h"
#include "cli/terminal.h"

#include <QCoreApplication>

namespace {

bool is_yes(const QString &answer)
{
    const QString word = answer.toLower();
    return word == QLatin1String("y") || word == QLatin1String("yes");
}

} // namespace

std::optional<ExitCode> refuse_unasked_load(const Invocation &invocation, Terminal &terminal)
{
    if (invocation.yes || invocation.dry_run || Terminal::input_is_terminal())
        return std::nullopt;
    terminal.problem(QCoreApplication::translate("servoctl",
        "Not loaded: standard input is not a terminal, so nobody can be asked. Add --yes to "
        "write, or --dry-run to compare only. Nothing was written. Try 'servoctl load --help'."));
    return ExitCode::Usage;
}

std::optional<ExitCode> ask_before_loading(Terminal &terminal, const QString &question)
{
    const std::optional<QString> answer = terminal.ask(question);
    // Looked at before the answer, whatever it holds: an interrupted question would otherwise be
    // told as a declined one.
    if (interruption::requested()) {
        terminal.problem(
            QCoreApplication::translate("servoctl", "Interrupted. Nothing was written."));
        return ExitCode::Interrupted;
    }
    // No answer at all counts as a no. "Y" and "YES" pass, since the case is folded first.
    if (!answer || !is_yes(*answer)) {
        terminal.problem(ServoctlText::nothing_written());
        return ExitCode::Declined;
    }
    return std::nullopt;
}
