// Why a port did not open or was lost, in words a user can act on: the
// mapping from the serial facility's error and the device check, what the
// check finds on real files and devices, and the lines the worker writes
// after "Can't open port" and after "Lost port".

#include "link/console.h"
#include "link/port_diagnosis.h"
#include "link/serial_thread.h"
#include "sim/pty_line.h"
#include "support/console_capture.h"
#include "support/port_link.h"
#include "support/worker_signals.h"

#include <QFile>
#include <QSerialPort>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Test tables keep their cells as meta-type values, so the types used in addColumn() and QFETCH()
// are declared here.
Q_DECLARE_METATYPE(PortFault)
Q_DECLARE_METATYPE(FileKind)
Q_DECLARE_METATYPE(DeviceCheck)
Q_DECLARE_METATYPE(QSerialPort::SerialPortError)

namespace {

// Upper bound for a worker whose port does not open; the wait ends as soon as the worker finishes.
constexpr int FINISH_MS = 10000;
// The line settles for two seconds before the first cycle.
constexpr int LOST_MS = 30000;
// setuid() and setgid() take plain numbers, so this user needs no entry in the user database.
constexpr uid_t NOBODY = 65534;

// Builds by hand what check_device() would report, so that a table can pair any state of a device
// with any error. Fields not set here keep their defaults.
DeviceCheck device(bool exists, bool accessible, bool locked, FileKind kind = FileKind::Unknown)
{
    DeviceCheck check;
    check.exists = exists;
    check.accessible = accessible;
    check.locked = locked;
    check.kind = kind;
    return check;
}

// A device this user may not open, as the device check finds it.
DeviceCheck owned_by(const QString &owner, const QString &group, unsigned mode)
{
    // The kind is Device, not Terminal or NonTerminal, as in the table row for a file whose rights
    // keep its kind from being found out.
    DeviceCheck check = device(true, false, false, FileKind::Device);
    check.owner = owner;
    check.group = group;
    check.mode = mode;
    return check;
}

// What a kind of file is in the tables below: a path made in \a dir, or a
// fixed device; empty when it cannot be had here.
QString make_file(const QString &what, const QTemporaryDir &dir, PtyLine &pty)
{
    // The file is closed by its destructor on return, so its content is written out before the
    // path is used.
    if (what == QLatin1String("regular file")) {
        QFile file(dir.filePath(QStringLiteral("settings.txt")));
        if (!file.open(QIODevice::WriteOnly) || file.write("p1=120\n") < 0)
            return QString();
        return file.fileName();
    }
    if (what == QLatin1String("directory"))
        return dir.path();
    if (what == QLatin1String("null device"))
        return QStringLiteral("/dev/null");
    // The caller owns the pseudo-terminal because the path it gives has to stay usable after this
    // function returns.
    if (what == QLatin1String("pseudo-terminal"))
        return pty.open() ? pty.slave_path() : QString();
    if (what == QLatin1String("link in a circle")) {
        // The first link() makes a point to b, the second makes b point to a, so following either
        // never arrives. The targets need not exist when the links are made.
        const QString a = dir.filePath(QStringLiteral("a"));
        const QString b = dir.filePath(QStringLiteral("b"));
        return QFile::link(b, a) && QFile::link(a, b) ? a : QString();
    }
    if (what == QLatin1String("link to nothing")) {
        // Nothing ever creates "gone", so the link itself is there while its target is not.
        const QString name = dir.filePath(QStringLiteral("servo-bus"));
        return QFile::link(dir.filePath(QStringLiteral("gone")), name) ? name : QString();
    }
    // Any other word, such as "missing" in the table below, ends here with a name that is never
    // created.
    return dir.filePath(QStringLiteral("no-such-port"));
}

// Opens \a path as the worker would and classifies the failure; -1 when it opens.
int open_and_classify(const QString &path)
{
    // Returns the fault as an int so that -1 can stand for a port that opened, and so that a child
    // process can hand it on as its exit code.
    QSerialPort port(path);
    if (port.open(QIODevice::ReadWrite))
        return -1;
    // The error is read before close(), which sets NotOpenError on a port that is not open and
    // would hide the reason.
    const QSerialPort::SerialPortError error = port.error();
    port.close();
    return static_cast<int>(classify_open_failure(path, error, check_device(path)));
}

// The same as the user \a uid, in a child process whose exit code carries the fault.
int open_and_classify_as(const QString &path, uid_t uid)
{
    // Giving up root cannot be undone within a process, so the open runs in a child and the test
    // program keeps its rights.
    const pid_t child = fork();
    if (child == 0) {
        // The groups go first and the user last, because after setuid() the process may no longer
        // change its groups. Any supplementary group kept from root could still grant access. Exit
        // code 100 says that the change of user failed, so the result is not taken for a fault.
        if (setgroups(0, nullptr) != 0 || setgid(uid) != 0 || setuid(uid) != 0)
            _exit(100);
        // _exit() runs no exit handlers and does not flush stdio, so the child does not repeat
        // output the parent has buffered. An open that succeeds returns -1, which arrives in the
        // parent as 255.
        _exit(open_and_classify(path));
    }
    int status = 0;
    // A failed fork() ends the condition before waitpid() is called. A child killed by a signal
    // has no exit code to read and gives -1 as well.
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

} // namespace

// The tests come in pairs: a function ending in _data() fills a table, and its partner runs once
// per row. The classification and the wording are tested on hand-made DeviceCheck values, then
// check_device() on real files, and last the worker thread with its console lines and signals.
class tst_port_diagnosis : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void classifies_open_failures_data();
    void classifies_open_failures();
    void describes_each_fault_data();
    void describes_each_fault();
    void describes_lost_port_data();
    void describes_lost_port();
    void check_finds_kind_of_file_data();
    void check_finds_kind_of_file();
    void check_finds_owner_and_mode();
    void explains_what_is_not_a_serial_port_data();
    void explains_what_is_not_a_serial_port();
    void worker_explains_failed_open_data();
    void worker_explains_failed_open();
    void port_without_rights_is_permission_denied();
    void worker_explains_lost_port();

private:
    // Replaced for each test row, so that line positions and counts in it cover that row alone.
    std::unique_ptr<ConsoleCapture> console;
};

