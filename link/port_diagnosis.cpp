#include "link/port_diagnosis.h"

#include "link/device_lock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>
#endif

namespace {

#ifdef Q_OS_UNIX
// Serial programs on Unix mark a port as theirs with a lock file named
// LCK..<device name below /dev, slashes as underscores> in one of these
// directories; its first line is the holder's process ID, and the serial
// facility we use writes the program's name on the second.
const char *const lock_directories[] = {
    "/var/lock",
    "/run/lock",
    "/etc/locks",
    "/var/spool/locks",
    "/var/spool/uucp",
    "/tmp",
    "/var/tmp",
    "/var/lock/lockdev",
};

bool process_alive(qint64 pid)
{
    return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
}

// The running process whose lock file names \a device.
std::optional<DeviceHolder> lock_file_holder(const QString &device)
{
    QString name = device;
    if (name.startsWith(QLatin1String("/dev/")))
        name.remove(0, 5);
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    const QString file_name = QStringLiteral("LCK..") + name;

    QStringList directories;
    for (const char *directory : lock_directories)
        directories << QString::fromLatin1(directory);
    directories << QDir::tempPath();

    for (const QString &directory : directories) {
        QFile lock(directory + QLatin1Char('/') + file_name);
        if (!lock.open(QIODevice::ReadOnly))
            continue;
        const QList<QByteArray> lines = lock.read(4096).split('\n');
        const qint64 pid = lines.value(0).trimmed().toLongLong();
        // A lock whose process has ended is stale: the next open takes it over.
        if (!process_alive(pid))
            continue;
        return DeviceHolder{pid, QString::fromLocal8Bit(lines.value(1).trimmed())};
    }
    return std::nullopt;
}

// The device's own lock binds every path to it; a lock file is named after
// a path, the one given or the one a link leads to.
void find_holder(const QString &device, DeviceCheck &check)
{
    std::optional<DeviceHolder> holder = device_lock_holder(device);
    if (!holder)
        holder = lock_file_holder(device);
    const QString target = QFileInfo(device).canonicalFilePath();
    if (!holder && !target.isEmpty() && target != device)
        holder = lock_file_holder(target);
    if (!holder)
        return;
    check.locked = true;
    check.lock_pid = holder->pid;
    const QString name = holder->pid > 0 ? process_name(holder->pid) : QString();
    check.lock_holder = name.isEmpty() ? holder->name : name;
}

// The worker thread asks, so the reentrant lookups; a number stands in for a
// name the system does not know.
QString user_name(uid_t uid)
{
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd *found = nullptr;
    if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        return QString::fromLocal8Bit(found->pw_name);
    return QString::number(uid);
}

QString group_name(gid_t gid)
{
    std::vector<char> buffer(16384);
    group entry{};
    group *found = nullptr;
    if (::getgrgid_r(gid, &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        return QString::fromLocal8Bit(found->gr_name);
    return QString::number(gid);
}

// Only a terminal takes serial settings, and only the device can say whether
// it is one. Opened without write access, without waiting for a carrier and
// without becoming our controlling terminal.
FileKind character_device_kind(const QByteArray &path)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return FileKind::Device;
    const FileKind kind = ::isatty(fd) ? FileKind::Terminal : FileKind::NonTerminal;
    ::close(fd);
    return kind;
}

void look_at_file(const QByteArray &path, DeviceCheck &check)
{
    struct stat info;
    if (::stat(path.constData(), &info) != 0)
        return;
    check.owner = user_name(info.st_uid);
    check.group = group_name(info.st_gid);
    check.mode = info.st_mode & 07777;
    if (S_ISREG(info.st_mode))
        check.kind = FileKind::RegularFile;
    else if (S_ISDIR(info.st_mode))
        check.kind = FileKind::Directory;
    else if (S_ISCHR(info.st_mode))
        check.kind = character_device_kind(path);
    else
        check.kind = FileKind::Other;
}
#endif

// Who is asking: the user by name, as the system knows them.
QString this_user()
{
#ifdef Q_OS_UNIX
    return user_name(::geteuid());
#else
    return QString();
#endif
}

} // namespace

QString port_device_path(const QString &port_name)
{
#ifdef Q_OS_UNIX
    if (port_name.startsWith(QLatin1Char('/')) || port_name.startsWith(QLatin1String("./"))
        || port_name.startsWith(QLatin1String("../")))
        return port_name;
    return QStringLiteral("/dev/") + port_name;
#else
    return port_name;
#endif
}

DeviceCheck check_device(const QString &port_name)
{
    DeviceCheck check;
#ifdef Q_OS_UNIX
    if (port_name.isEmpty())
        return check;
    const QString device = port_device_path(port_name);
    const QByteArray path = QFile::encodeName(device);
    check.exists = ::access(path.constData(), F_OK) == 0;
    if (!check.exists) {
        // A link can be there and lead nowhere: round in a circle, or to
        // something that is gone.
        struct stat link_info;
        if (::lstat(path.constData(), &link_info) == 0 && S_ISLNK(link_info.st_mode)) {
            struct stat target_info;
            check.link_loop = ::stat(path.constData(), &target_info) != 0 && errno == ELOOP;
            if (!check.link_loop)
                check.dangling_target = QFileInfo(device).symLinkTarget();
        }
        return check;
    }
    // Judged by the rights the open itself used: the effective ones.
    check.accessible = ::faccessat(AT_FDCWD, path.constData(), R_OK | W_OK, AT_EACCESS) == 0;
    look_at_file(path, check);
    find_holder(device, check);
#else
    Q_UNUSED(port_name);
#endif
    return check;
}

PortFault classify_open_failure(
    const QString &port_name, QSerialPort::SerialPortError error, const DeviceCheck &device)
{
    if (port_name.isEmpty())
        return PortFault::NoPortChosen;
    if (error == QSerialPort::DeviceNotFoundError || !device.exists)
        return PortFault::NoSuchPort;
    switch (device.kind) {
    case FileKind::RegularFile:
    case FileKind::Directory:
    case FileKind::NonTerminal:
    case FileKind::Other:
        return PortFault::NotSerialPort;
    case FileKind::Unknown:
    case FileKind::Terminal:
    case FileKind::Device:
        break;
    }
    if (device.locked)
        return PortFault::InUse;
    if (error == QSerialPort::PermissionError)
        return device.accessible ? PortFault::InUse : PortFault::PermissionDenied;
    return PortFault::Unknown;
}

OpenFailure diagnose_open_failure(const QString &port_name, QSerialPort::SerialPortError error,
    const QString &system_text, int lock_error)
{
    OpenFailure failure;
    failure.port_name = port_name;
    failure.device_path = port_device_path(port_name);
    failure.system_error = lock_error;
    failure.system_text = system_text_of(system_text);
    failure.device = check_device(port_name);
    failure.user = this_user();
    // The port opened, but another open of the device holds its lock.
    if (held_elsewhere(lock_error))
        failure.device.locked = true;
    failure.fault = classify_open_failure(port_name, error, failure.device);
    return failure;
}

OpenableBy openable_by(unsigned mode)
{
    const bool owner_may = (mode & 0600) == 0600;
    const bool group_may = (mode & 0060) == 0060;
    if ((mode & 0006) == 0006)
        return OpenableBy::Everyone;
    if (owner_may && group_may)
        return OpenableBy::OwnerAndGroup;
    if (owner_may)
        return OpenableBy::Owner;
    if (group_may)
        return OpenableBy::Group;
    return OpenableBy::NoOne;
}

QString serial_device_group()
{
#ifdef Q_OS_LINUX
    // The group most distributions give serial devices to.
    return QStringLiteral("dialout");
#else
    return QString();
#endif
}

QString system_text_of(const QString &error_string)
{
    if (error_string == QLatin1String("Unknown error") || error_string == QLatin1String("No error"))
        return QString();
    return error_string;
}
