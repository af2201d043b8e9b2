#pragma once

#include "config/face_words.h"
#include "config/servo_session.h"
#include "link/port_diagnosis.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

/// The sentences servoctl says on standard error that several commands
/// share or that it makes from the session's state, its reports and the
/// link's faults, in one place: each a whole sentence with numbered
/// arguments, in the user's language, and what to do said as a command-line
/// user does it. A sentence of one command alone stays with that command,
/// in the same context ("servoctl").
class ServoctlText : public FaceWords
{
    Q_DECLARE_TR_FUNCTIONS(servoctl)

public:
    ServoctlText() = delete;

    /// What a series of writes to one servo is: a settings file loaded, or
    /// the settings given to servoctl set.
    enum class Writes {
        Load,
        Set,
    };

    /// Where things stand, from the session's state alone.
    static QString standing(const ServoSession &session);

    /// Why a port did not open, and what to do about it on a command line.
    static QString open_failure(const OpenFailure &failure);
    /// An open port that failed, and what to do about it.
    static QString port_lost(const PortLoss &loss);

    /// Why a request was not sent.
    static QString refused(const ServoSession &session, ServoSession::Refusal why);
    /// A number the setting cannot hold, as typed.
    static QString number_refused(std::uint8_t item, const QString &typed);

    /// What goes on while \a writes are written; empty between two settings.
    static QString writing(const ServoSession::LoadReport &writes, Writes kind);
    /// What became of \a writes: all of them confirmed, or a sentence for
    /// each outcome, naming its settings.
    static QString written(const ServoSession::LoadReport &writes, Writes kind);
    /// "Servo ID 258: ...", what became of the writes to one of many servos.
    static QString servo_report(std::uint16_t app_id, const QString &report);

    static QString moving(std::uint8_t position);
    /// A move that left: "Sent servo ID 258 in slot 1 to its left end; ..."
    static QString moved(std::uint16_t app_id, int slot, std::uint8_t position);

    /// "ID 258 in slot 1", a servo heard.
    static QString servo_in_slot(std::uint16_t app_id, int slot);

    /// A write to one servo refused because its ID is shared.
    static QString shared_id_write_refused(std::uint16_t app_id, const QList<int> &slots_shared);
    /// A move refused because the servo's ID is shared.
    static QString shared_id_move_refused(std::uint16_t app_id, const QList<int> &slots_shared);

    /// No servo answered on \a port at all.
    static QString none_answered(const QString &port);
    /// The IDs asked for that are not on the line; \a nothing_written: and
    /// so nothing was written.
    static QString ids_not_answering(
        const QList<std::uint16_t> &app_ids, const QString &port, bool nothing_written);

    // Settings files.

    static QString file_refused(const QString &file_name, const QString &reason);
    static QString save_failed(const QString &file_name, const QString &reason);
    static QString saved(std::uint16_t app_id, int slot, const QString &file_name);
    static QString nothing_to_load(const QString &file_name);
    static QString dry_run();
    static QString nothing_written();
};