void tst_port_diagnosis::init()
{
    // QtTest calls init() before each row of a table, not just once per test function.
    console = std::make_unique<ConsoleCapture>();
}

void tst_port_diagnosis::cleanup()
{
    // The old capture has to go here: assigning a new one in init() would build it while the old
    // one still existed.
    console.reset();
}

// The rows fix the order in which facts are weighed: an empty name first, then a missing file,
// then a lock, then rights. Where two facts apply, the earlier one decides, so a change of order
// in classify_open_failure() shows up here.
void tst_port_diagnosis::classifies_open_failures_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<QSerialPort::SerialPortError>("error");
    QTest::addColumn<DeviceCheck>("device");
    QTest::addColumn<PortFault>("fault");

    const QString usb = QStringLiteral("ttyUSB0");
    QTest::newRow("empty list, no name") << QString() << QSerialPort::NoError
                                         << device(true, true, false) << PortFault::NoPortChosen;
    // An open error does not matter when there was no name to open.
    QTest::newRow("empty name, open error") << QString() << QSerialPort::UnknownError
                                            << device(true, true, false) << PortFault::NoPortChosen;
    QTest::newRow("device not found") << usb << QSerialPort::DeviceNotFoundError
                                      << device(false, false, false) << PortFault::NoSuchPort;
    // The missing file decides, although the error by itself would not say so.
    QTest::newRow("file gone, other error") << usb << QSerialPort::ResourceError
                                            << device(false, false, false) << PortFault::NoSuchPort;
    QTest::newRow("lock held by another program")
        << usb << QSerialPort::PermissionError << device(true, true, true) << PortFault::InUse;
    // The serial facility reports a busy device as PermissionError too. Since the rights are
    // there, the refusal can only be put down to another user of the port.
    QTest::newRow("device busy, no lock file")
        << usb << QSerialPort::PermissionError << device(true, true, false) << PortFault::InUse;
    QTest::newRow("no rights on the device")
        << usb << QSerialPort::PermissionError << device(true, false, false)
        << PortFault::PermissionDenied;
    // Both reasons apply here. Gaining the rights would not help while the lock is held, so the
    // lock is what gets reported.
    QTest::newRow("lock checked before rights")
        << usb << QSerialPort::PermissionError << device(true, false, true) << PortFault::InUse;
    // The device exists, is accessible and is not locked, so nothing in the check explains the
    // error and the fault stays Unknown.
    QTest::newRow("input could not be cleared")
        << usb << QSerialPort::ResourceError << device(true, true, false) << PortFault::Unknown;
    QTest::newRow("not a serial device") << usb << QSerialPort::UnsupportedOperationError
                                         << device(true, true, false) << PortFault::Unknown;
    // Same error as for a regular file below, but the check found a terminal, so it must not be
    // called something other than a serial port.
    QTest::newRow("terminal refusing the settings")
        << usb << QSerialPort::UnsupportedOperationError
        << device(true, true, false, FileKind::Terminal) << PortFault::Unknown;
    QTest::newRow("regular file") << QStringLiteral("/tmp/x")
                                  << QSerialPort::UnsupportedOperationError
                                  << device(true, true, false, FileKind::RegularFile)
                                  << PortFault::NotSerialPort;
    // The error says nothing about directories; the kind found by the check decides.
    QTest::newRow("directory") << QStringLiteral("/tmp") << QSerialPort::UnknownError
                               << device(true, true, false, FileKind::Directory)
                               << PortFault::NotSerialPort;
    QTest::newRow("device that is not a terminal")
        << QStringLiteral("null") << QSerialPort::UnsupportedOperationError
        << device(true, true, false, FileKind::NonTerminal) << PortFault::NotSerialPort;
    QTest::newRow("pipe or socket")
        << QStringLiteral("/tmp/fifo") << QSerialPort::UnknownError
        << device(true, true, false, FileKind::Other) << PortFault::NotSerialPort;
    // With no right to open the device its exact kind stays open, so the missing rights are
    // reported and not the kind.
    QTest::newRow("unreadable file, kind unknown")
        << usb << QSerialPort::PermissionError << device(true, false, false, FileKind::Device)
        << PortFault::PermissionDenied;
    // Existence is weighed before kind: a file that has gone is a missing port, whatever it was.
    QTest::newRow("file gone, kind from before")
        << QStringLiteral("/tmp/x") << QSerialPort::DeviceNotFoundError
        << device(false, false, false, FileKind::RegularFile) << PortFault::NoSuchPort;
}

