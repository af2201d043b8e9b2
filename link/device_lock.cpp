#include "link/device_lock.h"

#include <QFile>
#include <QSerialPort>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#endif

int lock_device(QSerialPort &port)
{
#ifdef Q_OS_UNIX
    for (;;) {
        if (::flock(port.handle(), LOCK_EX | LOCK_NB) == 0)
            return 0;
        if (errno != EINTR)
            return errno;
    }
#else
    Q_UNUSED(port);
    return 0;
#endif
}

bool held_elsewhere(int error)
{
#ifdef Q_OS_UNIX
    return error == EWOULDBLOCK || error == EAGAIN;
#else
    Q_UNUSED(error);
    return false;
#endif
}

std::optional<DeviceHolder> device_lock_holder(const QString &path)
{
#ifdef Q_OS_LINUX
    struct stat device
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &device) != 0)
        return std::nullopt;
    // Each lock is a line such as "1: FLOCK  ADVISORY  WRITE 4711 00:1a:3 0 EOF":
    // the holder's process ID, then the file system's device numbers in
    // hexadecimal and the inode; a waiting lock's line has "->" after the number.
    const QByteArray inode
        = QByteArray::number(qulonglong(major(device.st_dev)), 16).rightJustified(2, '0') + ':'
        + QByteArray::number(qulonglong(minor(device.st_dev)), 16).rightJustified(2, '0') + ':'
        + QByteArray::number(qulonglong(device.st_ino));
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    for (const QByteArray &line : locks.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 6 || fields.at(1) != "FLOCK" || fields.at(5) != inode)
            continue;
        bool number = false;
        const qint64 pid = fields.at(4).toLongLong(&number);
        // A holder in another process namespace shows no process ID here.
        if (!number || pid <= 0)
            return DeviceHolder{};
        return DeviceHolder{pid, process_name(pid)};
    }
#else
    Q_UNUSED(path);
#endif
    return std::nullopt;
}

QString process_name(qint64 pid)
{
#ifdef Q_OS_LINUX
    // The name it was started by, whole; the kernel's own name for it is cut
    // to 15 characters ("servo-config-de").
    QFile command_line(QStringLiteral("/proc/%1/cmdline").arg(pid));
    if (command_line.open(QIODevice::ReadOnly)) {
        const QByteArray program = command_line.read(4096).split('\0').value(0);
        const QString name = QFile::decodeName(program.mid(program.lastIndexOf('/') + 1));
        if (!name.isEmpty())
            return name;
    }
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    if (comm.open(QIODevice::ReadOnly))
        return QString::fromLocal8Bit(comm.readLine(256)).trimmed();
#else
    Q_UNUSED(pid);
#endif
    return QString();
}
