#pragma once

#include "config/servo_session.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

/// The sentences a servo owner reads in the status line, made from the
/// session's state and from what just happened, in one place.
namespace status_text {

/// Where things stand, from the session's state alone.
struct Standing
{
    /// The port list is empty.
    bool no_ports = false;
    /// What to do before "Connect" was ever pressed, when the window has
    /// words of its own for it; the plain advice when empty.
    QString before_connect;
    /// The servo shown before, which stopped answering, when the one
    /// attached now took its place.
    std::optional<std::uint16_t> replaced = std::nullopt;
};
QString standing(const ServoSession &session, const Standing &extras = {});

/// Why a request was not sent.
QString refused(const ServoSession &session, ServoSession::Refusal why);

/// A number the setting cannot hold, as typed.
QString number_refused(std::uint8_t item, const QString &typed);

QString writing(std::uint8_t item, int value);
/// What became of a write; empty when there is nothing to say (a write that
/// a later one of the same setting overtook).
QString write_finished(const ServoSession::WriteReport &report);
QString moving(std::uint8_t position);

QString load_progress(const ServoSession::LoadReport &load);
/// A load that wrote everything, or what became of each setting of one that stopped.
QString load_finished(const ServoSession::LoadReport &load);

QString servo_silent(std::uint16_t app_id, int slot);

/// Slots that answer to one application ID, and what that means: "Slots 3
/// and 7 both answer to ID 1: a write to ID 1 reaches both. ..."
QString id_clash(std::uint16_t app_id, const QList<int> &slots_shared);

/// "No servo answered to ID 400 on ttyUSB0", "... to IDs 400 and 401 ...":
/// the IDs asked for that are not on the line, without the full stop.
QString ids_not_answering(const QList<std::uint16_t> &app_ids, const QString &port);

/// "a, b and c".
QString listed(const QStringList &names);

/// A request as a person would name it: "write of P1 = 150 to servo ID 258".
QString request(const QByteArray &frame);

/// A control of one servo sent nothing: other slots answer to its ID, and
/// only the bus window writes to all of them at once.
QString shared_id_refused(std::uint16_t app_id, const QList<int> &slots_shared);

/// A control sent nothing: the bus window is writing servos.
QString bus_writing_refused();

} // namespace status_text

/// status_text::request(), for the console.
inline QString request_text(const QByteArray &frame)
{
    return status_text::request(frame);
}
