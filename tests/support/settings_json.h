#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <functional>

/// The settings file \a json with its root object changed by \a edit.
QByteArray edited_json(const QByteArray &json, const std::function<void(QJsonObject &)> &edit);

/// The settings file \a json with setting \a key set to \a value, or taken
/// out when \a value is undefined.
QByteArray with_setting(const QByteArray &json, const QString &key, const QJsonValue &value);
