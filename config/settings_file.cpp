#include "config/settings_file.h"

#include "config/json_scan.h"
#include "config/parameter_items.h"
#include "config/servo_session.h"
#include "link/bus_frame.h"
#include "link/echoed_text.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QRandomGenerator>
#include <QSet>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QSaveFile>
#endif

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

// How much of a key or a value from the file an error shows: three of them
// and the rest of the sentence stay one line of the status bar.
constexpr int SHOWN_CHARS = 30;

// A JSON number that is exactly a whole number within [minimum, maximum],
// judged from the number as \a written in the file, never from the double
// it would round to.
std::optional<int> whole_number(
    const QJsonValue &value, const QByteArray &written, int minimum, int maximum)
{
    if (!value.isDouble())
        return std::nullopt;
    const std::optional<qint64> number = exact_whole_number(written);
    if (!number || *number < minimum || *number > maximum)
        return std::nullopt;
    return static_cast<int>(*number);
}

// A value as a person reads it in an error, kept short: a number as
// \a written in the file.
QString json_text(const QJsonValue &value, const QByteArray &written)
{
    switch (value.type()) {
    case QJsonValue::Double:
        return echoed(QString::fromLatin1(written), SHOWN_CHARS);
    case QJsonValue::String:
        return QStringLiteral("\"%1\"").arg(echoed(value.toString(), SHOWN_CHARS));
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Array:
        return QCoreApplication::translate("settings_file", "a list");
    case QJsonValue::Object:
        return QCoreApplication::translate("settings_file", "an object");
    default:
        return QStringLiteral("null");
    }
}

// Keys named in an error: a few of them, each cut short.
QString quoted_list(const QStringList &keys)
{
    constexpr int SHOWN_KEYS = 3;
    QStringList quoted;
    for (const QString &key : keys.mid(0, SHOWN_KEYS))
        quoted << QStringLiteral("\"%1\"").arg(echoed(key, SHOWN_CHARS));
    if (keys.size() > SHOWN_KEYS)
        quoted << QCoreApplication::translate(
            "settings_file", "and %n more", "keys not named", int(keys.size()) - SHOWN_KEYS);
    if (quoted.isEmpty())
        return QString();
    QString text = quoted.takeFirst();
    for (const QString &next : quoted)
        text
            = QCoreApplication::translate("settings_file", "%1, %2", "keys named one after another")
                  .arg(text, next);
    return text;
}

#ifdef Q_OS_UNIX

// What a file that is not a regular file is, as a reason to refuse it.
QString not_a_file(mode_t mode)
{
    if (S_ISDIR(mode))
        return QCoreApplication::translate("settings_file", "it is a folder, not a file");
    if (S_ISFIFO(mode))
        return QCoreApplication::translate("settings_file", "it is a named pipe, not a file");
    if (S_ISSOCK(mode))
        return QCoreApplication::translate("settings_file", "it is a socket, not a file");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QCoreApplication::translate("settings_file", "it is a device, not a file");
    return QCoreApplication::translate("settings_file", "it is not a regular file");
}

// Why a file could not be written, in a servo owner's words.
QString write_failure(int error)
{
    switch (error) {
    case ENOSPC:
        return QCoreApplication::translate("settings_file", "the disk is full");
    case EDQUOT:
        return QCoreApplication::translate("settings_file", "the disk quota is used up");
    case EACCES:
    case EPERM:
        return QCoreApplication::translate(
            "settings_file", "no permission to write in that folder");
    case EROFS:
        return QCoreApplication::translate("settings_file", "the disk is read-only");
    case EFBIG:
        return QCoreApplication::translate(
            "settings_file", "the file would be larger than this system allows");
    case ENOENT:
        return QCoreApplication::translate("settings_file", "the folder does not exist");
    case ENOTDIR:
        return QCoreApplication::translate("settings_file", "a part of the path is not a folder");
    case ENAMETOOLONG:
        return QCoreApplication::translate("settings_file", "the name is too long");
    case EIO:
        return QCoreApplication::translate("settings_file", "the disk reported an error");
    default:
        return QCoreApplication::translate("settings_file", "the system refused it (%1)")
            .arg(qt_error_string(error));
    }
}

