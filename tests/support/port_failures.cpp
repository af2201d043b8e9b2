/*
 * Supplies made-up failures to open a port and checks the sentences written about them.
 * port_failure_cases() builds each OpenFailure from a DeviceCheck and pairs it with phrases its
 * sentence must hold and phrases it must not. add_port_failure_rows() turns those pairs into rows
 * of a Qt data-driven test, and the test hands the sentence it obtained to port_failure_mistake()
 * with the row's two lists. Owners, modes and lock holders are invented here, so no case needs a
 * real device in that condition.
 */
#include "support/port_failures.h"

#include <QtTest>

// Fields without a parameter here, such as owner, mode and lock holder, keep the defaults of
// DeviceCheck, so a caller that needs them sets them on the result.
DeviceCheck device_check(bool exists, bool accessible, bool locked, FileKind kind)
{
    DeviceCheck check;
    check.exists = exists;
    check.accessible = accessible;
    check.locked = locked;
    check.kind = kind;
    return check;
}

namespace {

// A device this user may not open, as the device check finds it.
DeviceCheck owned_by(const QString &owner, const QString &group, unsigned mode)
{
    // The device exists and is not locked, so owner, group and mode are the only facts left to
    // explain the refusal.
    DeviceCheck check = device_check(true, false, false, FileKind::Device);
    check.owner = owner;
    check.group = group;
    check.mode = mode;
    return check;
}

} // namespace

// The port is kept twice: as the caller gave it, and as a device path. The cases rely on both:
// "ttyUSB0" has to appear as /dev/ttyUSB0 when the port is missing, while a full path such as
// /dev/serial/by-id/x stays as it is.
OpenFailure open_failure(
    PortFault fault, const QString &port, const DeviceCheck &device, const QString &system)
{
    OpenFailure failure;
    failure.fault = fault;
    failure.port_name = port;
    failure.device_path = port_device_path(port);
    failure.system_text = system;
    failure.device = device;
    // A fixed user name keeps the expected advice the same whoever runs the tests: the dialout
    // case looks for "sudo usermod -aG dialout alice" word for word.
    failure.user = QStringLiteral("alice");
    return failure;
}

