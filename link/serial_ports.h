#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

/// One serial port as the machine lists it.
struct SerialPortEntry
{
    /// The short name shown in the port list, such as ttyUSB0 or COM3.
    QString name;
    /// What the system says the port is, such as "CP2102 USB to UART"; may be empty.
    QString description;
    /// Who made the adapter, as the system reports it; may be empty.
    QString manufacturer;
};

/// Where the window's port list comes from: asked again whenever the list is
/// refreshed.
using PortLister = std::function<QList<SerialPortEntry>()>;

/// The machine's serial ports, in the order the system lists them (unsorted).
QList<SerialPortEntry> list_serial_ports();

/// A lister that always gives \a names, with nothing known about them.
PortLister fixed_ports(const QStringList &names);