void tst_port_diagnosis::classifies_open_failures()
{
    // The variables declared here hide the helper device(), which therefore cannot be called in
    // this function.
    QFETCH(QString, port);
    QFETCH(QSerialPort::SerialPortError, error);
    QFETCH(DeviceCheck, device);
    QFETCH(PortFault, fault);

    QCOMPARE(classify_open_failure(port, error, device), fault);
}

// Each row gives fragments the message must contain and fragments it must not. The second list
// matters as much as the first: it keeps out advice that would not help and system words that add
// nothing.
void tst_port_diagnosis::describes_each_fault_data()
{
    QTest::addColumn<PortFault>("fault");
    QTest::addColumn<QString>("port");
    QTest::addColumn<DeviceCheck>("device");
    QTest::addColumn<QString>("system"); // the serial facility's own words
    QTest::addColumn<QStringList>("phrases");
    QTest::addColumn<QStringList>("absent"); // phrases that must not appear

    // The lock holder's number and name are set by hand, since device() leaves them at their
    // defaults.
    DeviceCheck held = device(true, true, true);
    held.lock_pid = 4242;
    held.lock_holder = QStringLiteral("minicom");
    const QString io = QStringLiteral("Input/output error");
    const QString ioctl = QStringLiteral("Inappropriate ioctl for device");
    const QString denied = QStringLiteral("Permission denied");
    // Words of the advice to join the dialout group. Rows where joining it would not open the port
    // list them as absent.
    const QStringList group_advice{"dialout group", "usermod"};

    QTest::newRow("no port chosen")
        << PortFault::NoPortChosen << QString() << DeviceCheck() << io
        << QStringList{"No port chosen", "press Connect"} << QStringList();
    // A short name is shown with /dev/ in front of it; the next row shows that a full path is left
    // as it is.
    QTest::newRow("no such port, short name")
        << PortFault::NoSuchPort << QStringLiteral("ttyUSB0") << DeviceCheck() << io
        << QStringList{"No such port: /dev/ttyUSB0 does not exist", "plugged in"} << QStringList();
    QTest::newRow("no such port, full path")
        << PortFault::NoSuchPort << QStringLiteral("/dev/serial/by-id/x") << DeviceCheck() << io
        << QStringList{"No such port: /dev/serial/by-id/x does not exist"} << QStringList();
    // The group digit 6 gives members read and write, so joining dialout helps. The command must
    // carry a user name in place of the shell variable $USER.
    QTest::newRow("permission denied, dialout device")
        << PortFault::PermissionDenied << QStringLiteral("ttyACM0")
        << owned_by(QStringLiteral("root"), QStringLiteral("dialout"), 0660) << denied
        << QStringList{"Permission denied", "/dev/ttyACM0", "root:dialout", "mode 0660",
               "dialout group", "sudo usermod -aG dialout ", "log out and in again"}
        << QStringList{"$USER"};
    // The group digit is 0, so membership in any group would change nothing and only root is
    // named.
    QTest::newRow("permission denied, root's device")
        << PortFault::PermissionDenied << QStringLiteral("ttyS9")
        << owned_by(QStringLiteral("root"), QStringLiteral("root"), 0600) << denied
        << QStringList{"Permission denied: /dev/ttyS9 belongs to root:root with mode 0600",
               "only root may open it", "Ask an administrator"}
        << group_advice;
    // The group digit 4 lets members read but not write, and a port is opened for both. Joining
    // dialout would leave the port shut, so that advice must not appear.
    QTest::newRow("permission denied, dialout group may only read")
        << PortFault::PermissionDenied << QStringLiteral("ttyS0")
        << owned_by(QStringLiteral("root"), QStringLiteral("dialout"), 0640) << denied
        << QStringList{"root:dialout with mode 0640", "only root may open it",
               "Ask an administrator"}
        << QStringList{"usermod", "add you"};
    // Membership helps here, but in uucp: the advice has to name the group that owns the device,
    // not dialout.
    QTest::newRow("permission denied, another group's device")
        << PortFault::PermissionDenied << QStringLiteral("ttyS0")
        << owned_by(QStringLiteral("root"), QStringLiteral("uucp"), 0660) << denied
        << QStringList{"root:uucp with mode 0660",
               "only root and members of group uucp may open it",
               "Ask an administrator to add you to group uucp"}
        << group_advice;
    // The mode would let members of group root in, yet the message does not advise joining that
    // group.
    QTest::newRow("permission denied, group root")
        << PortFault::PermissionDenied << QStringLiteral("ttyS0")
        << owned_by(QStringLiteral("root"), QStringLiteral("root"), 0660) << denied
        << QStringList{"only root and members of group root may open it", "Ask an administrator"}
        << QStringList{"add you to group", "usermod"};
    // With mode 0000 even the owner is refused. The word "only" is listed as absent because every
    // sentence naming who may open the device uses it, and here there is no such user or group.
    QTest::newRow("permission denied, mode shut to all")
        << PortFault::PermissionDenied << QStringLiteral("/dev/pts/4")
        << owned_by(QStringLiteral("alice"), QStringLiteral("tty"), 0) << denied
        << QStringList{"/dev/pts/4 belongs to alice:tty with mode 0000",
               "no one but an administrator may open it"}
        << QStringList{"only", "add you", "usermod"};
    // The mode already allows everyone, so the refusal comes from something the check does not see
    // and no change of group could lift it.
    QTest::newRow("permission denied, mode open to all")
        << PortFault::PermissionDenied << QStringLiteral("ttyUSB0")
        << owned_by(QStringLiteral("root"), QStringLiteral("dialout"), 0666) << denied
        << QStringList{"mode 0666", "lets everyone open it", "Ask an administrator"}
        << group_advice + QStringList{"(Permission denied)"};
    // A default DeviceCheck has no owner, and the message must then leave out owner, group and
    // mode instead of showing blanks.
    QTest::newRow("permission denied, owner unknown")
        << PortFault::PermissionDenied << QStringLiteral("ttyACM0") << DeviceCheck() << denied
        << QStringList{"Permission denied: you may not use /dev/ttyACM0.", "Ask an administrator"}
        << group_advice + QStringList{"(Permission denied)"};
    QTest::newRow("in use, holder known")
        << PortFault::InUse << QStringLiteral("ttyUSB0") << held << io
        << QStringList{"ttyUSB0 is in use by minicom (process 4242).", "Close it"} << QStringList();
    // A copy with the name cleared but the number kept, for a holder whose name could not be
    // found.
    DeviceCheck held_by_number = held;
    held_by_number.lock_holder.clear();
    QTest::newRow("in use, only the process known")
        << PortFault::InUse << QStringLiteral("ttyUSB0") << held_by_number << io
        << QStringList{"ttyUSB0 is in use by process 4242."} << QStringList();
    // Neither number nor name is set, so the message falls back to "another program".
    QTest::newRow("in use, holder unknown")
        << PortFault::InUse << QStringLiteral("ttyUSB0") << device(true, true, false) << io
        << QStringList{"ttyUSB0 is in use by another program."} << QStringList();
    // A program's name is outside text like any other, so its escape character has to appear as
    // the four characters \x1b and must not reach the terminal raw.
    DeviceCheck odd_holder = held;
    odd_holder.lock_holder = QStringLiteral("mini\x1b[2Jcom");
    QTest::newRow("in use, holder with a control character")
        << PortFault::InUse << QStringLiteral("/dev/serial/by-id/usb-servo-bus") << odd_holder << io
        << QStringList{"/dev/serial/by-id/usb-servo-bus is in use by mini\\x1b[2Jcom (process "
                       "4242)."}
        << QStringList();
    // The kind of file explains the failure in plain words, so the system's phrase about an ioctl
    // is left out.
    QTest::newRow("regular file")
        << PortFault::NotSerialPort << QStringLiteral("/tmp/x")
        << device(true, true, false, FileKind::RegularFile) << ioctl
        << QStringList{"Not a serial port: /tmp/x is a regular file. Choose the adapter's port."}
        << QStringList{ioctl};
    // contains() minds upper and lower case: "Is a" finds the system's words, while the message's
    // own "is a directory" passes.
    QTest::newRow("directory") << PortFault::NotSerialPort << QStringLiteral("/tmp")
                               << device(true, true, false, FileKind::Directory)
                               << QStringLiteral("Is a directory")
                               << QStringList{"Not a serial port: /tmp is a directory. Choose "
                                              "the adapter's port."}
                               << QStringList{"Is a"};
    QTest::newRow("device that is not a terminal")
        << PortFault::NotSerialPort << QStringLiteral("null")
        << device(true, true, false, FileKind::NonTerminal) << ioctl
        << QStringList{"Not a serial port: /dev/null is a device that does not take serial "
                       "settings. Choose the adapter's port."}
        << QStringList{ioctl};
    // The bracket is listed as absent so that a missing system text does not leave brackets
    // behind, empty or filled with "Unknown error".
    QTest::newRow("device that is not a terminal, no system words")
        << PortFault::NotSerialPort << QStringLiteral("zero")
        << device(true, true, false, FileKind::NonTerminal) << QStringLiteral("Unknown error")
        << QStringList{"/dev/zero is a device that does not take serial settings. Choose"}
        << QStringList{"(", "Unknown error"};
    QTest::newRow("pipe or socket")
        << PortFault::NotSerialPort << QStringLiteral("/tmp/fifo")
        << device(true, true, false, FileKind::Other) << QStringLiteral("Unknown error")
        << QStringList{"Not a serial port: /tmp/fifo is a block device, pipe or socket"}
        << QStringList{"("};
    // The links are there, so saying that the path does not exist would mislead; the message has
    // to tell of the circle instead.
    DeviceCheck loop;
    loop.exists = false;
    loop.link_loop = true;
    QTest::newRow("link round in a circle")
        << PortFault::NoSuchPort << QStringLiteral("ttyLoop") << loop << io
        << QStringList{"No such port: /dev/ttyLoop is a link that leads round in a circle."}
        << QStringList{"does not exist"};
    // The message names both ends, so the user can see that the link is in place and its target is
    // what is missing.
    DeviceCheck dangling;
    dangling.exists = false;
    dangling.dangling_target = QStringLiteral("/dev/ttyUSB7");
    QTest::newRow("link to nothing")
        << PortFault::NoSuchPort << QStringLiteral("servo-bus") << dangling << io
        << QStringList{"No such port: /dev/servo-bus leads to /dev/ttyUSB7, which does not exist."}
        << QStringList();
    // Even where the fault is unknown the system's words stay out of this sentence; system_words()
    // words them separately.
    QTest::newRow("unknown") << PortFault::Unknown << QStringLiteral("ttyUSB0") << DeviceCheck()
                             << io
                             << QStringList{"The system would not open /dev/ttyUSB0 as a "
                                            "serial port."}
                             << QStringList{io};
}