QList<PortFailureCase> port_failure_cases()
{
    // The base of the lock cases. The two copies below are taken once the process number is set,
    // so both carry 4242 and differ from this one in the holder's name alone.
    DeviceCheck held = device_check(true, true, true);
    held.lock_pid = 4242;
    held.lock_holder = QStringLiteral("minicom");
    DeviceCheck held_by_number = held;
    // With the name gone and the number kept, the sentence has to fall back to "process 4242".
    held_by_number.lock_holder.clear();
    DeviceCheck odd_holder = held;
    // The escape ends at the bracket, which is no hex digit, so the name holds one real escape
    // character. The expected phrase doubles the backslash and so asks for the visible text \x1b
    // in its place.
    odd_holder.lock_holder = QStringLiteral("mini\x1b[2Jcom");
    DeviceCheck loop;
    loop.exists = false;
    // A circular link also counts as not existing, so this flag is what sets it apart from a port
    // that is merely missing. Its case forbids the words "does not exist".
    loop.link_loop = true;
    DeviceCheck dangling;
    dangling.exists = false;
    // The link's target is a fact of its own: the sentence must name both the link and the place
    // it leads to.
    dangling.dangling_target = QStringLiteral("/dev/ttyUSB7");
    // These stand for the system's own words. They go in as the system text and mostly come back
    // in the absent list, which proves that the sentence does not just repeat them.
    const QString io = QStringLiteral("Input/output error");
    const QString ioctl = QStringLiteral("Inappropriate ioctl for device");
    const QString denied = QStringLiteral("Permission denied");
    // Advice to join the dialout group, forbidden wherever joining it would not open the port.
    const QStringList group_advice{"dialout group", "usermod"};

    // Each entry gives name, failure, phrases to hold and phrases to avoid, in that order. The
    // permission cases turn on the mode digits: 0660 with group dialout makes joining the group
    // the cure, whereas 0640 gives the group reading only, so the sentence must say that only root
    // may open the port. Mode 0666 shuts nobody out, so there the sentence may not blame the mode,
    // and mode 0 must be printed in full as 0000.
    return {
        {"no port chosen", open_failure(PortFault::NoPortChosen, QString(), {}, io), {"No port"},
            {io}},
        {"no such port, short name",
            open_failure(PortFault::NoSuchPort, QStringLiteral("ttyUSB0"), {}, io),
            {"No such port: /dev/ttyUSB0 does not exist", "plugged in"}, {io}},
        {"no such port, full path",
            open_failure(PortFault::NoSuchPort, QStringLiteral("/dev/serial/by-id/x"), {}, io),
            {"No such port: /dev/serial/by-id/x does not exist"}, {}},
        {"permission denied, dialout device",
            open_failure(PortFault::PermissionDenied, QStringLiteral("ttyACM0"),
                owned_by(QStringLiteral("root"), QStringLiteral("dialout"), 0660), denied),
            {"Permission denied", "/dev/ttyACM0", "root:dialout", "mode 0660", "dialout group",
                "sudo usermod -aG dialout alice", "log out and in again"},
            {"$USER"}},
        {"permission denied, root's device",
            open_failure(PortFault::PermissionDenied, QStringLiteral("ttyS9"),
                owned_by(QStringLiteral("root"), QStringLiteral("root"), 0600), denied),
            {"Permission denied: /dev/ttyS9 belongs to root:root with mode 0600",
                "only root may open it", "Ask an administrator"},
            group_advice},
        {"permission denied, dialout group may only read",
            open_failure(PortFault::PermissionDenied, QStringLiteral("ttyS0"),
                owned_by(QStringLiteral("root"), QStringLiteral("dialout"), 0640), denied),
            {"root:dialout with mode 0640", "only root may open it", "Ask an administrator"},
            {"usermod", "add you"}},
        {"permission denied, another group's device",
            open_failure(PortFault::PermissionDenied, QStringLiteral("ttyS0"),
                owned_by(QStringLiteral("root"), QStringLiteral("uucp"), 0660), denied),
            {"root:uucp with mode 0660", "only root and members of group uucp may open it",
                "Ask an administrator to add you to group uucp"},
            group_advice},
        {"permission denied, group root",
            open_failure(PortFault::PermissionDenied, QStringLiteral("ttyS0"),
                owned_by(QStringLiteral("root"), QStringLiteral("root"), 0660), denied),
            {"only root and members of group root may open it", "Ask an administrator"},
            {"add you to group", "usermod"}},
        {"permission denied, mode shut to all",
            open_failure(PortFault::PermissionDenied, QStringLiteral("/dev/pts/4"),
                owned_by(QStringLiteral("alice"), QStringLiteral("tty"), 0), denied),
            {"/dev/pts/4 belongs to alice:tty with mode 0000",
                "no one but an administrator may open it"},
            {"only", "add you", "usermod"}},
        {"permission denied, mode open to all",
            open_failure(PortFault::PermissionDenied, QStringLiteral("ttyUSB0"),
                owned_by(QStringLiteral("root"), QStringLiteral("dialout"), 0666), denied),
            {"mode 0666", "lets everyone open it", "Ask an administrator"},
            group_advice + QStringList{"(Permission denied)"}},
        {"permission denied, owner unknown",
            open_failure(PortFault::PermissionDenied, QStringLiteral("ttyACM0"), {}, denied),
            {"Permission denied: you may not use /dev/ttyACM0.", "Ask an administrator"},
            group_advice + QStringList{"(Permission denied)"}},
        {"in use, holder known",
            open_failure(PortFault::InUse, QStringLiteral("ttyUSB0"), held, io),
            {"ttyUSB0 is in use by minicom (process 4242).", "Close it"}, {io}},
        {"in use, only the process known",
            open_failure(PortFault::InUse, QStringLiteral("ttyUSB0"), held_by_number, io),
            {"ttyUSB0 is in use by process 4242.", "Close it"}, {}},
        {"in use, holder unknown",
            open_failure(
                PortFault::InUse, QStringLiteral("ttyUSB0"), device_check(true, true, false), io),
            {"ttyUSB0 is in use by another program.", "Close it"}, {}},
        {"in use, holder with a control character",
            open_failure(PortFault::InUse, QStringLiteral("/dev/serial/by-id/usb-servo-bus"),
                odd_holder, io),
            {"/dev/serial/by-id/usb-servo-bus is in use by mini\\x1b[2Jcom (process 4242)."}, {}},
        {"regular file",
            open_failure(PortFault::NotSerialPort, QStringLiteral("/tmp/x"),
                device_check(true, true, false, FileKind::RegularFile), ioctl),
            {"Not a serial port: /tmp/x is a regular file."}, {ioctl}},
        {"directory",
            open_failure(PortFault::NotSerialPort, QStringLiteral("/tmp"),
                device_check(true, true, false, FileKind::Directory),
                QStringLiteral("Is a directory")),
            {"Not a serial port: /tmp is a directory."}, {"Is a"}},
        {"device that is not a terminal",
            open_failure(PortFault::NotSerialPort, QStringLiteral("null"),
                device_check(true, true, false, FileKind::NonTerminal), ioctl),
            {"Not a serial port: /dev/null is a device that does not take serial settings."},
            {ioctl}},
        {"pipe or socket",
            open_failure(PortFault::NotSerialPort, QStringLiteral("/tmp/fifo"),
                device_check(true, true, false, FileKind::Other)),
            {"Not a serial port: /tmp/fifo is a block device, pipe or socket."}, {"("}},
        {"link round in a circle",
            open_failure(PortFault::NoSuchPort, QStringLiteral("ttyLoop"), loop, io),
            {"No such port: /dev/ttyLoop is a link that leads round in a circle."},
            {"does not exist"}},
        {"link to nothing",
            open_failure(PortFault::NoSuchPort, QStringLiteral("servo-bus"), dangling, io),
            {"No such port: /dev/servo-bus leads to /dev/ttyUSB7, which does not exist."}, {}},
        {"unknown", open_failure(PortFault::Unknown, QStringLiteral("ttyUSB0"), {}, io),
            {"The system would not open /dev/ttyUSB0 as a serial port."}, {io}},
    };
}

