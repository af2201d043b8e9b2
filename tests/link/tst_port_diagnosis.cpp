// Why a port did not open or was lost, as facts a face can word: the mapping
// from the serial facility's error and the device check, what the check
// finds on real files and devices, who a mode lets in, and what the worker
// reports when a port does not open or is lost.

#include "link/console.h"
#include "link/port_diagnosis.h"
#include "link/serial_thread.h"
#include "sim/pty_line.h"
#include "support/console_capture.h"
#include "support/port_failures.h"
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

// Checks that a port which fails to open, or vanishes while in use, is reported as the right fault
// with the right facts. The table tests feed made-up errors, modes and texts straight into the
// classifying functions, without touching a device. Others have make_file() build a real path and
// compare what check_device() or diagnose_open_failure() finds there. The last group runs a
// SerialThread on a missing device, the null device or a pseudo-terminal and reads its signals
// through WorkerSignals and its console lines through a capture renewed for each test. The
// metatype declarations let the fault, kind, check and error types travel as table columns.
Q_DECLARE_METATYPE(PortFault)
Q_DECLARE_METATYPE(FileKind)
Q_DECLARE_METATYPE(DeviceCheck)
Q_DECLARE_METATYPE(QSerialPort::SerialPortError)
Q_DECLARE_METATYPE(OpenableBy)

namespace {

// Upper limit for a worker whose open fails; it ends without the settling time that LOST_MS has to
// allow for.
constexpr int FINISH_MS = 10000;
// The line settles for two seconds before the first cycle.
constexpr int LOST_MS = 30000;
// Used as user id and as group id alike, see open_and_classify_as().
constexpr uid_t NOBODY = 65534;

// What a kind of file is in the tables below: a path made in \a dir, or a
// fixed device; empty when it cannot be had here.
QString make_file(const QString &what, const QTemporaryDir &dir, PtyLine &pty)
{
    if (what == QLatin1String("regular file")) {
        QFile file(dir.filePath(QStringLiteral("settings.txt")));
        // The file closes when this block is left, which writes out the buffered text before the
        // caller looks at the path.
        if (!file.open(QIODevice::WriteOnly) || file.write("p1=120\n") < 0)
            return QString();
        return file.fileName();
    }
    if (what == QLatin1String("directory"))
        return dir.path();
    if (what == QLatin1String("null device"))
        return QStringLiteral("/dev/null");
    // The slave path is good only while the master side stays open, so the PtyLine belongs to the
    // caller and must outlive the use of the path.
    if (what == QLatin1String("pseudo-terminal"))
        return pty.open() ? pty.slave_path() : QString();
    if (what == QLatin1String("link in a circle")) {
        const QString a = dir.filePath(QStringLiteral("a"));
        const QString b = dir.filePath(QStringLiteral("b"));
        // QFile::link() takes the target first and the link's name second: a points to b and b
        // back to a, so following either never ends. The first link may be made while its target
        // is still missing.
        return QFile::link(b, a) && QFile::link(a, b) ? a : QString();
    }
    if (what == QLatin1String("link to nothing")) {
        const QString name = dir.filePath(QStringLiteral("servo-bus"));
        // The target "gone" is never created. Its name matters, since check_finds_kind_of_file()
        // looks for it at the end of the reported target.
        return QFile::link(dir.filePath(QStringLiteral("gone")), name) ? name : QString();
    }
    // Reached by any word not handled above, "missing" among them, so a misspelt word in a table
    // yields an absent path rather than an error.
    return dir.filePath(QStringLiteral("no-such-port"));
}

// Opens \a path as the worker would and classifies the failure; -1 when it opens.
int open_and_classify(const QString &path)
{
    QSerialPort port(path);
    if (port.open(QIODevice::ReadWrite))
        return -1;
    // Taken before close(), because closing a port that never opened sets an error of its own and
    // would hide the reason for the failure.
    const QSerialPort::SerialPortError error = port.error();
    port.close();
    return static_cast<int>(classify_open_failure(path, error, check_device(path)));
}

// The same as the user \a uid, in a child process whose exit code carries the fault.
int open_and_classify_as(const QString &path, uid_t uid)
{
    // The rights are given up in a child because a process that has dropped root this way cannot
    // take it back, and the tests that follow must keep their user.
    const pid_t child = fork();
    if (child == 0) {
        // The order matters: once setuid() has given up root, changing the groups would be
        // refused. Clearing the supplementary groups keeps root's memberships from granting
        // access. Exit code 100 marks that the switch of user failed.
        if (setgroups(0, nullptr) != 0 || setgid(uid) != 0 || setuid(uid) != 0)
            _exit(100);
        // _exit() skips the exit handlers and buffered output inherited from the parent, which
        // would otherwise run or appear twice. An exit status keeps eight bits, so the -1 of a
        // port that did open arrives as 255, and a fault's number has to stay below 256.
        _exit(open_and_classify(path));
    }
    int status = 0;
    // A failed fork, a failed wait and a child killed by a signal all end as -1, because no exit
    // code can be read then.
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

} // namespace

class tst_port_diagnosis : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init() and cleanup() around each test function, and around each single row
    // where a _data function supplies a table.
    void init();
    void cleanup();

