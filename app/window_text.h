#pragma once

#include "config/face_words.h"
#include "config/servo_session.h"
#include "link/port_diagnosis.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

/// The sentences the window says in its status line and on standard output,
/// made from the session's state, its reports and the link's faults, in one
/// place: each a whole sentence with numbered arguments, in the user's
/// language. The words of one widget alone (captions, its dialogs) stay
/// with that widget. The words every face shares are FaceWords'.
class WindowText : public FaceWords
{
    Q_DECLARE_TR_FUNCTIONS(WindowText)

public:
    WindowText() = delete;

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
    static QString standing(const ServoSession &session, const Standing &extras);
    static QString standing(const ServoSession &session);

    /// Why a port did not open and what to do about it, ending in "press
    /// Connect" where that is what helps. The system's own words are not in
    /// it: where the tool can say what happened it says it.
    static QString open_failure(const OpenFailure &failure);
    /// An open port that failed, and what to do about it.
    static QString port_lost(const PortLoss &loss);
    /// The lines standard output gets for \a failure: why the port did not
    /// open, or "Lost port ...", each with the system's own words.
    static QStringList failure_lines(const LinkFailure &failure);
    /// A request that never left, for standard output: "Not sent, the link
    /// stopped: write of P1 = 150 to servo ID 258."
    static QString not_sent(const QByteArray &frame);

    /// Why a request was not sent.
    static QString refused(const ServoSession &session, ServoSession::Refusal why);
    /// A number the setting cannot hold, as typed.
    static QString number_refused(std::uint8_t item, const QString &typed);
    /// A control of one servo sent nothing: other slots answer to its ID,
    /// and only the bus window writes to all of them at once.
    static QString shared_id_refused(std::uint16_t app_id, const QList<int> &slots_shared);
    /// A control sent nothing: the bus window is writing servos.
    static QString bus_writing_refused();

    static QString writing(std::uint8_t item, int value);
    /// What became of a write; empty when there is nothing to say (a write
    /// that a later one of the same setting overtook).
    static QString write_finished(const ServoSession::WriteReport &report);
    static QString moving(std::uint8_t position);

    static QString load_progress(const ServoSession::LoadReport &load);
    /// A load that wrote everything, or what became of each setting of one
    /// that stopped: a sentence for each outcome, naming its settings.
    static QString load_finished(const ServoSession::LoadReport &load);

    static QString servo_silent(std::uint16_t app_id, int slot);

    // What the window says of its port list.

    static QString chosen_while_connected(const QString &chosen, const QString &port);
    static QString chosen_port_missing(const QString &chosen);

    // What marks the range and position buttons for assistive technology:
    // the disabled button of each group.

    static QString current_range();
    static QString last_position();

    // Settings files.

    /// The file dialogs' filter: settings files, or any file.
    static QString settings_files();
    /// "ID 258 in slot 3", the servo a settings file is compared with.
    static QString servo_in_slot(std::uint16_t app_id, int slot);
    static QString save_servo_changed(std::uint16_t app_id);
    static QString save_values_unread();
    static QString save_failed(const QString &file_name, const QString &reason);
    static QString saved(std::uint16_t app_id, int slot, const QString &file_name);
    static QString load_values_unread();
    static QString load_refused(const QString &file_name, const QString &reason);
    static QString nothing_to_load(const QString &file_name);
    static QString load_servo_changed();
    static QString load_declined(const QString &file_name);
};
