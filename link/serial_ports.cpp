/*
 * Builds port lists, either from a fresh query of the system or from names given beforehand.
 */
#include "link/serial_ports.h"

#include <QSerialPortInfo>

QList<SerialPortEntry> list_serial_ports()
{
    QList<SerialPortEntry> ports;
    const auto available = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &port : available)
        ports << SerialPortEntry{port.portName(), port.description(), port.manufacturer()};
    return ports;
}

PortLister fixed_ports(const QStringList &names)
{
    QList<SerialPortEntry> ports;
    for (const QString &name : names)
        ports << SerialPortEntry{name, QString(), QString()};
    // The list is captured by value, so the lister stays valid after this call returns.
    return [ports] { return ports; };
}
