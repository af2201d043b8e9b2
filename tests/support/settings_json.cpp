/*
 * Makes the texts of settings files for tests: edited, as for a new servo, or inexact on purpose.
 * Edits go through a parsed object, by way of edited_json(). The inexact files are made by
 * replacing text instead, because a QJsonObject holds a key only once and a number as a double,
 * which would lose the very thing under test.
 */
#include "support/settings_json.h"

#include "config/item_codes.h"
#include "config/parameter_items.h"
#include "config/settings_file.h"
#include "link/bus_frame.h"
#include "sim/servo_model.h"

#include <QJsonDocument>

QByteArray edited_json(const QByteArray &json, const std::function<void(QJsonObject &)> &edit)
{
    // A text that does not parse gives an empty object, and the edit then starts from nothing.
    QJsonObject root = QJsonDocument::fromJson(json).object();
    edit(root);
    return QJsonDocument(root).toJson();
}

QByteArray with_setting(const QByteArray &json, const QString &key, const QJsonValue &value)
{
    return edited_json(json, [&key, &value](QJsonObject &root) {
        // This is a copy of the inner object, so it has to be put back into the root after the
        // change.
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
    // Each value passes through a response frame and response_value(), and so takes the form it
    // has when read from a servo.
    for (std::uint8_t item : servo_param_prims)
        settings.values.insert(item,
            response_value(
                BusFrame::make(BusFrame::PRIM_RESPONSE, 258, item, fresh.saved_value(item))));
    // Comes after the loop, so that it replaces the value the loop may have stored for P1.
    settings.values.insert(P1, p1);
    return settings.to_json();
}

QList<InexactFile> inexact_settings_files()
{
    // The 150 has to match the "p1": 150 searched for below; where nothing matches, replace()
    // leaves the text as it was.
    const QByteArray good = new_servo_settings(150);
    const auto replaced
        = [&good](const char *from, const char *to) { return QByteArray(good).replace(from, to); };
    // As doubles, 254.99999999999999999 and 255.00000000000001 are both exactly 255, and
    // 255.9999999999999999 is 256. Only the written digits show that they are not whole, so the
    // reasons quote them.
    return {
        {"P1 given twice", replaced("\"p1\": 150", "\"p1\": 300, \"p1\": 150"),
            QStringLiteral("\"p1\" is given twice")},
        // Qt 5's reader leaks the first one when it is an object or a list
        // that holds something.
        {"the settings given twice, the first an object",
            replaced("\"settings\": {", "\"settings\": {\"p1\": 1}, \"settings\": {"),
            QStringLiteral("\"settings\" is given twice")},
        {"P1 254.99999999999999999", replaced("\"p1\": 150", "\"p1\": 254.99999999999999999"),
            QStringLiteral("p1 must be a whole number from 0 to 255, not 254.99999999999999999")},
        {"P1 255.00000000000001", replaced("\"p1\": 150", "\"p1\": 255.00000000000001"),
            QStringLiteral("not 255.00000000000001")},
        {"P1 255.9999999999999999", replaced("\"p1\": 150", "\"p1\": 255.9999999999999999"),
            QStringLiteral("not 255.9999999999999999")},
        {"P1 1.5", replaced("\"p1\": 150", "\"p1\": 1.5"), QStringLiteral("not 1.5")},
    };
}