void tst_port_diagnosis::describes_each_fault()
{
    QFETCH(PortFault, fault);
    QFETCH(QString, port);
    QFETCH(DeviceCheck, device);
    QFETCH(QString, system);
    QFETCH(QStringList, phrases);
    QFETCH(QStringList, absent);

    // Filled in by hand instead of from a real failure, so the wording is tested without any
    // device.
    OpenFailure failure;
    failure.fault = fault;
    failure.port_name = port;
    // Turns a short name such as ttyUSB0 into /dev/ttyUSB0 and keeps a full path, which the
    // phrases rely on.
    failure.device_path = port_device_path(port);
    failure.system_text = system;
    failure.device = device;
    const QString line = describe_open_failure(failure);
    QVERIFY(!line.contains(QLatin1Char('\n')));
    // Whole sentences.
    QVERIFY2(line.endsWith(QLatin1Char('.')), qPrintable(line));
    for (const QString &phrase : phrases)
        QVERIFY2(line.contains(phrase), qPrintable(line));
    for (const QString &phrase : absent)
        QVERIFY2(!line.contains(phrase), qPrintable(line));
}

void tst_port_diagnosis::describes_lost_port_data()
{
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("console"); // what the console adds to the line

    QTest::newRow("read failed") << QStringLiteral("Input/output error")
                                 << QStringLiteral("The system says: Input/output error.");
    QTest::newRow("write failed") << QStringLiteral("No such device")
                                  << QStringLiteral("The system says: No such device.");
    // "Unknown error" and "No error" tell the user nothing, so system_words() gives an empty text
    // for them and no line is added.
    QTest::newRow("no words from the system") << QStringLiteral("Unknown error") << QString();
    QTest::newRow("no error left") << QStringLiteral("No error") << QString();
}

