#include "config/settings_file.h"

#include "config/parameter_items.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QSet>

#include <cmath>

namespace {

const QString FORMAT_NAME = QStringLiteral("servo-config settings");

const QString FORMAT = QStringLiteral("format");
const QString VERSION = QStringLiteral("format_version");
const QString APP_ID = QStringLiteral("application_id");
const QString SLOT = QStringLiteral("slot");
const QString SAVED_AT = QStringLiteral("saved_at");
const QString TOOL_VERSION = QStringLiteral("tool_version");
const QString SETTINGS = QStringLiteral("settings");

QStringList unknown_keys(const QJsonObject &object, const QSet<QString> &known)
{
    QStringList unknown;
    for (const QString &name : object.keys())
        if (!known.contains(name))
            unknown << name;
    return unknown;
}

// A JSON number that is a whole number within [minimum, maximum].
std::optional<int> whole_number(const QJsonValue &value, int minimum, int maximum)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    if (std::floor(number) != number || number < minimum || number > maximum)
        return std::nullopt;
    return static_cast<int>(number);
}

// A value as a person reads it in an error, kept short.
QString json_text(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Double:
        return QString::number(value.toDouble(), 'g', 15);
    case QJsonValue::String:
        return QStringLiteral("\"%1\"").arg(value.toString().left(20));
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Array:
        return QStringLiteral("a list");
    case QJsonValue::Object:
        return QStringLiteral("an object");
    default:
        return QStringLiteral("null");
    }
}

QString quoted_list(const QStringList &keys)
{
    QStringList quoted;
    for (const QString &key : keys)
        quoted << QStringLiteral("\"%1\"").arg(key.left(40));
    return quoted.join(QStringLiteral(", "));
}

} // namespace

QString ServoSettings::key(std::uint8_t item)
{
    const Setting *setting = setting_of(item);
    return setting ? QString::fromLatin1(setting->file_key) : QString();
}

QByteArray ServoSettings::to_json() const
{
    QJsonObject settings;
    for (std::uint8_t item : servo_param_prims)
        settings.insert(key(item), values.value(item));
    QJsonObject root;
    root.insert(FORMAT, FORMAT_NAME);
    root.insert(VERSION, FORMAT_VERSION);
    root.insert(APP_ID, int(app_id));
    root.insert(SLOT, slot);
    root.insert(SAVED_AT, saved_at.toUTC().toString(Qt::ISODate));
    root.insert(TOOL_VERSION, tool_version);
    root.insert(SETTINGS, settings);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

QList<std::uint8_t> ServoSettings::differing_from(const QMap<std::uint8_t, int> &held) const
{
    QList<std::uint8_t> items;
    for (std::uint8_t item : servo_param_prims)
        if (held.value(item) != values.value(item))
            items << item;
    return items;
}

std::optional<ServoSettings> ServoSettings::from_json(const QByteArray &text, QString &error)
{
    if (text.trimmed().isEmpty()) {
        error = QStringLiteral("the file is empty");
        return std::nullopt;
    }
    QJsonParseError parse_error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &parse_error);
    if (parse_error.error != QJsonParseError::NoError) {
        error = QStringLiteral("not a settings file: it is not valid JSON (%1 at byte %2)")
                    .arg(parse_error.errorString())
                    .arg(parse_error.offset);
        return std::nullopt;
    }
    if (!document.isObject()) {
        error = QStringLiteral("not a settings file: it holds no JSON object");
        return std::nullopt;
    }
    const QJsonObject root = document.object();
    if (root.value(FORMAT).toString() != FORMAT_NAME) {
        error
            = QStringLiteral("not a settings file: \"%1\" is not \"%2\"").arg(FORMAT, FORMAT_NAME);
        return std::nullopt;
    }
    const auto version = whole_number(root.value(VERSION), 0, 1 << 30);
    if (!version || *version != FORMAT_VERSION) {
        error = QStringLiteral("format version %1 is not one this tool reads (it reads %2)")
                    .arg(json_text(root.value(VERSION)))
                    .arg(FORMAT_VERSION);
        return std::nullopt;
    }

    const QStringList unknown
        = unknown_keys(root, {FORMAT, VERSION, APP_ID, SLOT, SAVED_AT, TOOL_VERSION, SETTINGS});
    if (!unknown.isEmpty()) {
        error = QStringLiteral("unknown key %1").arg(quoted_list(unknown));
        return std::nullopt;
    }

    ServoSettings settings;
    const auto app_id = whole_number(root.value(APP_ID), 0, 0xFFFF);
    const auto slot = whole_number(root.value(SLOT), 0, 31);
    if (!app_id || !slot) {
        error = QStringLiteral("\"%1\" must be a whole number from 0 to 65535 and \"%2\" one "
                               "from 0 to 31")
                    .arg(APP_ID, SLOT);
        return std::nullopt;
    }
    settings.app_id = static_cast<std::uint16_t>(*app_id);
    settings.slot = *slot;
    settings.saved_at = QDateTime::fromString(root.value(SAVED_AT).toString(), Qt::ISODate);
    settings.tool_version = root.value(TOOL_VERSION).toString();

    if (!root.value(SETTINGS).isObject()) {
        error = QStringLiteral("\"%1\" is missing").arg(SETTINGS);
        return std::nullopt;
    }
    const QJsonObject values = root.value(SETTINGS).toObject();
    QSet<QString> known;
    QStringList missing;
    for (std::uint8_t item : servo_param_prims) {
        known.insert(key(item));
        if (!values.contains(key(item))) {
            missing << key(item);
            continue;
        }
        const ValueRange range = value_range(item);
        const auto value = whole_number(values.value(key(item)), range.minimum, range.maximum);
        if (!value) {
            error = QStringLiteral("%1 must be a whole number from %2 to %3, not %4")
                        .arg(key(item))
                        .arg(range.minimum)
                        .arg(range.maximum)
                        .arg(json_text(values.value(key(item))));
            return std::nullopt;
        }
        settings.values.insert(item, *value);
    }
    if (const QStringList unknown_settings = unknown_keys(values, known);
        !unknown_settings.isEmpty()) {
        error = QStringLiteral("unknown setting %1").arg(quoted_list(unknown_settings));
        return std::nullopt;
    }
    if (!missing.isEmpty()) {
        error = QStringLiteral("missing setting %1").arg(quoted_list(missing));
        return std::nullopt;
    }
    return settings;
}

std::optional<ServoSettings> ServoSettings::load(const QString &path, QString &error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read it (%1)").arg(file.errorString());
        return std::nullopt;
    }
    if (file.size() > MAX_FILE_BYTES) {
        error = QStringLiteral("%1 bytes is far too large for a settings file").arg(file.size());
        return std::nullopt;
    }
    // A file that grows while read (or a device) is cut off at the limit.
    const QByteArray text = file.read(MAX_FILE_BYTES + 1);
    if (text.size() > MAX_FILE_BYTES) {
        error = QStringLiteral("far too large for a settings file");
        return std::nullopt;
    }
    return from_json(text, error);
}
