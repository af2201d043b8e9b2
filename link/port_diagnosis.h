#pragma once

#include <QSerialPort>
#include <QString>

/// Why a port could not be opened, as far as a user can act on it.
enum class PortFault {
    NoPortChosen, ///< the port list was empty, so the name is empty
    NoSuchPort, ///< no device of that name (adapter unplugged, wrong name)
    PermissionDenied, ///< the device exists but this user may not open it
    InUse, ///< another program holds the port's lock or keeps the device busy
    NotSerialPort, ///< a regular file, a directory or a device without serial settings
    Unknown, ///< anything else; the system's own words are shown
};

/// What kind of file a port name leads to.
enum class FileKind {
    Unknown, ///< not looked at (no device files here) or the look failed
    Terminal, ///< a character device that takes serial settings
    Device, ///< a character device this user could not open to ask
    NonTerminal, ///< a character device that does not take serial settings
    RegularFile,
    Directory,
    Other, ///< a block device, a pipe or a socket
};

/// What the device file says, looked at after a failed open.
struct DeviceCheck
{
    bool exists = true;
    /// The name is a link that leads round in a circle, or to nothing.
    bool link_loop = false;
    /// Where a link that leads to nothing points.
    QString dangling_target;
    bool accessible = true; ///< readable and writable by this user
    /// Another program holds the port: the device's own lock is taken, or a
    /// lock file of a running process names it (by this path or the one a
    /// link leads to).
    bool locked = false;
    qint64 lock_pid = 0; ///< the holding process, when known
    QString lock_holder; ///< the holding program's name, when known
    FileKind kind = FileKind::Unknown;
    /// The file's owner and group by name (by number when they have none);
    /// empty when not known.
    QString owner;
    QString group;
    unsigned mode = 0; ///< the permission bits, such as 0660; valid when owner is known
};

/// What is known about a port that did not open, as facts; the sentence a
/// user reads is made from them by describe_open_failure() alone.
struct OpenFailure
{
    PortFault fault = PortFault::Unknown;
    /// The port as the user named it, and the device file it stands for.
    QString port_name;
    QString device_path;
    /// The system's error number where a call of ours was refused (taking
    /// the device's lock), else 0.
    int system_error = 0;
    /// The serial facility's own description, for the console only.
    QString system_text;
    /// The device file, its owner and mode, and who holds it.
    DeviceCheck device;
};

/// The device a port name stands for: a name without a path lives in /dev.
QString port_device_path(const QString &port_name);

/// Looks at the port's device file (existence, access for this user, kind,
/// owner, group and mode), at the device's own lock and at the usual lock
/// directories for a lock file on it.
/// Whether a character device takes serial settings is asked of the device
/// itself, opened for reading without becoming the controlling terminal and
/// closed again. On systems without device files everything reads as present
/// and free, of unknown kind and owner.
DeviceCheck check_device(const QString &port_name);

/// Decides the fault from the serial facility's error and the device check.
/// A locking error says nothing by itself: the device check tells a lock or
/// busy device (in use) from missing rights (permission denied). A file that
/// is known not to be a terminal is not a serial port, whatever the error.
PortFault classify_open_failure(
    const QString &port_name, QSerialPort::SerialPortError error, const DeviceCheck &device);

/// The facts of a failed open: checks the device and classifies. \a
/// lock_error is lock_device()'s refusal when the port opened but its device
/// is held, else 0. Call it after the failed port object has been closed, so
/// that a lock of our own is not taken for another program's.
OpenFailure diagnose_open_failure(const QString &port_name, QSerialPort::SerialPortError error,
    const QString &system_text, int lock_error = 0);

/// One line in plain words, whole sentences: what went wrong and what to do
/// about it, made from \a failure's facts. The serial facility's own
/// description is not shown: where the tool can say what happened it says
/// it, and the system's words go to the console (system_words()).
/// Joining the dialout group is advised only on Linux and only for a device
/// of that group that the group may read and write; otherwise a refusal names
/// the device's owner, group and mode and who may open it. A port in use
/// names the program that holds it where the system tells.
QString describe_open_failure(const OpenFailure &failure);

/// describe_open_failure(diagnose_open_failure(...)).
QString explain_open_failure(const QString &port_name, QSerialPort::SerialPortError error,
    const QString &system_text, int lock_error = 0);

/// Why a port that was open has failed, in plain words with the advice to
/// bring the adapter back.
QString explain_lost_port();

/// The serial facility's own description of a fault, for the console: "The
/// system says: Input/output error."; empty when it says nothing.
QString system_words(const QString &system_text);
