#pragma once

#include <QMetaType>
#include <QSerialPort>
#include <QString>

#include <variant>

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

/// What is known about a port that did not open, as facts; whoever shows
/// the failure makes its sentence from them.
struct OpenFailure
{
    PortFault fault = PortFault::Unknown;
    /// The port as the user named it, and the device file it stands for.
    QString port_name;
    QString device_path;
    /// The system's error number where a call of ours was refused (taking
    /// the device's lock), else 0.
    int system_error = 0;
    /// The serial facility's own description; empty when it has none.
    QString system_text;
    /// The device file, its owner and mode, and who holds it.
    DeviceCheck device;
    /// Who asked for the port, by the name the system knows; empty where
    /// there are no user names.
    QString user;
};

/// What is known about an open port that failed. Reads and writes fail
/// alike whether the cable was pulled or the driver gave up: either way the
/// adapter has to come back under the name the user knows.
struct PortLoss
{
    /// The port as the user named it, and the device file it stands for.
    QString port_name;
    QString device_path;
    /// The serial facility's error.
    QSerialPort::SerialPortError error = QSerialPort::NoError;
    /// The serial facility's own description; empty when it has none.
    QString system_text;
};

/// A port's failure as the link reports it: one that would not open, or
/// one that failed while open.
using LinkFailure = std::variant<OpenFailure, PortLoss>;

/// Who a device's permission bits let open it for reading and writing.
enum class OpenableBy {
    Everyone, ///< its owner, its group and every other user
    OwnerAndGroup,
    Owner,
    Group,
    NoOne, ///< no one but an administrator
};

/// Who \a mode (such as 0660) lets open a device for reading and writing.
OpenableBy openable_by(unsigned mode);

/// The group whose members may open serial devices on this system
/// ("dialout" on Linux); empty where there is none.
QString serial_device_group();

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
/// system_text is the serial facility's description of its error; \a
/// lock_error is lock_device()'s refusal when the port opened but its device
/// is held, else 0. Call it after the failed port object has been closed, so
/// that a lock of our own is not taken for another program's.
OpenFailure diagnose_open_failure(const QString &port_name, QSerialPort::SerialPortError error,
    const QString &system_text, int lock_error = 0);

/// The serial facility's description of its error, or nothing where it has
/// nothing to say ("No error", "Unknown error").
QString system_text_of(const QString &error_string);

Q_DECLARE_METATYPE(OpenFailure)
Q_DECLARE_METATYPE(PortLoss)
