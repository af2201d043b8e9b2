#include "tools/demo_line.h"

#include <QDir>
#include <QFile>

DemoLine::DemoLine()
    : folder(QDir::tempPath() + QStringLiteral("/servo-config-demo-XXXXXX"))
{
    virtual_bus.add_servo(SERVO_SLOT, APP_ID);
}

bool DemoLine::start(QString &error)
{
    if (!folder.isValid()) {
        error = QStringLiteral("cannot make a folder in %1: %2")
                    .arg(QDir::tempPath(), folder.errorString());
        return false;
    }
    if (!virtual_bus.start()) {
        error = QStringLiteral("cannot open a pseudo-terminal: %1").arg(qt_error_string(errno));
        return false;
    }
    QFile::remove(port_name());
    if (!QFile::link(virtual_bus.port_path(), port_name())) {
        error = QStringLiteral("cannot link %1 to %2").arg(port_name(), virtual_bus.port_path());
        virtual_bus.stop();
        return false;
    }
    return true;
}

QString DemoLine::port_name() const
{
    return folder.filePath(QLatin1String(LINK_NAME));
}

PortLister demo_ports(const QString &virtual_port)
{
    return [virtual_port] {
        return QList<SerialPortEntry>{{virtual_port, QStringLiteral("Virtual servo"), QString()}}
        + list_serial_ports();
    };
}
