/*
 * Converts between a list of servo settings and one JSON text that nests each servo's own settings
 * object under its ID. Both ways of loading end in from_object(), which stops at the first fault,
 * sets the error and returns nothing, so a partly read list never gets out. The parsed object
 * travels together with a scan of the same text, which gives numbers as they were written, looked
 * up by their path of keys.
 */
#include "config/bus_settings.h"

#include "link/echoed_text.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <algorithm>

namespace {

// Compared exactly when loading, so changing this text makes load_any() take existing bus files
// for one servo's settings.
const QString FORMAT_NAME = QStringLiteral("servo-config bus settings");

const QString FORMAT = QStringLiteral("format");
const QString VERSION = QStringLiteral("format_version");
const QString SAVED_AT = QStringLiteral("saved_at");
const QString TOOL_VERSION = QStringLiteral("tool_version");
const QString SERVOS = QStringLiteral("servos");

// How much of a value from the file an error shows, as for a settings file.
constexpr int SHOWN_CHARS = 30;
// How much of an entry's key: an application ID has five digits at most.
constexpr int SHOWN_KEY_CHARS = 12;

} // namespace

QByteArray bus_settings::to_json(const QList<ServoSettings> &servos, const QDateTime &saved_at)
{
    // Each servo's own JSON is parsed back into an object so that it nests as an object and not as
    // a quoted string. Inserting an ID a second time replaces the first entry, so the last one in
    // the list is kept.
    QJsonObject by_id;
    for (const ServoSettings &servo : servos)
        by_id.insert(
            QString::number(servo.app_id), QJsonDocument::fromJson(servo.to_json()).object());
    QJsonObject root;
    root.insert(FORMAT, FORMAT_NAME);
    root.insert(VERSION, FORMAT_VERSION);
    // Converting to UTC first makes the time end in Z whatever zone the caller's time is in.
    root.insert(SAVED_AT, saved_at.toUTC().toString(Qt::ISODate));
    root.insert(TOOL_VERSION, QStringLiteral(SERVO_CONFIG_VERSION));
    root.insert(SERVOS, by_id);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

bool bus_settings::is_bus_file(const QJsonObject &root)
{
    return root.value(FORMAT).toString() == FORMAT_NAME;
}

std::optional<QList<ServoSettings>> bus_settings::from_json(const QByteArray &text, QString &error)
{
    const std::optional<SettingsJson> json = read_settings_json(text, error);
    if (!json)
        return std::nullopt;
    return from_object(*json, error);
}

std::optional<QList<ServoSettings>> bus_settings::from_object(
    const SettingsJson &json, QString &error)
{
    const QJsonObject &root = json.root;
    if (!is_bus_file(root)) {
        error = QCoreApplication::translate(
            "settings_file", "not a bus settings file: \"%1\" is not \"%2\"")
                    .arg(FORMAT, FORMAT_NAME);
        return std::nullopt;
    }
    // The version is judged by its written text, since a double loses detail: 1.00000000000000001
    // becomes exactly 1 once parsed.
    const QByteArray version = json.scan.numbers.value({VERSION});
    if (!root.value(VERSION).isDouble()) {
        error = QCoreApplication::translate(
            "settings_file", "\"%1\" is missing or not a number (this tool reads version %2)")
                    .arg(VERSION)
                    .arg(FORMAT_VERSION);
        return std::nullopt;
    }
    if (exact_whole_number(version) != qint64(FORMAT_VERSION)) {
        error = QCoreApplication::translate(
            "settings_file", "format version %1 is not one this tool reads (it reads %2)")
                    .arg(echoed(QString::fromLatin1(version), SHOWN_CHARS))
                    .arg(FORMAT_VERSION);
        return std::nullopt;
    }
    // Checked after the version, so a file of another version is reported as such and not by
    // whichever new key it has. The saved time and tool version are allowed here but not required,
    // and their values are not looked at.
    const QSet<QString> known{FORMAT, VERSION, SAVED_AT, TOOL_VERSION, SERVOS};
    for (const QString &key : root.keys())
        if (!known.contains(key)) {
            error = QCoreApplication::translate("settings_file", "unknown key \"%1\"")
                        .arg(echoed(key, SHOWN_CHARS));
            return std::nullopt;
        }
    if (!root.value(SERVOS).isObject()) {
        error = QCoreApplication::translate("settings_file", "\"%1\" is missing").arg(SERVOS);
        return std::nullopt;
    }
    const QJsonObject by_id = root.value(SERVOS).toObject();
    if (by_id.isEmpty()) {
        error = QCoreApplication::translate("settings_file", "it holds no servo's settings");
        return std::nullopt;
    }

    QList<ServoSettings> servos;
    for (auto entry = by_id.constBegin(); entry != by_id.constEnd(); ++entry) {
        const QString shown = echoed(entry.key(), SHOWN_KEY_CHARS);
        if (!entry.value().isObject()) {
            error = QCoreApplication::translate(
                "settings_file", "the entry \"%1\" is not a servo's settings")
                        .arg(shown);
            return std::nullopt;
        }
        // Collected apart from the caller's error so that the final message can name the entry the
        // fault is in.
        QString entry_error;
        // The path tells the servo's reader where this entry's numbers stand in the scan of the
        // whole file.
        const std::optional<ServoSettings> servo = ServoSettings::from_object(
            entry.value().toObject(), json.scan, {SERVOS, entry.key()}, entry_error);
        if (!servo) {
            error = QCoreApplication::translate("settings_file", "the entry \"%1\": %2")
                        .arg(shown, entry_error);
            return std::nullopt;
        }
        // The key is what a servo's settings are found by: it must say the
        // same as the settings under it.
        if (entry.key() != QString::number(servo->app_id)) {
            // The comparison is of text, so a key "0257" is refused for ID 257 although the
            // numbers agree. This also means two entries with different keys cannot both pass with
            // the same ID.
            error = QCoreApplication::translate("settings_file",
                "the entry \"%1\" holds the settings of ID %2; each servo's "
                "settings stand under its own ID")
                        .arg(shown)
                        .arg(servo->app_id);
            return std::nullopt;
        }
        servos << *servo;
    }
    // QJsonObject goes through its keys as text, which puts "1000" before "257"; sorting by number
    // puts 257 first.
    std::sort(servos.begin(), servos.end(),
        [](const ServoSettings &a, const ServoSettings &b) { return a.app_id < b.app_id; });
    return servos;
}

std::optional<QList<ServoSettings>> bus_settings::load(const QString &path, QString &error)
{
    const std::optional<QByteArray> text = read_settings_text(path, error);
    if (!text)
        return std::nullopt;
    return from_json(*text, error);
}

std::optional<bus_settings::LoadedFile> bus_settings::load_any(const QString &path, QString &error)
{
    const std::optional<QByteArray> text = read_settings_text(path, error);
    if (!text)
        return std::nullopt;
    // Parsed once here, so the format can be looked at before choosing a reader, and either reader
    // works on the same object and scan.
    const std::optional<SettingsJson> json = read_settings_json(*text, error);
    if (!json)
        return std::nullopt;
    LoadedFile file;
    // A file with a missing or different format name is not refused here: it goes to the single
    // servo's reader, whose error is then the one reported.
    file.bus_file = is_bus_file(json->root);
    if (file.bus_file) {
        const std::optional<QList<ServoSettings>> servos = from_object(*json, error);
        if (!servos)
            return std::nullopt;
        file.servos = *servos;
    } else {
        // The path is empty because a single servo's settings stand at the root of the file.
        const std::optional<ServoSettings> servo
            = ServoSettings::from_object(json->root, json->scan, {}, error);
        if (!servo)
            return std::nullopt;
        file.servos << *servo;
    }
    return file;
}

bool bus_settings::save(const QString &path, const QList<ServoSettings> &servos, QString &error)
{
    // The saved time is left to its default, the moment of this call. The list needs at least one
    // servo for the file to load again, as from_object() refuses an empty set.
    return write_settings_text(path, to_json(servos), error);
}
