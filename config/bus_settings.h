#pragma once

#include "config/settings_file.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

/// The settings of several servos on one line, kept in one file: each
/// servo's as a settings file holds them, by its application ID.
///
///     {
///       "format": "servo-config bus settings",
///       "format_version": 1,
///       "saved_at": "2026-12-18T13:02:11Z",
///       "tool_version": "0.1.0",
///       "servos": {
///         "257": { "format": "servo-config settings", "application_id": 257, ... },
///         "258": { ... }
///       }
///     }
namespace bus_settings {

inline constexpr int FORMAT_VERSION = 1;

/// \a servos as a bus file, in the order of their IDs; one entry per ID.
QByteArray to_json(const QList<ServoSettings> &servos,
    const QDateTime &saved_at = QDateTime::currentDateTimeUtc());

/// Whether \a root, a file's object, says it is a bus file.
bool is_bus_file(const QJsonObject &root);

/// Reads a bus file checked whole, as a settings file is: the format and its
/// version, nothing unknown, at least one servo, and every servo's entry a
/// whole settings file standing under its own application ID. The servos in
/// the order of their IDs; nothing, with \a error saying what is wrong in
/// plain words, when any of it fails.
std::optional<QList<ServoSettings>> from_json(const QByteArray &text, QString &error);
/// As from_json(), for a file's object already read by read_settings_json().
std::optional<QList<ServoSettings>> from_object(const SettingsJson &json, QString &error);

/// Reads and checks the bus file at \a path, as ServoSettings::load() reads
/// a settings file.
std::optional<QList<ServoSettings>> load(const QString &path, QString &error);

/// What a file to load into several servos holds: one servo's settings, for
/// every servo chosen, or a bus file's, each servo's own.
struct LoadedFile
{
    bool bus_file = false;
    /// The one servo's settings, or the bus file's in the order of their IDs.
    QList<ServoSettings> servos;
};

/// Reads the file at \a path as a bus file when it says it is one, and as
/// one servo's settings file otherwise, checked whole either way.
std::optional<LoadedFile> load_any(const QString &path, QString &error);

/// Writes to_json() of \a servos to \a path whole or not at all, as
/// ServoSettings::save() does.
bool save(const QString &path, const QList<ServoSettings> &servos, QString &error);

} // namespace bus_settings