    void classifies_open_failures_data();
    void classifies_open_failures();
    void openable_by_mode_data();
    void openable_by_mode();
    void system_text_only_when_it_says_something_data();
    void system_text_only_when_it_says_something();
    void check_finds_kind_of_file_data();
    void check_finds_kind_of_file();
    void check_finds_owner_and_mode();
    void finds_what_is_not_a_serial_port_data();
    void finds_what_is_not_a_serial_port();
    void worker_reports_failed_open_data();
    void worker_reports_failed_open();
    void port_without_rights_is_permission_denied();
    void worker_reports_lost_port();

private:
    // Holds a capture only while a test runs; null before init() and after cleanup().
    std::unique_ptr<ConsoleCapture> console;
};

void tst_port_diagnosis::init()
{
    console = std::make_unique<ConsoleCapture>();
}

void tst_port_diagnosis::cleanup()
{
    // Dropped here rather than left to the next init(), where the new capture would be built
    // before the assignment destroyed the old one.
    console.reset();
}

void tst_port_diagnosis::classifies_open_failures_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<QSerialPort::SerialPortError>("error");
    QTest::addColumn<DeviceCheck>("device");
    QTest::addColumn<PortFault>("fault");

    const QString usb = QStringLiteral("ttyUSB0");
    // The three flags stand for: the file exists, the user has the rights, a lock is held. With no
    // name the outcome is NoPortChosen, even though the check looks healthy and there may be no
    // error at all.
    QTest::newRow("empty list, no name")
        << QString() << QSerialPort::NoError << device_check(true, true, false)
        << PortFault::NoPortChosen;
    QTest::newRow("empty name, open error")
        << QString() << QSerialPort::UnknownError << device_check(true, true, false)
        << PortFault::NoPortChosen;
    QTest::newRow("device not found") << usb << QSerialPort::DeviceNotFoundError
                                      << device_check(false, false, false) << PortFault::NoSuchPort;
    // A missing file outweighs the error code: ResourceError gives NoSuchPort here, but Unknown
    // further down where the file exists.
    QTest::newRow("file gone, other error")
        << usb << QSerialPort::ResourceError << device_check(false, false, false)
        << PortFault::NoSuchPort;
    QTest::newRow("lock held by another program")
        << usb << QSerialPort::PermissionError << device_check(true, true, true)
        << PortFault::InUse;
    // QSerialPort reports a busy device as a permission error too. As the rights are there, they
    // cannot be the cause, so the port counts as in use even without a lock.
    QTest::newRow("device busy, no lock file")
        << usb << QSerialPort::PermissionError << device_check(true, true, false)
        << PortFault::InUse;
    QTest::newRow("no rights on the device")
        << usb << QSerialPort::PermissionError << device_check(true, false, false)
        << PortFault::PermissionDenied;
    // Differs from the row before only in the lock flag, and that alone turns PermissionDenied
    // into InUse.
    QTest::newRow("lock checked before rights")
        << usb << QSerialPort::PermissionError << device_check(true, false, true)
        << PortFault::InUse;
    QTest::newRow("input could not be cleared")
        << usb << QSerialPort::ResourceError << device_check(true, true, false)
        << PortFault::Unknown;
    // The same error code leads to NotSerialPort in the rows below with a regular file or a
    // non-terminal; the kind of file decides, not the error. The default kind used here and a
    // terminal both stay Unknown.
    QTest::newRow("not a serial device") << usb << QSerialPort::UnsupportedOperationError
                                         << device_check(true, true, false) << PortFault::Unknown;
    QTest::newRow("terminal refusing the settings")
        << usb << QSerialPort::UnsupportedOperationError
        << device_check(true, true, false, FileKind::Terminal) << PortFault::Unknown;
    QTest::newRow("regular file") << QStringLiteral("/tmp/x")
                                  << QSerialPort::UnsupportedOperationError
                                  << device_check(true, true, false, FileKind::RegularFile)
                                  << PortFault::NotSerialPort;
    QTest::newRow("directory") << QStringLiteral("/tmp") << QSerialPort::UnknownError
                               << device_check(true, true, false, FileKind::Directory)
                               << PortFault::NotSerialPort;
    QTest::newRow("device that is not a terminal")
        << QStringLiteral("null") << QSerialPort::UnsupportedOperationError
        << device_check(true, true, false, FileKind::NonTerminal) << PortFault::NotSerialPort;
    QTest::newRow("pipe or socket")
        << QStringLiteral("/tmp/fifo") << QSerialPort::UnknownError
        << device_check(true, true, false, FileKind::Other) << PortFault::NotSerialPort;
    // Device is the kind for a device not known to be a terminal or not; it must not be taken for
    // NotSerialPort, so the missing rights decide.
    QTest::newRow("unreadable file, kind unknown")
        << usb << QSerialPort::PermissionError << device_check(true, false, false, FileKind::Device)
        << PortFault::PermissionDenied;
    // The kind alone would give NotSerialPort, but a file that no longer exists is settled first.
    QTest::newRow("file gone, kind from before")
        << QStringLiteral("/tmp/x") << QSerialPort::DeviceNotFoundError
        << device_check(false, false, false, FileKind::RegularFile) << PortFault::NoSuchPort;
}

