// servoctl move: the servo sent to its left end, center or right end.

#include "cli/commands.h"
#include "cli/servo_line.h"
#include "cli/settings_writer.h"
#include "cli/terminal.h"
#include "config/item_codes.h"
#include "config/status_text.h"

#include <QCoreApplication>

namespace {

QString where(std::uint8_t position)
{
    if (position == TRESK_LEFT)
        return QStringLiteral("its left end");
    if (position == TRESK_RIGHT)
        return QStringLiteral("its right end");
    return QStringLiteral("its center");
}

} // namespace

ExitCode move_servo(const Invocation &invocation, Terminal &terminal)
{
    ServoLine line(invocation, terminal);
    ExitCode code = line.reach_servo_to_write();
    ServoSession &session = line.session();
    // A move to an ID that several slots answer to would move them all.
    if (code == ExitCode::Ok)
        if (const QList<int> shared = line.slots_sharing_id(); !shared.isEmpty()) {
            terminal.problem(QCoreApplication::translate("servoctl", "%1 Nothing was sent.")
                                 .arg(status_text::id_clash(session.attached_app_id(), shared)));
            code = ExitCode::Usage;
        }
    if (code == ExitCode::Ok) {
        const ServoSession::Refusal refusal = session.move_to(invocation.position);
        if (refusal != ServoSession::Refusal::None) {
            terminal.problem(status_text::refused(session, refusal));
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
            [&invocation] { return status_text::moving(invocation.position); });
    const QString servo = line.servo_name();
    code = first_failure(code, line.finish());
    if (code == ExitCode::Ok)
        terminal.note(QStringLiteral("Sent %1 to %2; a move is not saved.")
                          .arg(servo, where(invocation.position)));
    return code;
}
