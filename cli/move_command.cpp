// servoctl move: the servo sent to its left end, center or right end.

#include "cli/commands.h"
#include "cli/servo_line.h"
#include "cli/servoctl_text.h"
#include "cli/settings_writer.h"
#include "cli/terminal.h"
#include "config/item_codes.h"

ExitCode move_servo(const Invocation &invocation, Terminal &terminal)
{
    ServoLine line(invocation, terminal);
    ExitCode code = line.reach_servo_to_write();
    ServoSession &session = line.session();
    // A move to an ID that several slots answer to would move them all.
    if (code == ExitCode::Ok)
        if (const QList<int> shared = line.slots_sharing_id(); !shared.isEmpty()) {
            terminal.problem(
                ServoctlText::shared_id_move_refused(session.attached_app_id(), shared));
            code = ExitCode::Usage;
        }
    if (code == ExitCode::Ok) {
        const ServoSession::Refusal refusal = session.move_to(invocation.position);
        if (refusal != ServoSession::Refusal::None) {
            terminal.problem(ServoctlText::refused(session, refusal));
            code = refused_code(refusal);
        }
    }
    // The read sequence is over, so the move is the last request queued: once
    // the link has taken it, it leaves even when the link is stopped next.
    if (code == ExitCode::Ok)
        code = line.wait(
            [&session]() -> std::optional<ExitCode> {
                if (session.waiting_requests() == 0)
                    return ExitCode::Ok;
                return std::nullopt;
            },
            [&invocation] { return ServoctlText::moving(invocation.position); });
    const std::uint16_t app_id = session.attached_app_id();
    const int slot = session.attached_slot();
    code = first_failure(code, line.finish());
    if (code == ExitCode::Ok)
        terminal.note(ServoctlText::moved(app_id, slot, invocation.position));
    return code;
}