void tst_port_diagnosis::classifies_open_failures()
{
    QFETCH(QString, port);
    QFETCH(QSerialPort::SerialPortError, error);
    QFETCH(DeviceCheck, device);
    QFETCH(PortFault, fault);

    QCOMPARE(classify_open_failure(port, error, device), fault);
}

void tst_port_diagnosis::openable_by_mode_data()
{
    QTest::addColumn<unsigned>("mode");
    QTest::addColumn<OpenableBy>("openable");

    // A class of users counts only with both read (4) and write (2), since the port is opened for
    // both. In 0660 owner and group have 6 and the others 0; in 0640 the group's 4 lacks the write
    // bit, which leaves the owner alone.
    QTest::newRow("0660") << 0660u << OpenableBy::OwnerAndGroup;
    QTest::newRow("0600") << 0600u << OpenableBy::Owner;
    QTest::newRow("0060") << 0060u << OpenableBy::Group;
    QTest::newRow("0640: the group may only read") << 0640u << OpenableBy::Owner;
    QTest::newRow("0666") << 0666u << OpenableBy::Everyone;
    QTest::newRow("0000") << 0000u << OpenableBy::NoOne;
    QTest::newRow("0444: nobody may write") << 0444u << OpenableBy::NoOne;
}

void tst_port_diagnosis::openable_by_mode()
{
    QFETCH(unsigned, mode);
    QFETCH(OpenableBy, openable);

    QCOMPARE(openable_by(mode), openable);
}

void tst_port_diagnosis::system_text_only_when_it_says_something_data()
{
    QTest::addColumn<QString>("error_string");
    QTest::addColumn<QString>("kept");

    QTest::newRow("read failed") << QStringLiteral("Input/output error")
                                 << QStringLiteral("Input/output error");
    QTest::newRow("write failed") << QStringLiteral("No such device")
                                  << QStringLiteral("No such device");
    // These two texts are what Qt says when the system gave no reason. They come back empty, so
    // that a face does not show them as if they explained something.
    QTest::newRow("no words from the system") << QStringLiteral("Unknown error") << QString();
    QTest::newRow("no error left") << QStringLiteral("No error") << QString();
    QTest::newRow("nothing") << QString() << QString();
}

