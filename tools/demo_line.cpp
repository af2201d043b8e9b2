/*
 * Creates the servos and the temporary folder on construction, while start() opens the
 * pseudo-terminal and links to it, so the path from port_name() leads to the bus once start() has
 * returned true.
 */
#include "tools/demo_line.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

DemoLine::DemoLine(int servos, const QString &link_name)
    : folder(QDir::tempPath() + QStringLiteral("/servo-config-demo-XXXXXX"))
    , link_name(link_name)
{
    for (int servo = 0; servo < servos; ++servo)
        virtual_bus.add_servo(SERVO_SLOT + servo, static_cast<std::uint16_t>(APP_ID + servo));
}

bool DemoLine::start(QString &error)
{
    if (!folder.isValid()) {
        error = QCoreApplication::translate("servo-config-demo", "cannot make a folder in %1: %2")
                    .arg(QDir::tempPath(), folder.errorString());
        return false;
    }
    if (!virtual_bus.start()) {
        error
            = QCoreApplication::translate("servo-config-demo", "cannot open a pseudo-terminal: %1")
                  .arg(qt_error_string(errno));
        return false;
    }
    // QFile::link() does not overwrite an existing name, so a link left by an earlier start() has
    // to go first. Finding nothing to remove is the normal case.
    QFile::remove(port_name());
    if (!QFile::link(virtual_bus.port_path(), port_name())) {
        error = QCoreApplication::translate("servo-config-demo", "cannot link %1 to %2")
                    .arg(port_name(), virtual_bus.port_path());
        virtual_bus.stop();
        return false;
    }
    return true;
}

QString DemoLine::port_name() const
{
    return folder.filePath(link_name);
}

PortLister demo_ports(const QList<SerialPortEntry> &virtual_ports)
{
    // The virtual entries are copied into the function, while the machine's ports are listed anew
    // at each call.
    return [virtual_ports] { return virtual_ports + list_serial_ports(); };
}
