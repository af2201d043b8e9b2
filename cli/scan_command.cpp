// servoctl scan: the servos heard on a line, each slot polled twice.

#include "cli/commands.h"
#include "cli/servo_line.h"
#include "cli/servoctl_text.h"
#include "cli/terminal.h"
#include "link/echoed_text.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

/// [{"application_id": 258, "slot": 1, "answering": true}, ...]
QString heard_json(const QList<ServoSession::HeardServo> &heard)
{
    QJsonArray servos;
    // A silent servo stays in the list, with "answering" false, rather than being left out.
    for (const ServoSession::HeardServo &servo : heard)
        servos.append(QJsonObject{{QStringLiteral("application_id"), int(servo.app_id)},
            {QStringLiteral("slot"), servo.slot}, {QStringLiteral("answering"), !servo.silent}});
    return QString::fromUtf8(QJsonDocument(servos).toJson(QJsonDocument::Indented)).trimmed();
}

} // namespace

ExitCode scan_line(const Invocation &invocation, Terminal &terminal)
{
    ServoLine line(invocation, terminal);
    // Ok here means that the listening ran its course, not that a servo was heard: an empty line
    // is told apart at the end.
    const ExitCode listened = line.listen();
    const QList<ServoSession::HeardServo> heard = line.session().servos_heard();
    const ExitCode code = first_failure(listened, line.finish());
    if (code != ExitCode::Ok)
        return code;
    const QMap<std::uint16_t, QList<int>> shared = line.session().shared_ids();
    // A clash is reported but leaves the exit code alone: ID 258 in slots 1 and 4 gives one
    // problem line, and the scan still ends Ok.
    for (auto clash = shared.cbegin(); clash != shared.cend(); ++clash)
        terminal.problem(ServoctlText::id_clash(clash.key(), clash.value()));
    // The JSON is printed for an empty line too, as an empty array, so a script gets a document to
    // parse beside the NoServo code.
    if (invocation.json)
        terminal.result(heard_json(heard));
    else
        // Results, which scripts read as they stand: never translated.
        for (const ServoSession::HeardServo &servo : heard)
            terminal.result(QStringLiteral("ID %1 in slot %2%3")
                                .arg(servo.app_id)
                                .arg(servo.slot)
                                .arg(servo.silent ? QStringLiteral(" (silent)") : QString()));
    // Silent servos count as heard, so a scan that lists nothing but silent ones ends Ok.
    if (!heard.isEmpty())
        return ExitCode::Ok;
    terminal.problem(QCoreApplication::translate(
        "servoctl", "No servo answered on %1. Check the servo's power and wiring.")
                         .arg(echoed(invocation.port)));
    return ExitCode::NoServo;
}