void tst_port_diagnosis::system_text_only_when_it_says_something()
{
    QFETCH(QString, error_string);
    QFETCH(QString, kept);

    // A null and an empty QString compare equal, so the expected QString() accepts either.
    QCOMPARE(system_text_of(error_string), kept);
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
    // Both broken links expect exists to be false although the link itself is there: what counts
    // is the file at its end.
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

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Lives to the end of the test, so a pseudo-terminal is still there when check_device() looks
    // at it.
    PtyLine pty;
    const QString path = make_file(what, dir, pty);
    QVERIFY(!path.isEmpty());

    const DeviceCheck check = check_device(path);
    QCOMPARE(check.exists, exists);
    QCOMPARE(check.kind, kind);
    // An owner is expected exactly when the file exists.
    QCOMPARE(check.owner.isEmpty(), !exists);
    // The loop flag and the dangling target tell the two broken links apart from a path that is
    // simply missing; in the other rows neither may be set that way.
    QCOMPARE(check.link_loop, what == QLatin1String("link in a circle"));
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
    // Set explicitly because the mode of a new file depends on the umask; with 022 it would be
    // 0644.
    QCOMPARE(::chmod(native.constData(), 0640), 0);
    struct stat info;
    QCOMPARE(::stat(native.constData(), &info), 0);
    const passwd *user = ::getpwuid(info.st_uid);
    const group *grp = ::getgrgid(info.st_gid);
    // Both lookups return null for an id without a name, so the test needs a user and a group that
    // the system can name.
    QVERIFY(user && grp);

    const DeviceCheck check = check_device(path);
    QCOMPARE(check.owner, QString::fromLocal8Bit(user->pw_name));
    QCOMPARE(check.group, QString::fromLocal8Bit(grp->gr_name));
    // Only the permission bits are expected; the st_mode of a regular file would carry its type as
    // well, as 0100640.
    QCOMPARE(check.mode, 0640u);
}

void tst_port_diagnosis::finds_what_is_not_a_serial_port_data()
{
    QTest::addColumn<QString>("what"); // see make_file()
    QTest::addColumn<FileKind>("kind");

    QTest::newRow("regular file") << QStringLiteral("regular file") << FileKind::RegularFile;
    QTest::newRow("directory") << QStringLiteral("directory") << FileKind::Directory;
    QTest::newRow("null device") << QStringLiteral("null device") << FileKind::NonTerminal;
}

void tst_port_diagnosis::finds_what_is_not_a_serial_port()
{
    QFETCH(QString, what);
    QFETCH(FileKind, kind);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    PtyLine pty;
    const QString path = make_file(what, dir, pty);
    QVERIFY(!path.isEmpty());

    QSerialPort port(path);
    QVERIFY(!port.open(QIODevice::ReadWrite));
    // Error and text are both read before close(), which would replace them.
    const QSerialPort::SerialPortError error = port.error();
    const QString system_text = port.errorString();
    port.close();

    const OpenFailure failure = diagnose_open_failure(path, error, system_text);
    QCOMPARE(failure.fault, PortFault::NotSerialPort);
    QCOMPARE(failure.device.kind, kind);
    // The path is absolute, so the name as chosen and the device path come out the same.
    QCOMPARE(failure.port_name, path);
    QCOMPARE(failure.device_path, path);
}

void tst_port_diagnosis::worker_reports_failed_open_data()
{
    QTest::addColumn<QString>("port"); // "pty": a fresh pseudo-terminal
    QTest::addColumn<bool>("held"); // another port object has it open
    QTest::addColumn<PortFault>("fault");
    QTest::addColumn<QString>("device_path"); // "{port}": the port's own path

    QTest::newRow("missing device")
        << QStringLiteral("/dev/no-such-servo-port") << false << PortFault::NoSuchPort
        << QStringLiteral("/dev/no-such-servo-port");
    // With an empty name nothing follows the device directory, so the path expected is the bare
    // "/dev/".
    QTest::newRow("no port in the list")
        << QString() << false << PortFault::NoPortChosen << QStringLiteral("/dev/");
    QTest::newRow("held by another program")
        << QStringLiteral("pty") << true << PortFault::InUse << QStringLiteral("{port}");
    QTest::newRow("null device") << QStringLiteral("/dev/null") << false << PortFault::NotSerialPort
                                 << QStringLiteral("/dev/null");
}

