/*
 * Makes the JSON texts of settings files and bus files for tests. Sound files come from new servo
 * models through the program's own to_json() functions, and edited_json() and with_setting()
 * change them as parsed objects. The inexact files are made by replacing text instead, because a
 * parsed object cannot hold a key twice and would round the numbers that matter here.
 */
#include "support/settings_json.h"

#include "config/bus_settings.h"
#include "config/item_codes.h"
#include "config/parameter_items.h"
#include "config/settings_file.h"
#include "link/bus_frame.h"
#include "sim/servo_model.h"

#include <QJsonDocument>

QByteArray edited_json(const QByteArray &json, const std::function<void(QJsonObject &)> &edit)
{
    // Text that does not parse to an object gives an empty root, which the edit then fills. The
    // text is written anew, so its layout and order of keys may differ from the input.
    QJsonObject root = QJsonDocument::fromJson(json).object();
    edit(root);
    return QJsonDocument(root).toJson();
}

QByteArray with_setting(const QByteArray &json, const QString &key, const QJsonValue &value)
{
    return edited_json(json, [&key, &value](QJsonObject &root) {
        // This is a copy of the inner object, so it has to be put back into the root below or the
        // change would be lost. A file without settings gains them.
        QJsonObject settings = root.value(QStringLiteral("settings")).toObject();
        if (value.isUndefined())
            settings.remove(key);
        else
            settings.insert(key, value);
        root.insert(QStringLiteral("settings"), settings);
    });
}

namespace {

ServoSettings new_servo(std::uint16_t app_id, int slot, int p1)
{
    const ServoModel fresh(slot, app_id);
    ServoSettings settings;
    settings.app_id = app_id;
    settings.slot = slot;
    // The model holds raw values. Wrapping each one in a response frame lets response_value() turn
    // it into a setting just as for an answer from the bus.
    for (std::uint8_t item : servo_param_prims)
        settings.values.insert(item,
            response_value(
                BusFrame::make(BusFrame::PRIM_RESPONSE, app_id, item, fresh.saved_value(item))));
    // Has to follow the loop, which would otherwise put the model's own P1 back.
    settings.values.insert(P1, p1);
    return settings;
}

} // namespace

QByteArray new_servo_settings(int p1)
{
    return new_servo(258, 1, p1).to_json();
}

QByteArray new_bus_settings(const QList<std::uint16_t> &app_ids, int p1)
{
    QList<ServoSettings> servos;
    // Slots count from 1 in the order of the IDs, so {257, 258} puts servo 258 in slot 2.
    for (int index = 0; index < app_ids.size(); ++index)
        servos << new_servo(app_ids.at(index), index + 1, p1);
    return bus_settings::to_json(servos);
}

QList<InexactFile> inexact_settings_files()
{
    const QByteArray good = new_servo_settings(150);
    // Works on a copy, so that each case starts from the good text. A pattern that is not found
    // changes nothing, so the patterns have to match the spacing that to_json() writes.
    const auto replaced
        = [&good](const char *from, const char *to) { return QByteArray(good).replace(from, to); };
    // Read as doubles, 254.99999999999999999 and 255.00000000000001 both become exactly 255, a
    // valid P1, so a reader has to look at the text to refuse them. In the first case a reader
    // that kept only the last P1 would see a harmless 150.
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

QList<InexactFile> inexact_bus_files()
{
    const QByteArray good = new_bus_settings({257, 258}, 150);
    // The text changed once, within servo 258's entry.
    const auto in_258 = [&good](const char *from, const char *to) {
        QByteArray text = good;
        // Both entries hold the same P1, so the search starts at the heading of servo 258; from
        // the start of the text it would hit servo 257.
        const qsizetype at = text.indexOf(from, text.indexOf("\"258\": {"));
        return text.replace(at, qsizetype(qstrlen(from)), to);
    };
    // Changes the first match in the whole text, for keys that stand outside the servos' entries.
    const auto first = [&good](const char *from, const char *to) {
        QByteArray text = good;
        return text.replace(text.indexOf(from), qsizetype(qstrlen(from)), to);
    };
    // The slot and the format version round to exactly 2 and 1 as doubles. The last case has no
    // odd number at all: key 258 and ID 259 contradict each other.
    return {
        {"P1 given twice in one entry", in_258("\"p1\": 150", "\"p1\": 300, \"p1\": 150"),
            QStringLiteral("\"p1\" is given twice")},
        // Qt 5's reader leaks the first one when it is an object that holds
        // something.
        {"a servo given twice", first("\"servos\": {", "\"servos\": {\"258\": {\"p1\": 1}, "),
            QStringLiteral("\"258\" is given twice")},
        {"P1 254.99999999999999999 in one entry",
            in_258("\"p1\": 150", "\"p1\": 254.99999999999999999"),
            QStringLiteral("the entry \"258\": p1 must be a whole number from 0 to 255, not "
                           "254.99999999999999999")},
        {"P1 1.5 in one entry", in_258("\"p1\": 150", "\"p1\": 1.5"), QStringLiteral("not 1.5")},
        {"a slot of 2.0000000000000001 in one entry",
            in_258("\"slot\": 2", "\"slot\": 2.0000000000000001"),
            QStringLiteral("the entry \"258\": \"application_id\" must be a whole number")},
        {"the format version 1.0000000000000001",
            first("\"format_version\": 1", "\"format_version\": 1.0000000000000001"),
            QStringLiteral("format version 1.0000000000000001 is not one this tool reads")},
        {"an entry under another servo's ID",
            in_258("\"application_id\": 258", "\"application_id\": 259"),
            QStringLiteral("the entry \"258\" holds the settings of ID 259")},
    };
}