// The window says what happened and what to do in a line or two; the
// system's own words go to the console.
void tst_port_diagnosis::describes_lost_port()
{
    // This local hides the member of the same name; here it is the expected text, not the capture.
    QFETCH(QString, system);
    QFETCH(QString, console);

    // The sentence is the same for every row, since it takes no account of the system's error.
    QCOMPARE(explain_lost_port(),
        QStringLiteral(
            "The adapter was unplugged or its driver stopped. Plug it back in and press Connect."));
    // The words gain a lead-in and a full stop: "No such device" becomes "The system says: No such
    // device."
    QCOMPARE(system_words(system), console);
}

void tst_port_diagnosis::check_finds_kind_of_file_data()
{
    QTest::addColumn<QString>("what"); // see make_file()
    QTest::addColumn<bool>("exists");
    QTest::addColumn<FileKind>("kind");

    QTest::newRow("regular file") << QStringLiteral("regular file") << true
                                  << FileKind::RegularFile;
    QTest::newRow("directory") << QStringLiteral("directory") << true << FileKind::Directory;
    QTest::newRow("null device") << QStringLiteral("null device") << true << FileKind::NonTerminal;
    QTest::newRow("pseudo-terminal")
        << QStringLiteral("pseudo-terminal") << true << FileKind::Terminal;
    QTest::newRow("missing") << QStringLiteral("missing") << false << FileKind::Unknown;
    // Both kinds of broken link count as not existing. link_loop and dangling_target are what tell
    // them apart from a path that is simply missing.
    QTest::newRow("link in a circle")
        << QStringLiteral("link in a circle") << false << FileKind::Unknown;
    QTest::newRow("link to nothing")
        << QStringLiteral("link to nothing") << false << FileKind::Unknown;
}

