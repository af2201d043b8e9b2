#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <cstdint>
#include <functional>

/// The settings file \a json with its root object changed by \a edit.
QByteArray edited_json(const QByteArray &json, const std::function<void(QJsonObject &)> &edit);

/// The settings file \a json with setting \a key set to \a value, or taken
/// out when \a value is undefined.
QByteArray with_setting(const QByteArray &json, const QString &key, const QJsonValue &value);

/// The settings file of a new servo with ID 258 in slot 1, as a virtual bus
/// makes it, but with P1 = \a p1.
QByteArray new_servo_settings(int p1);

/// A settings file that would mean something else than what it says.
struct InexactFile
{
    const char *name;
    QByteArray text;
    /// What every reader's refusal says about it.
    QString reason;
};

/// new_servo_settings(150) with a key given twice or a number that is not
/// quite whole: every reader refuses each of them.
QList<InexactFile> inexact_settings_files();

/// A bus file of new servos as a virtual bus makes them, one for each of
/// \a app_ids, in slots 1, 2, ..., each with P1 = \a p1.
QByteArray new_bus_settings(const QList<std::uint16_t> &app_ids, int p1);

/// new_bus_settings({257, 258}, 150) with a key given twice, a number that
/// is not quite whole, or an entry that stands under another servo's ID:
/// every reader of bus files refuses each of them.
QList<InexactFile> inexact_bus_files();
