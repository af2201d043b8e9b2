// servoctl scan: the servos heard on a line within the wait.

#include "cli/commands.h"
#include "cli/servo_line.h"
#include "cli/terminal.h"
#include "link/echoed_text.h"

ExitCode scan_line(const Invocation &invocation, Terminal &terminal)
{
    ServoLine line(invocation, terminal);
    const ExitCode listened = line.listen();
    const QList<ServoSession::HeardServo> heard = line.session().servos_heard();
    const ExitCode code = first_failure(listened, line.finish());
    if (code != ExitCode::Ok)
        return code;
    for (const ServoSession::HeardServo &servo : heard)
        terminal.result(QStringLiteral("ID %1 in slot %2%3")
                            .arg(servo.app_id)
                            .arg(servo.slot)
                            .arg(servo.silent ? QStringLiteral(" (silent)") : QString()));
    if (!heard.isEmpty())
        return ExitCode::Ok;
    terminal.problem(
        QStringLiteral("No servo answered on %1 within %2 s. Check the servo's "
                       "power and wiring.")
            .arg(echoed(invocation.port), QString::number(double(invocation.wait_ms) / 1000)));
    return ExitCode::NoServo;
}
