#include "cli/settings_writer.h"

#include "cli/servo_line.h"
#include "cli/settings_lines.h"
#include "cli/terminal.h"
#include "config/write_chain.h"

#include <optional>

namespace {

bool all_confirmed(const ServoSession::LoadReport &load)
{
    // Checked first, because the entries in done cannot show a write that never took place.
    if (!load.complete())
        return false;
    for (const ServoSession::WriteReport &write : load.done)
        if (write.outcome != ServoSession::Outcome::Confirmed)
            return false;
    return true;
}

} // namespace

ExitCode refused_code(ServoSession::Refusal refusal)
{
    switch (refusal) {
    case ServoSession::Refusal::None:
        return ExitCode::Ok;
    case ServoSession::Refusal::NotConnected:
        return ExitCode::Port;
    case ServoSession::Refusal::NoServo:
    case ServoSession::Refusal::NotCurrent:
    case ServoSession::Refusal::LineBusy:
    case ServoSession::Refusal::Loading:
        break;
    }
    return ExitCode::NoServo;
}

ExitCode write_in_turn(ServoLine &line, Terminal &terminal, const QString &name,
    const QList<std::pair<std::uint8_t, int>> &writes, ServoctlText::Writes kind)
{
    const bool print_held = kind == ServoctlText::Writes::Set;
    ServoSession &session = line.session();
    // One reply for each setting, each next write asked for once the one
    // before is answered.
    WriteChain writing(
        [&session](std::uint8_t item, int value) { return session.write_setting(item, value); },
        name, writes);
    std::optional<ServoSession::LoadReport> finished;
    QObject::connect(&writing, &WriteChain::written, [&](const ServoSession::WriteReport &report) {
        const bool read_back = report.outcome == ServoSession::Outcome::Confirmed
            || report.outcome == ServoSession::Outcome::HeldOtherwise;
        if (print_held && read_back)
            terminal.result(setting_line(report.item, report.held));
    });
    // Each setting sent shows in the progress at once, and the end is judged at once.
    QObject::connect(&writing, &WriteChain::progress, [&line] { line.look_soon(); });
    QObject::connect(&writing, &WriteChain::finished, [&](const ServoSession::LoadReport &load) {
        finished = load;
        line.look_soon();
    });

    const ServoSession::Refusal refusal = writing.start();
    if (refusal != ServoSession::Refusal::None) {
        terminal.problem(ServoctlText::refused(session, refusal));
        return refused_code(refusal);
    }
    ExitCode code = line.wait(
        [&finished]() -> std::optional<ExitCode> {
            if (finished)
                return ExitCode::Ok;
            return std::nullopt;
        },
        [&writing, kind] {
            return writing.is_finished() ? QString()
                                         : ServoctlText::writing(writing.report(), kind);
        });
    // Stopped early, the link ends the load: a write that left is followed
    // by its save, and the report says what became of each setting.
    if (!finished)
        code = first_failure(code, line.finish());
    if (!finished)
        return code;
    if (all_confirmed(*finished)) {
        terminal.note(ServoctlText::written(*finished, kind));
        return code;
    }
    terminal.problem(ServoctlText::written(*finished, kind));
    return first_failure(code, ExitCode::NotHeld);
}
