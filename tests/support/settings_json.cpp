#include "support/settings_json.h"

#include "config/item_codes.h"
#include "config/parameter_items.h"
#include "config/settings_file.h"
#include "link/bus_frame.h"
#include "sim/servo_model.h"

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

QByteArray new_servo_settings(int p1)
{
    const ServoModel fresh(1, 258);
    ServoSettings settings;
    settings.app_id = 258;
    settings.slot = 1;
    for (std::uint8_t item : servo_param_prims)
        settings.values.insert(item,
            response_value(
                BusFrame::make(BusFrame::PRIM_RESPONSE, 258, item, fresh.saved_value(item))));
    settings.values.insert(P1, p1);
    return settings.to_json();
}