void tst_port_diagnosis::check_finds_kind_of_file()
{
    QFETCH(QString, what);
    QFETCH(bool, exists);
    QFETCH(FileKind, kind);

    // The directory and the pseudo-terminal are locals of the test, so what make_file() made lasts
    // until the checks are done.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    PtyLine pty;
    const QString path = make_file(what, dir, pty);
    QVERIFY(!path.isEmpty());

    const DeviceCheck check = check_device(path);
    QCOMPARE(check.exists, exists);
    QCOMPARE(check.kind, kind);
    // Owner and existence go together: a path that leads to nothing has no owner to report.
    QCOMPARE(check.owner.isEmpty(), !exists);
    // Compared with the row's name, so the flag has to be set for the circle and clear for all
    // other rows.
    QCOMPARE(check.link_loop, what == QLatin1String("link in a circle"));
    // The target is reported as a path ending in the missing file's name. For the other rows, the
    // circle included, it must not end so.
    QCOMPARE(check.dangling_target.endsWith(QLatin1String("/gone")),
        what == QLatin1String("link to nothing"));
}

void tst_port_diagnosis::check_finds_owner_and_mode()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    PtyLine pty;
    const QString path = make_file(QStringLiteral("regular file"), dir, pty);
    QVERIFY(!path.isEmpty());
    const QByteArray native = QFile::encodeName(path);
    // Set explicitly, because the mode of a new file depends on the umask the tests run under.
    QCOMPARE(::chmod(native.constData(), 0640), 0);
    struct stat info;
    QCOMPARE(::stat(native.constData(), &info), 0);
    // The expected names come from the file's own numbers, so the test does not assume which user
    // runs it.
    const passwd *user = ::getpwuid(info.st_uid);
    const group *grp = ::getgrgid(info.st_gid);
    // A user or group number without an entry in the system's database stops the test here, before
    // its name is read.
    QVERIFY(user && grp);

    const DeviceCheck check = check_device(path);
    QCOMPARE(check.owner, QString::fromLocal8Bit(user->pw_name));
    QCOMPARE(check.group, QString::fromLocal8Bit(grp->gr_name));
    // Permission bits alone: the st_mode of a regular file also carries its type, as in 0100640.
    QCOMPARE(check.mode, 0640u);
}

