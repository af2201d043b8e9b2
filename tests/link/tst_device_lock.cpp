// One program per adapter: the lock on the device itself binds every path
// that leads to it, a link as much as the device's own name, and a worker
// that meets it is refused before it sends anything, told who holds the
// device.

#include "link/device_lock.h"
#include "link/serial_thread.h"
#include "sim/pty_line.h"
#include "support/console_capture.h"
#include "support/port_link.h"
#include "support/worker_signals.h"

#include <QFileInfo>
#include <QSerialPort>
#include <QSignalSpy>
#include <QtTest>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

constexpr int FINISH_MS = 20000;

/// How another program may hold a device.
enum class Holder {
    PlainLock, ///< a descriptor with the device's lock and nothing else
    Worker, ///< our own link worker, polling
};

/// A device held by a descriptor of its own with the device's lock, as any
/// program that takes it holds it.
class PlainHold
{
public:
    explicit PlainHold(const QString &path)
        : fd(::open(QFile::encodeName(path).constData(), O_RDWR | O_NOCTTY | O_CLOEXEC))
    {
        locked = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    }
    ~PlainHold() { release(); }
    void release()
    {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
    bool locked = false;

private:
    int fd = -1;
};

QString this_program()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

} // namespace

Q_DECLARE_METATYPE(Holder)

class tst_device_lock : public QObject
{
    Q_OBJECT

private slots:
    void lock_binds_every_path_to_the_device_data();
    void lock_binds_every_path_to_the_device();
    void worker_is_refused_and_sends_nothing_data();
    void worker_is_refused_and_sends_nothing();
};

void tst_device_lock::lock_binds_every_path_to_the_device_data()
{
    QTest::addColumn<bool>("held_by_link");
    QTest::addColumn<bool>("opened_by_link");

    QTest::newRow("held by its path, opened by a link") << false << true;
    QTest::newRow("held by a link, opened by its path") << true << false;
    QTest::newRow("held and opened by a link") << true << true;
}

void tst_device_lock::lock_binds_every_path_to_the_device()
{
    QFETCH(bool, held_by_link);
    QFETCH(bool, opened_by_link);

    PtyLine line;
    QVERIFY(line.open());
    PortLink link;
    QVERIFY(link.follow(line.slave_path()));
    const QString device = line.slave_path();

    QVERIFY(!device_lock_holder(device));
    PlainHold holder(held_by_link ? link.path() : device);
    QVERIFY(holder.locked);
    // Whichever path is asked, the device's holder is found, by its name.
    for (const QString &path : {device, link.path()}) {
        const std::optional<DeviceHolder> found = device_lock_holder(path);
        QVERIFY(found);
        QCOMPARE(found->pid, QCoreApplication::applicationPid());
        QCOMPARE(found->name, this_program());
    }

    // The serial facility's own lock file is per path, so a port opened by
    // another path opens; the device's lock is what refuses it.
    QSerialPort port(opened_by_link ? link.path() : device);
    QVERIFY2(port.open(QIODevice::ReadWrite), qPrintable(port.errorString()));
    const int refused = lock_device(port);
    QVERIFY(held_elsewhere(refused));
    port.close();

    // Free once its holder lets go.
    holder.release();
    QVERIFY(!device_lock_holder(device));
    QVERIFY(port.open(QIODevice::ReadWrite));
    QCOMPARE(lock_device(port), 0);
}

void tst_device_lock::worker_is_refused_and_sends_nothing_data()
{
    QTest::addColumn<Holder>("holder");
    QTest::addColumn<bool>("held_by_link");

    QTest::newRow("a program's lock on its path, the worker by a link")
        << Holder::PlainLock << false;
    QTest::newRow("a program's lock by a link, the worker by its path")
        << Holder::PlainLock << true;
    QTest::newRow("a polling worker on its path, another by a link") << Holder::Worker << false;
    QTest::newRow("a polling worker by a link, another by its path") << Holder::Worker << true;
}

void tst_device_lock::worker_is_refused_and_sends_nothing()
{
    QFETCH(Holder, holder);
    QFETCH(bool, held_by_link);

    ConsoleCapture console;
    PtyLine line;
    QVERIFY(line.open());
    PortLink link;
    QVERIFY(link.follow(line.slave_path()));
    const QString held_path = held_by_link ? link.path() : line.slave_path();
    const QString refused_path = held_by_link ? line.slave_path() : link.path();

    std::unique_ptr<PlainHold> plain;
    std::unique_ptr<SerialThread> first;
    if (holder == Holder::PlainLock) {
        plain = std::make_unique<PlainHold>(held_path);
        QVERIFY(plain->locked);
    } else {
        first = std::make_unique<SerialThread>(nullptr, held_path);
        first->start();
        QTRY_VERIFY_WITH_TIMEOUT(device_lock_holder(line.slave_path()), FINISH_MS);
        // The first one settles for two seconds before it polls: what the
        // line carries meanwhile would be the second one's.
    }
    char drained[4096];
    while (::read(line.master_fd(), drained, sizeof drained) > 0) { }

    SerialThread second(nullptr, refused_path);
    WorkerSignals heard(&second);
    QSignalSpy failed(&heard, &WorkerSignals::open_failed);
    QSignalSpy finished(&heard, &WorkerSignals::finished);
    QVERIFY(failed.isValid() && finished.isValid());
    second.start();
    QVERIFY(finished.wait(FINISH_MS));
    second.stop();

    QCOMPARE(failed.size(), 1);
    const OpenFailure failure = failed.at(0).at(0).value<OpenFailure>();
    QCOMPARE(failure.fault, PortFault::InUse);
    QCOMPARE(failure.port_name, refused_path);
    QCOMPARE(failure.device.lock_holder, this_program());
    QCOMPARE(failure.device.lock_pid, QCoreApplication::applicationPid());
    QCOMPARE(console.count(QStringLiteral("Can't open port")), 1);
    if (holder == Holder::PlainLock) {
        // Nothing reached the line.
        QCOMPARE(::read(line.master_fd(), drained, sizeof drained), ssize_t(-1));
        QCOMPARE(errno, EAGAIN);
    }
    // Only the holder's descriptor is open on the device.
    QCOMPARE(open_descriptors(line.slave_path()), 1);
    if (first)
        first->stop();
}

QTEST_GUILESS_MAIN(tst_device_lock)
#include "tst_device_lock.moc"