bool write_all(int fd, const QByteArray &bytes)
{
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t put = ::write(fd, data, static_cast<size_t>(left));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0) {
            // A write that takes nothing without saying why counts as a full disk.
            if (put == 0)
                errno = ENOSPC;
            return false;
        }
        data += put;
        left -= put;
    }
    return true;
}

// A new file beside \a target, for this process alone; -1 with errno set when
// none can be made.
int create_beside(const QString &target, QString &made)
{
    const QFileInfo info(target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        made = QStringLiteral("%1/.%2.%3.part")
                   .arg(info.absolutePath(), info.fileName())
                   .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        const int fd = ::open(
            QFile::encodeName(made).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

// Puts \a bytes in place of the regular file \a target (or where none is yet),
// whole or not at all.
bool replace_file(const QString &target, const QByteArray &bytes, QString &error)
{
    const QByteArray target_name = QFile::encodeName(target);
    struct stat old
    {
    };
    const bool exists = ::stat(target_name.constData(), &old) == 0;
    if (!exists && errno != ENOENT) {
        error = write_failure(errno);
        return false;
    }
    if (exists && !S_ISREG(old.st_mode)) {
        error = not_a_file(old.st_mode);
        return false;
    }
    // Its folder may allow the replacement; a file kept read-only stays as it is.
    if (exists && ::access(target_name.constData(), W_OK) != 0) {
        error = errno == EACCES
            ? QCoreApplication::translate("settings_file", "no permission to change that file")
            : write_failure(errno);
        return false;
    }

    QString part;
    int fd = create_beside(target, part);
    if (fd < 0) {
        error = write_failure(errno);
        return false;
    }
    const QByteArray part_name = QFile::encodeName(part);
    const auto fail = [&](int code) {
        if (fd >= 0)
            ::close(fd);
        ::unlink(part_name.constData());
        error = write_failure(code);
        return false;
    };
    if (!write_all(fd, bytes))
        return fail(errno);
    // The replacement keeps the old file's permissions where it may; else it
    // has the usual ones for a new file, which loses nothing.
    if (exists)
        ::fchmod(fd, old.st_mode & 07777);
    // Some file systems report a full disk or a failed write only here.
    if (::fsync(fd) != 0)
        return fail(errno);
    const int closed = ::close(fd);
    fd = -1;
    // After EINTR the descriptor is closed all the same, its data already on the disk.
    if (closed != 0 && errno != EINTR)
        return fail(errno);
    if (::rename(part_name.constData(), target_name.constData()) != 0)
        return fail(errno);

    // The new name survives a power cut only once the folder is on the disk
    // too; the file is in its place either way, so a failure here loses nothing.
    const int folder = ::open(QFile::encodeName(QFileInfo(target).absolutePath()).constData(),
        O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

// Opens the regular file \a path for reading in \a file without ever waiting.
bool open_regular_file(const QString &path, QFile &file, QString &error)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status
    {
    };
    // Looked at before it is opened: opening a named pipe waits for a writer,
    // and opening a device may already do something to it.
    if (::stat(name.constData(), &status) == 0 && !S_ISREG(status.st_mode)) {
        error = not_a_file(status.st_mode);
        return false;
    }
    // Non-blocking all the same, in case it has been replaced since.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        error = QCoreApplication::translate("settings_file", "cannot read it (%1)")
                    .arg(qt_error_string(errno));
        return false;
    }
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        error = not_a_file(status.st_mode);
        ::close(fd);
        return false;
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        error = QCoreApplication::translate("settings_file", "cannot read it (%1)")
                    .arg(file.errorString());
        ::close(fd);
        return false;
    }
    return true;
}

#else

bool replace_file(const QString &target, const QByteArray &bytes, QString &error)
{
    if (QFileInfo(target).exists() && !QFileInfo(target).isFile()) {
        error = QCoreApplication::translate("settings_file", "it is not a regular file");
        return false;
    }
    // QSaveFile::commit() alone misses a failed flush; every step is checked.
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()
        || !file.commit()) {
        error = file.errorString();
        return false;
    }
    return true;
}

bool open_regular_file(const QString &path, QFile &file, QString &error)
{
    if (QFileInfo(path).exists() && !QFileInfo(path).isFile()) {
        error = QCoreApplication::translate("settings_file", "it is not a regular file");
        return false;
    }
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QCoreApplication::translate("settings_file", "cannot read it (%1)")
                    .arg(file.errorString());
        return false;
    }
    return true;
}

