#include "link/port_diagnosis.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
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

void find_lock(const QString &device, DeviceCheck &check)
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
        check.locked = true;
        check.lock_pid = pid;
        check.lock_holder = QString::fromLocal8Bit(lines.value(1).trimmed());
        return;
    }
}
#endif

// The system's own words in brackets, when it has any.
QString in_brackets(const QString &system_text)
{
    if (system_text.isEmpty() || system_text == QLatin1String("Unknown error"))
        return QString();
    return QStringLiteral(" (%1)").arg(system_text);
}

QString holder_text(const DeviceCheck &device)
{
    if (!device.locked || device.lock_pid <= 0)
        return QString();
    if (device.lock_holder.isEmpty())
        return QStringLiteral(" (process %1)").arg(device.lock_pid);
    return QStringLiteral(" (%1, process %2)").arg(device.lock_holder).arg(device.lock_pid);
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
    if (!check.exists)
        return check;
    // Judged by the rights the open itself used: the effective ones.
    check.accessible = ::faccessat(AT_FDCWD, path.constData(), R_OK | W_OK, AT_EACCESS) == 0;
    find_lock(device, check);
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
    if (device.locked)
        return PortFault::InUse;
    if (error == QSerialPort::PermissionError)
        return device.accessible ? PortFault::InUse : PortFault::PermissionDenied;
    return PortFault::Unknown;
}

QString describe_open_failure(PortFault fault, const QString &port_name, const DeviceCheck &device,
    const QString &system_text)
{
    const QString device_path = port_device_path(port_name);
    switch (fault) {
    case PortFault::NoPortChosen:
        return QStringLiteral("No port chosen: no serial port was found when the program "
                              "started; plug in the adapter and start the program again");
    case PortFault::NoSuchPort:
        return QStringLiteral("No such port: %1 does not exist; check that the adapter is "
                              "plugged in and choose its port")
            .arg(device_path);
    case PortFault::PermissionDenied:
#ifdef Q_OS_LINUX
        return QStringLiteral("Permission denied: you may not use %1; add yourself to the "
                              "dialout group (sudo usermod -aG dialout $USER), then log out "
                              "and in again")
            .arg(device_path);
#else
        return QStringLiteral("Permission denied: you may not use %1; ask for access to "
                              "serial ports")
            .arg(device_path);
#endif
    case PortFault::InUse:
        return QStringLiteral("Port in use by another program%1: it holds the port's lock or "
                              "keeps %2 busy; close it and press Connect again")
            .arg(holder_text(device), device_path);
    case PortFault::Unknown:
        break;
    }
    return QStringLiteral("The system reports: %1").arg(system_text);
}

QString explain_open_failure(
    const QString &port_name, QSerialPort::SerialPortError error, const QString &system_text)
{
    const DeviceCheck device = check_device(port_name);
    return describe_open_failure(
        classify_open_failure(port_name, error, device), port_name, device, system_text);
}

QString explain_lost_port(
    const QString &port_name, QSerialPort::SerialPortError error, const QString &system_text)
{
    // Reads and writes fail alike whether the cable was pulled or the driver
    // gave up; either way the adapter has to come back under the name the
    // window knows. A write that came up short may leave no error behind.
    const QString words = error == QSerialPort::NoError ? QString() : in_brackets(system_text);
    return QStringLiteral("The adapter was unplugged or its driver stopped%1; plug the adapter "
                          "back in and press Connect when %2 is there again")
        .arg(words, port_device_path(port_name));
}
