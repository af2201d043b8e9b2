/*
 * Asks Qt's serial port module for the ports and returns their short names.
 */
#include "app/port_names.h"

#include <QSerialPortInfo>

QStringList port_names;

QStringList list_serial_ports()
{
    QStringList names;
    const auto ports = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &port : ports)
        names << port.portName();
    return names;
}