#endif

} // namespace

QString ServoSettings::key(std::uint8_t item)
{
    const Setting *setting = setting_of(item);
    return setting ? QString::fromLatin1(setting->file_key) : QString();
}

ServoSettings ServoSettings::held_by(const ServoSession &session)
{
    ServoSettings settings;
    settings.app_id = session.attached_app_id();
    settings.slot = session.attached_slot();
    settings.saved_at = QDateTime::currentDateTimeUtc();
    settings.tool_version = QStringLiteral(SERVO_CONFIG_VERSION);
    settings.values = session.values();
    return settings;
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

std::optional<SettingsJson> read_settings_json(const QByteArray &text, QString &error)
{
    if (text.trimmed().isEmpty()) {
        error = QCoreApplication::translate("settings_file", "the file is empty");
        return std::nullopt;
    }
    // The text is scanned first: a key given twice is refused before Qt's
    // reader would silently keep the last (Qt 5's also leaks the first), and
    // the reader gets nothing past where the text stops being JSON, only
    // enough to say what is wrong there.
    SettingsJson json;
    json.scan = scan_json(text);
    if (!json.scan.repeated_key.isEmpty()) {
        error = QCoreApplication::translate(
            "settings_file", "\"%1\" is given twice; a settings file names each key once")
                    .arg(echoed(json.scan.repeated_key.last(), SHOWN_CHARS));
        return std::nullopt;
    }
    QJsonParseError parse_error;
    const QJsonDocument document = QJsonDocument::fromJson(
        json.scan.stops_at < 0 ? text : text.left(json.scan.stops_at + 1), &parse_error);
    if (parse_error.error != QJsonParseError::NoError) {
        // Bytes counted from 1, as an editor counts them; Qt's offset can point
        // one past the end of a file that stops in the middle of a string.
        const qint64 at = std::clamp<qint64>(parse_error.offset, 1, text.size());
        error = QCoreApplication::translate(
            "settings_file", "not a settings file: it is not valid JSON (%1 at byte %2)")
                    .arg(parse_error.errorString())
                    .arg(at);
        return std::nullopt;
    }
    if (!document.isObject()) {
        error = QCoreApplication::translate(
            "settings_file", "not a settings file: it holds no JSON object");
        return std::nullopt;
    }
    json.root = document.object();
    return json;
}

std::optional<ServoSettings> ServoSettings::from_json(const QByteArray &text, QString &error)
{
    const std::optional<SettingsJson> json = read_settings_json(text, error);
    if (!json)
        return std::nullopt;
    return from_object(json->root, json->scan, {}, error);
}

std::optional<ServoSettings> ServoSettings::from_object(
    const QJsonObject &root, const JsonScan &scan, const QStringList &path, QString &error)
{
    if (root.value(FORMAT).toString() != FORMAT_NAME) {
        error = QCoreApplication::translate(
            "settings_file", "not a settings file: \"%1\" is not \"%2\"")
                    .arg(FORMAT, FORMAT_NAME);
        return std::nullopt;
    }
    const auto written = [&scan, &path](const QString &key, const QString &inside = QString()) {
        return scan.numbers.value(
            path + (inside.isEmpty() ? QStringList{key} : QStringList{inside, key}));
    };
    const auto version = whole_number(root.value(VERSION), written(VERSION), 0, 1 << 30);
    if (!version || *version != FORMAT_VERSION) {
        error = QCoreApplication::translate(
            "settings_file", "format version %1 is not one this tool reads (it reads %2)")
                    .arg(json_text(root.value(VERSION), written(VERSION)),
                        QString::number(FORMAT_VERSION));
        return std::nullopt;
    }

    const QStringList unknown
        = unknown_keys(root, {FORMAT, VERSION, APP_ID, SLOT, SAVED_AT, TOOL_VERSION, SETTINGS});
    if (!unknown.isEmpty()) {
        error = QCoreApplication::translate(
            "settings_file", "unknown key %1", nullptr, int(unknown.size()))
                    .arg(quoted_list(unknown));
        return std::nullopt;
    }

    ServoSettings settings;
    const auto app_id = whole_number(root.value(APP_ID), written(APP_ID), 0, 0xFFFF);
    const auto slot = whole_number(root.value(SLOT), written(SLOT), 0, BusFrame::SLOT_COUNT - 1);
    if (!app_id || !slot) {
        error = QCoreApplication::translate("settings_file",
            "\"%1\" must be a whole number from 0 to 65535 and \"%2\" one "
            "from 0 to 31")
                    .arg(APP_ID, SLOT);
        return std::nullopt;
    }
    settings.app_id = static_cast<std::uint16_t>(*app_id);
    settings.slot = *slot;
    settings.saved_at = QDateTime::fromString(root.value(SAVED_AT).toString(), Qt::ISODate);
    settings.tool_version = root.value(TOOL_VERSION).toString();

    if (!root.value(SETTINGS).isObject()) {
        error = QCoreApplication::translate("settings_file", "\"%1\" is missing").arg(SETTINGS);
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
        const QByteArray number = written(key(item), SETTINGS);
        const auto value
            = whole_number(values.value(key(item)), number, range.minimum, range.maximum);
        if (!value) {
            error = QCoreApplication::translate(
                "settings_file", "%1 must be a whole number from %2 to %3, not %4")
                        .arg(key(item), QString::number(range.minimum),
                            QString::number(range.maximum),
                            json_text(values.value(key(item)), number));
            return std::nullopt;
        }
        settings.values.insert(item, *value);
    }
    if (const QStringList unknown_settings = unknown_keys(values, known);
        !unknown_settings.isEmpty()) {
        error = QCoreApplication::translate(
            "settings_file", "unknown setting %1", nullptr, int(unknown_settings.size()))
                    .arg(quoted_list(unknown_settings));
        return std::nullopt;
    }
    if (!missing.isEmpty()) {
        error = QCoreApplication::translate(
            "settings_file", "missing setting %1", nullptr, int(missing.size()))
                    .arg(quoted_list(missing));
        return std::nullopt;
    }
    return settings;
}

std::optional<QByteArray> read_settings_text(const QString &path, QString &error)
{
    QFile file;
    if (!open_regular_file(path, file, error))
        return std::nullopt;
    if (file.size() > ServoSettings::MAX_FILE_BYTES) {
        error = QCoreApplication::translate(
            "settings_file", "%1 bytes is far too large for a settings file")
                    .arg(file.size());
        return std::nullopt;
    }
    // A file that grows while read is cut off at the limit.
    const QByteArray text = file.read(ServoSettings::MAX_FILE_BYTES + 1);
    if (text.size() > ServoSettings::MAX_FILE_BYTES) {
        error = QCoreApplication::translate("settings_file", "far too large for a settings file");
        return std::nullopt;
    }
    return text;
}

std::optional<ServoSettings> ServoSettings::load(const QString &path, QString &error)
{
    const std::optional<QByteArray> text = read_settings_text(path, error);
    if (!text)
        return std::nullopt;
    return from_json(*text, error);
}

bool write_settings_text(const QString &path, const QByteArray &bytes, QString &error)
{
    // Through a symbolic link the file it points to is replaced, not the link.
    const QFileInfo info(path);
    QString target = path;
    if (info.isSymLink())
        target = info.exists() ? info.canonicalFilePath() : info.symLinkTarget();
    return replace_file(target, bytes, error);
}

bool ServoSettings::save(const QString &path, QString &error) const
{
    return write_settings_text(path, to_json(), error);
}
