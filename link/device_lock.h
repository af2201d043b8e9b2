#pragma once

#include <QString>

#include <optional>

class QSerialPort;

/// A process that holds a device, as far as the system tells.
struct DeviceHolder
{
    qint64 pid = 0;
    /// The program's name; empty when the system does not say.
    QString name;
};

/// Makes the device of the open \a port this program's alone: an advisory
/// lock on the device itself, which every path to it meets (a link under
/// /dev/serial/by-id/ as much as /dev/ttyUSB0) and which binds root too. It
/// lasts until the port is closed. 0 when taken, else the system's error:
/// EWOULDBLOCK when another open of the device holds it.
int lock_device(QSerialPort &port);

/// Whether \a error, from lock_device(), means that another program holds
/// the device.
bool held_elsewhere(int error);

/// The process holding the lock on the device at \a path (a link is
/// followed), from the system's table of locks; nothing when none is held
/// there or the system keeps no such table. Looked up without opening the
/// device, so that a device in use is not touched.
std::optional<DeviceHolder> device_lock_holder(const QString &path);

/// The name the system gives process \a pid; empty when it gives none.
QString process_name(qint64 pid);
