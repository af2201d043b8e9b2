#pragma once

#include "config/settings_file.h"

#include <QByteArray>
#include <QList>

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
QByteArray to_json(const QList<ServoSettings> &servos);

} // namespace bus_settings
