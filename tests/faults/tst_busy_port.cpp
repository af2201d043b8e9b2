// A port that cannot be had: another program holds it (the tool started
// twice, a terminal left open), or the user may not open it. "Connect" says
// "Can't open port" and nothing else changes; once the port is free, the
// next "Connect" works.

#include "link/serial_thread.h"
#include "sim/virtual_bus.h"
#include "support/window_rig.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QSerialPort>
#include <QtTest>

#include <cstdio>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

constexpr int WAIT_MS = 20000;
constexpr std::uint16_t APP_ID = 0x0102;
constexpr int ENABLED_AT_START = 5; // the five parameter fields
constexpr const char *HOLD_PORT = "--hold-port";

enum class Barrier {
    HeldByAnotherProgram,
    NoPermission,
};

// The other program: this test binary started again with HOLD_PORT; it opens
// the port the way a serial program does, says so, and keeps it until its
// standard input closes.
int hold_port(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QSerialPort port(QString::fromLocal8Bit(argv[2]));
    if (!port.open(QIODevice::ReadWrite)) {
        std::fprintf(stderr, "%s\n", qPrintable(port.errorString()));
        return 1;
    }
    std::puts("holding");
    std::fflush(stdout);
    while (std::getchar() != EOF) { }
    return 0;
}

// Root opens any file whatever its mode, through the capabilities below. A
// capability set belongs to a thread, and a thread started while they are
// off in its creator's effective set starts without them: so the worker that
// "Connect" starts meets the file's mode as any user would. The process keeps
// them permitted, so that they come back with restore().
class DacOverrideOff
{
public:
    DacOverrideOff()
    {
        if (geteuid() != 0)
            return;
        if (syscall(SYS_capget, &header, saved) != 0)
            return;
        __user_cap_data_struct reduced[_LINUX_CAPABILITY_U32S_3];
        std::copy(std::begin(saved), std::end(saved), std::begin(reduced));
        for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
            reduced[CAP_TO_INDEX(cap)].effective &= ~CAP_TO_MASK(cap);
        dropped = syscall(SYS_capset, &header, reduced) == 0;
    }
    ~DacOverrideOff() { restore(); }

    /// True when this thread now obeys file modes.
    bool in_force() const { return geteuid() != 0 || dropped; }

    void restore()
    {
        if (dropped)
            syscall(SYS_capset, &header, saved);
        dropped = false;
    }

private:
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved[_LINUX_CAPABILITY_U32S_3]{};
    bool dropped = false;
};

} // namespace

Q_DECLARE_METATYPE(Barrier)

class tst_busy_port : public QObject
{
    Q_OBJECT

private slots:
    void connect_reports_and_changes_nothing_else_data();
    void connect_reports_and_changes_nothing_else();
};

void tst_busy_port::connect_reports_and_changes_nothing_else_data()
{
    QTest::addColumn<Barrier>("barrier");
    QTest::addColumn<QString>("reason");
    QTest::newRow("held by another program")
        << Barrier::HeldByAnotherProgram
        << QStringLiteral("{port} is in use by tst_busy_port (process {holder}).");
    QTest::newRow("no permission") << Barrier::NoPermission << QStringLiteral("Permission denied");
}

void tst_busy_port::connect_reports_and_changes_nothing_else()
{
    QFETCH(Barrier, barrier);
    QFETCH(QString, reason);

    VirtualBus bus;
    bus.add_servo(3, APP_ID);
    QVERIFY(bus.start());
    const QString port = bus.port_path();
    WindowRig rig({port});
    QCOMPARE(rig.enabled_servo_controls(), ENABLED_AT_START);

    QProcess holder;
    const QFile::Permissions mode = QFile::permissions(port);
    switch (barrier) {
    case Barrier::HeldByAnotherProgram:
        holder.start(QCoreApplication::applicationFilePath(), {QLatin1String(HOLD_PORT), port});
        QVERIFY(holder.waitForReadyRead(WAIT_MS));
        QCOMPARE(holder.readAllStandardOutput(), QByteArray("holding\n"));
        rig.press_connect();
        break;
    case Barrier::NoPermission: {
        QVERIFY(QFile::setPermissions(port, {}));
        DacOverrideOff strict;
        QVERIFY(strict.in_force());
        rig.press_connect();
        strict.restore();
        break;
    }
    }

    SerialThread *refused = rig.worker();
    QTRY_VERIFY_WITH_TIMEOUT(refused->isFinished(), WAIT_MS);
    QVERIFY(!refused->is_running());
    // The reason and the system's words are the window's, once it has heard
    // of the failure.
    QTRY_COMPARE(rig.window().session().link_state(), ServoSession::LinkState::OpenFailed);
    const QStringList lines = rig.console().lines();
    QCOMPARE(lines.mid(0, 3),
        QStringList(
            {QStringLiteral("get servoes"), QStringLiteral("Opening %1 at 460800 baud").arg(port),
                QStringLiteral("Can't open port")}));
    reason.replace(QLatin1String("{port}"), port)
        .replace(QLatin1String("{holder}"), QString::number(holder.processId()));
    QVERIFY2(lines.value(3).startsWith(reason), qPrintable(lines.value(3)));
    // Then the system's own words, for whoever reads the console.
    QCOMPARE(lines.size(), 5);
    QVERIFY2(
        lines.value(4).startsWith(QStringLiteral("The system says: ")), qPrintable(lines.value(4)));
    // The window says it too, and does not claim a connection.
    QCOMPARE(
        rig.window().status_text(), QStringLiteral("Can't open %1: %2").arg(port, lines.value(3)));
    QCOMPARE(rig.button("button_connect")->text(), QStringLiteral("Connect"));
    QCOMPARE(rig.enabled_servo_controls(), ENABLED_AT_START);
    QCOMPARE(rig.window().attached_app_id(), std::uint16_t(0));
    QVERIFY(bus.heard().isEmpty());
    const int beats = rig.heartbeats();
    QTRY_VERIFY_WITH_TIMEOUT(rig.heartbeats() > beats + 3, WAIT_MS);

    // The port comes free; "Connect" works as if nothing had happened.
    switch (barrier) {
    case Barrier::HeldByAnotherProgram:
        QCOMPARE(holder.state(), QProcess::Running);
        holder.closeWriteChannel();
        QVERIFY(holder.waitForFinished(WAIT_MS));
        QCOMPARE(holder.exitCode(), 0);
        break;
    case Barrier::NoPermission:
        QVERIFY(QFile::setPermissions(port, mode));
        break;
    }
    rig.press_connect();
    QTRY_COMPARE_WITH_TIMEOUT(rig.window().attached_app_id(), APP_ID, WAIT_MS);
    QVERIFY(rig.wait_until_all_values_read());
    QCOMPARE(rig.console().count(QStringLiteral("Can't open port")), 1);
}

int main(int argc, char *argv[])
{
    if (argc == 3 && qstrcmp(argv[1], HOLD_PORT) == 0)
        return hold_port(argc, argv);
    QApplication app(argc, argv);
    tst_busy_port test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_busy_port.moc"