// Meant for the data function of a test, whose test function then fetches the columns by these
// names and types.
void add_port_failure_rows()
{
    // The columns have to be declared before the first row is added, and a column's type has to be
    // known to Qt's meta-type system.
    QTest::addColumn<OpenFailure>("failure");
    QTest::addColumn<QStringList>("phrases");
    QTest::addColumn<QStringList>("absent");
    // The values are streamed in the order of the columns above; Qt checks their types against the
    // columns when the test runs.
    for (const PortFailureCase &row : port_failure_cases())
        QTest::newRow(row.name) << row.failure << row.phrases << row.absent;
}

// Reports the first mistake found: shape first, then missing phrases, then forbidden ones. Phrases
// are compared with case, so "Only" would not count as "only". An empty list passes its check.
QString port_failure_mistake(
    const QString &sentence, const QStringList &phrases, const QStringList &absent)
{
    // An empty sentence fails here too, as it has no full stop at its end. Full stops inside the
    // line are not counted, so a statement followed by advice passes.
    if (sentence.contains(QLatin1Char('\n')) || !sentence.endsWith(QLatin1Char('.')))
        return QStringLiteral("not one sentence: ") + sentence;
    // Both places are filled by one arg() call, so a percent sign and digit inside a phrase are
    // not taken for a place to fill.
    for (const QString &phrase : phrases)
        if (!sentence.contains(phrase))
            return QStringLiteral("without \"%1\": %2").arg(phrase, sentence);
    for (const QString &phrase : absent)
        if (sentence.contains(phrase))
            return QStringLiteral("with \"%1\": %2").arg(phrase, sentence);
    // The empty string means that nothing is wrong, so a test can compare with it and show the
    // mistake when the comparison fails.
    return QString();
}
