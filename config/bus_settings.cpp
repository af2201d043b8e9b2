/*
 * Builds the bus file in memory as one JSON object, parsing each servo's settings text back so
 * that it nests as an object under its ID.
 */
#include "config/bus_settings.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>

QByteArray bus_settings::to_json(const QList<ServoSettings> &servos)
{
    QJsonObject by_id;
    // insert() replaces a key already there: of two servos with one ID, the later stays.
    for (const ServoSettings &servo : servos)
        by_id.insert(
            QString::number(servo.app_id), QJsonDocument::fromJson(servo.to_json()).object());
    QJsonObject root;
    root.insert(QStringLiteral("format"), QStringLiteral("servo-config bus settings"));
    root.insert(QStringLiteral("format_version"), FORMAT_VERSION);
    root.insert(QStringLiteral("saved_at"), QDateTime::currentDateTimeUtc().toString(Qt::ISODate));
    root.insert(QStringLiteral("tool_version"), QStringLiteral(SERVO_CONFIG_VERSION));
    root.insert(QStringLiteral("servos"), by_id);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}
