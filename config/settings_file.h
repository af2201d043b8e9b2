#pragma once

#include "config/json_scan.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>

#include <cstdint>
#include <optional>

class ServoSession;

/// A servo's settings as kept in a file: the nine items of the read
/// sequence, with where they came from.
///
/// The file is JSON, for example
///
///     {
///       "format": "servo-config settings",
///       "format_version": 1,
///       "application_id": 258,
///       "slot": 3,
///       "saved_at": "2026-12-16T18:48:09Z",
///       "tool_version": "0.1.0",
///       "settings": { "range": 0, "p1": 120, ..., "right_point_offset": 200 }
///     }
///
/// with every setting by the lower-case name of its item and its value as
/// the window shows it (range 0 = 120 Deg, 1 = 90 Deg, 2 = 180 Deg; motor
/// polarity 0 = normal, 1 = reverse).
struct ServoSettings
{
    static constexpr int FORMAT_VERSION = 1;
    /// Larger files are refused unread: a settings file is a few hundred bytes.
    static constexpr qint64 MAX_FILE_BYTES = 64 * 1024;

    std::uint16_t app_id = 0;
    int slot = 0;
    QDateTime saved_at;
    QString tool_version;
    /// Value by item code, exactly the nine items of the read sequence.
    QMap<std::uint8_t, int> values;

    /// What \a session's attached servo holds now, as a file would keep it.
    static ServoSettings held_by(const ServoSession &session);

    QByteArray to_json() const;

    /// The items whose values differ from \a held, in the read sequence's
    /// order: the order they are written in.
    QList<std::uint8_t> differing_from(const QMap<std::uint8_t, int> &held) const;

    /// Reads \a text, checking it whole: the format and its version, every
    /// item present once and within its range, nothing unknown. Nothing, with
    /// \a error saying what is wrong in plain words, when any of it fails.
    static std::optional<ServoSettings> from_json(const QByteArray &text, QString &error);

    /// Reads one servo's settings from \a object, which stands at \a path
    /// (the keys leading to it; empty for a file of one servo's settings) in
    /// the text \a scan was made of, checking it whole as from_json() does.
    static std::optional<ServoSettings> from_object(
        const QJsonObject &object, const JsonScan &scan, const QStringList &path, QString &error);

    /// Reads and checks the file at \a path. Only a regular file is read, and
    /// opening it never waits: a named pipe, a device, a socket or a folder is
    /// refused at once, and so is a file too large to be a settings file.
    static std::optional<ServoSettings> load(const QString &path, QString &error);

    /// Writes to_json() to \a path so that the file there is afterwards either
    /// this one, whole, or the one it was before, untouched. The text goes into
    /// a new file in the same folder, which takes the old one's place only once
    /// every write, the flush to the disk and the close have succeeded. Only a
    /// regular file is replaced (for a symbolic link, the file it points to).
    ///
    /// False when any step fails, with nothing left behind and \a error a short
    /// reason in a servo owner's words, such as "the disk is full" or "no
    /// permission to write in that folder".
    bool save(const QString &path, QString &error) const;

    /// The key of \a item in the file: "p1", "pot_gap", ...
    static QString key(std::uint8_t item);
};

/// A settings file's text read as one JSON object, exactly: every key given
/// once, and every number as it is written.
struct SettingsJson
{
    QJsonObject root;
    JsonScan scan;
};

/// \a text checked as every settings file is before its keys are looked at:
/// not empty, no key given twice, JSON, one object. Nothing, with \a error
/// saying what is wrong in plain words, when any of it fails.
std::optional<SettingsJson> read_settings_json(const QByteArray &text, QString &error);

/// The text of the file at \a path, read as ServoSettings::load() reads it:
/// only a regular file, without ever waiting, and none larger than
/// ServoSettings::MAX_FILE_BYTES.
std::optional<QByteArray> read_settings_text(const QString &path, QString &error);

/// Puts \a bytes at \a path whole or not at all, as ServoSettings::save()
/// does.
bool write_settings_text(const QString &path, const QByteArray &bytes, QString &error);