void tst_port_diagnosis::explains_what_is_not_a_serial_port_data()
{
    QTest::addColumn<QString>("what"); // see make_file()
    // The whole message is given here, not a fragment, because the test compares it for equality.
    QTest::addColumn<QString>("reason"); // %1: the path

    QTest::newRow("regular file")
        << QStringLiteral("regular file")
        << QStringLiteral("Not a serial port: %1 is a regular file. Choose the adapter's port.");
    QTest::newRow("directory")
        << QStringLiteral("directory")
        << QStringLiteral("Not a serial port: %1 is a directory. Choose the adapter's port.");
    QTest::newRow("null device") << QStringLiteral("null device")
                                 << QStringLiteral("Not a serial port: %1 is a device that does "
                                                   "not take serial settings. Choose the "
                                                   "adapter's port.");
}

void tst_port_diagnosis::explains_what_is_not_a_serial_port()
{
    QFETCH(QString, what);
    QFETCH(QString, reason);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    PtyLine pty;
    const QString path = make_file(what, dir, pty);
    QVERIFY(!path.isEmpty());

    // A real open on a real file, so the error is the one the serial facility gives and not one
    // picked for a table.
    QSerialPort port(path);
    QVERIFY(!port.open(QIODevice::ReadWrite));
    // Error and text are both taken before close(), which would replace them with its own.
    const QSerialPort::SerialPortError error = port.error();
    const QString system_text = port.errorString();
    port.close();

    QCOMPARE(classify_open_failure(path, error, check_device(path)), PortFault::NotSerialPort);
    // Equality also proves that system_text was not appended to the reason.
    QCOMPARE(explain_open_failure(path, error, system_text), reason.arg(path));
}

void tst_port_diagnosis::worker_explains_failed_open_data()
{
    QTest::addColumn<QString>("port"); // "pty": a fresh pseudo-terminal
    QTest::addColumn<bool>("held"); // another port object has it open
    QTest::addColumn<QString>("reason");

    // In the row with a held port the holder is this very process, so its own number and program
    // name are expected.
    const QString pid = QString::number(QCoreApplication::applicationPid());
    QTest::newRow("missing device")
        << QStringLiteral("/dev/no-such-servo-port") << false
        << QStringLiteral("No such port: /dev/no-such-servo-port does not exist");
    QTest::newRow("no port in the list") << QString() << false << QStringLiteral("No port chosen");
    // {port} is filled in by the test, since the pseudo-terminal's path is not known until it is
    // opened; arg() replaces %1 and leaves {port} alone.
    QTest::newRow("held by another program")
        << QStringLiteral("pty") << true
        << QStringLiteral("{port} is in use by tst_port_diagnosis (process %1).").arg(pid);
    QTest::newRow("null device") << QStringLiteral("/dev/null") << false
                                 << QStringLiteral("Not a serial port: /dev/null is a device "
                                                   "that does not take serial settings");
}