// The worker says only that the port did not open; the facts go to whoever
// shows them, who words them.
void tst_port_diagnosis::worker_reports_failed_open()
{
    QFETCH(QString, port);
    QFETCH(bool, held);
    QFETCH(PortFault, fault);
    QFETCH(QString, device_path);

    // Declared before the holder and the worker, so it is destroyed after them and the device
    // outlasts its users.
    PtyLine line;
    if (port == QLatin1String("pty")) {
        QVERIFY(line.open());
        port = line.slave_path();
    }
    QSerialPort holder(port);
    // Opened before the worker starts, so that the worker's own open is the one refused.
    if (held)
        QVERIFY2(holder.open(QIODevice::ReadWrite), qPrintable(holder.errorString()));

    SerialThread worker(nullptr, port);
    // Connected before start(), or a quick failure could be over before anything listened.
    WorkerSignals heard(&worker);
    QSignalSpy failed(&heard, &WorkerSignals::open_failed);
    QSignalSpy finished(&heard, &WorkerSignals::finished);
    QVERIFY(failed.isValid() && finished.isValid());
    worker.start();
    QVERIFY(finished.wait(FINISH_MS));
    worker.stop();

    // The comparison is exact, so any further console line fails the test. With an empty name the
    // first line reads "Opening  at 460800 baud", with two spaces.
    QCOMPARE(console->lines(),
        QStringList({QStringLiteral("Opening %1 at 460800 baud").arg(port),
            QStringLiteral("Can't open port")}));
    QCOMPARE(failed.size(), 1);
    const OpenFailure failure = failed.first().first().value<OpenFailure>();
    QCOMPARE(failure.fault, fault);
    QCOMPARE(failure.port_name, port);
    // replace() changes the string it is called on, so it works on a copy. Rows without "{port}"
    // pass through unchanged.
    QCOMPARE(failure.device_path, QString(device_path).replace(QLatin1String("{port}"), port));
    QVERIFY(!failure.user.isEmpty());
    if (fault == PortFault::InUse) {
        // The holder lives in this very process, so the lock leads back to the test's own process
        // id and program name; renaming the program means changing the text below.
        QCOMPARE(failure.device.lock_pid, QCoreApplication::applicationPid());
        QCOMPARE(failure.device.lock_holder, QStringLiteral("tst_port_diagnosis"));
    }
}

void tst_port_diagnosis::port_without_rights_is_permission_denied()
{
    PtyLine line;
    QVERIFY(line.open());
    const QString path = line.slave_path();
    // Mode 0 takes the rights even from the owner, while the device goes on existing; an ordinary
    // user is then refused for lack of rights, not for a missing file.
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0), 0);

    // Root may open anything, so then the open runs as an ordinary user.
    const int fault
        = ::geteuid() == 0 ? open_and_classify_as(path, NOBODY) : open_and_classify(path);
    // Compared as numbers because the helpers also return codes of their own, such as -1 for a
    // port that opened.
    QCOMPARE(fault, int(PortFault::PermissionDenied));
}

void tst_port_diagnosis::worker_reports_lost_port()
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
    // The line may be cut only after the worker has the port open; any earlier and this would be a
    // failed open, not a loss.
    QTRY_COMPARE_WITH_TIMEOUT(open_descriptors(port), 1, LOST_MS);

    // Closing the master hangs up the slave, as if an adapter were pulled out while the worker
    // runs.
    line.close();
    QVERIFY(finished.wait(LOST_MS));
    worker.stop();

    QCOMPARE(lost.size(), 1);
    const PortLoss loss = lost.first().first().value<PortLoss>();
    QCOMPARE(loss.port_name, port);
    QCOMPARE(loss.device_path, port);
    // Which error it is stays open; what counts is that the loss carries one.
    QVERIFY(loss.error != QSerialPort::NoError);
    // Just the opening line: the loss reaches its listeners as a signal and leaves no text on the
    // console.
    QCOMPARE(console->lines(), QStringList{QStringLiteral("Opening %1 at 460800 baud").arg(port)});
}

// No display is needed, but the application object is: the spies wait in its event loop.
QTEST_GUILESS_MAIN(tst_port_diagnosis)
#include "tst_port_diagnosis.moc"
