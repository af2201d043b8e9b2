#pragma once

#include <QStringList>

/// The machine's serial ports by their short names, in the order the system
/// lists them; filled once at start-up, before the window exists.
extern QStringList port_names;

/// Asks the system for its serial ports, unsorted.
QStringList list_serial_ports();