void tst_port_diagnosis::worker_explains_failed_open()
{
    QFETCH(QString, port);
    QFETCH(bool, held);
    QFETCH(QString, reason);

    PtyLine line;
    // From here on port holds the real path, which the holder, the worker and the expected reason
    // share.
    if (port == QLatin1String("pty")) {
        QVERIFY(line.open());
        port = line.slave_path();
    }
    // Built for every row but opened only where the row asks for a held port. It stays open until
    // the test ends, so the worker meets it.
    QSerialPort holder(port);
    if (held)
        QVERIFY2(holder.open(QIODevice::ReadWrite), qPrintable(holder.errorString()));

    SerialThread worker(nullptr, port);
    // The relay and the spy are set up before start(), because a signal sent before the spy is
    // connected is not recorded.
    WorkerSignals heard(&worker);
    QSignalSpy finished(&heard, &WorkerSignals::finished);
    QVERIFY(finished.isValid());
    worker.start();
    QVERIFY(finished.wait(FINISH_MS));
    worker.stop();

    // The reason, then the system's own words when it has any.
    QVERIFY(console->lines().size() >= 3 && console->lines().size() <= 4);
    QCOMPARE(console->lines().at(1), QStringLiteral("Can't open port"));
    reason.replace(QLatin1String("{port}"), port);
    // Only the beginning is compared, as the rows leave out the advice that follows the reason.
    QVERIFY2(console->lines().at(2).startsWith(reason), qPrintable(console->lines().at(2)));
    if (console->lines().size() == 4)
        QVERIFY(console->lines().at(3).startsWith(QStringLiteral("The system says: ")));
}

void tst_port_diagnosis::port_without_rights_is_permission_denied()
{
    PtyLine line;
    QVERIFY(line.open());
    const QString path = line.slave_path();
    // Mode 0 shuts out even the device's owner, so the test needs no device belonging to somebody
    // else.
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0), 0);

    // Root may open anything, so then the open runs as an ordinary user.
    const int fault
        = ::geteuid() == 0 ? open_and_classify_as(path, NOBODY) : open_and_classify(path);
    // Any other outcome fails here too: a port that opened gives -1, or 255 by way of the child,
    // and a child that could not change its user gives 100.
    QCOMPARE(fault, int(PortFault::PermissionDenied));
}

void tst_port_diagnosis::worker_explains_lost_port()
{
    PtyLine line;
    QVERIFY(line.open());
    const QString port = line.slave_path();
    SerialThread worker(nullptr, port);
    WorkerSignals heard(&worker);
    QSignalSpy lost(&heard, &WorkerSignals::port_lost);
    QSignalSpy finished(&heard, &WorkerSignals::finished);
    QVERIFY(lost.isValid() && finished.isValid());
    worker.start();
    // Waits until the worker has the device open. If the line were closed earlier, the worker
    // would report a failed open, not a lost port.
    QTRY_COMPARE_WITH_TIMEOUT(open_descriptors(port), 1, LOST_MS);

    // Closing the master side hangs up the slave, which stands in for pulling out the adapter.
    line.close();
    // The longer limit is needed because the worker may still be settling when the line goes away.
    QVERIFY(finished.wait(LOST_MS));
    worker.stop();

    // One loss gives one signal, even if several reads or writes fail on the way out.
    QCOMPARE(lost.size(), 1);
    const QString reason = lost.at(0).at(0).toString();
    QVERIFY2(reason.startsWith(QStringLiteral("The adapter was unplugged or its driver stopped")),
        qPrintable(reason));
    // The signal's text is for the window, so it must not carry system words in brackets.
    QVERIFY2(!reason.contains(QLatin1Char('(')), qPrintable(reason));
    // The console line may go on after the reason, so only its start is fixed. Passing both texts
    // in one arg() call keeps a percent sign in the port's name from being taken for a
    // placeholder.
    QVERIFY2(
        console->lines().last().startsWith(QStringLiteral("Lost port %1: %2").arg(port, reason)),
        qPrintable(console->lines().last()));
    // The port did open, so the loss must not also be reported as a failed open.
    QCOMPARE(console->count(QStringLiteral("Can't open port")), 0);
}

// Provides the QCoreApplication whose event loop QSignalSpy::wait() needs, without requiring a
// display.
QTEST_GUILESS_MAIN(tst_port_diagnosis)
#include "tst_port_diagnosis.moc"
