#include "support/settings_json.h"

#include <QJsonDocument>

QByteArray edited_json(const QByteArray &json, const std::function<void(QJsonObject &)> &edit)
{
    QJsonObject root = QJsonDocument::fromJson(json).object();
    edit(root);
    return QJsonDocument(root).toJson();
}

QByteArray with_setting(const QByteArray &json, const QString &key, const QJsonValue &value)
{
    return edited_json(json, [&key, &value](QJsonObject &root) {
        QJsonObject settings = root.value(QStringLiteral("settings")).toObject();
        if (value.isUndefined())
            settings.remove(key);
        else
            settings.insert(key, value);
        root.insert(QStringLiteral("settings"), settings);
    });
}
