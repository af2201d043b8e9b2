// Two programs on one adapter: while servoctl or the window holds it, by its
// device's name or by a link, a second servoctl or window that names it
// either way is refused at once, told who holds it, and sends nothing; as
// root, whom the exclusive use of a terminal does not stop, and as an
// ordinary user.

#include "config/item_codes.h"
#include "link/device_lock.h"
#include "sim/virtual_bus.h"
#include "support/port_link.h"
#include "support/servoctl_run.h"
#include "support/window_rig.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int WAIT_MS = Servoctl::RUN_MS;
constexpr std::uint16_t APP_ID = 258;
/// An ordinary user every Debian system has.
constexpr uid_t NOBODY = 65534;

enum class Program { Servoctl, Window };
enum class Runner { Root, OrdinaryUser };

/// What servoctl is started through to run as \a runner: nothing for root,
/// setpriv for nobody.
QStringList run_as(Runner runner)
{
    if (runner == Runner::Root)
        return {};
    return {QStandardPaths::findExecutable(QStringLiteral("setpriv")),
        QStringLiteral("--reuid=%1").arg(NOBODY), QStringLiteral("--regid=%1").arg(NOBODY),
        QStringLiteral("--clear-groups"), QStringLiteral("--")};
}

/// Why servoctl cannot run as \a runner here; empty when it can.
QString runner_unavailable(Runner runner)
{
    if (runner == Runner::Root)
        return ::geteuid() == 0 ? QString() : QStringLiteral("the test does not run as root");
    if (::geteuid() != 0)
        return QStringLiteral("only root can run servoctl as another user");
    if (QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
        return QStringLiteral("setpriv (util-linux) is not installed");
    return QString();
}

/// Points the sanitizers' suppressions of the programs this test starts at
/// copies in \a folder that every user may read: the sanitizer runtime of a
/// program run as another user cannot read the file in a build folder only
/// root may enter, and ends the program before it starts.
void share_sanitizer_suppressions(const QString &folder)
{
    const QRegularExpression suppressions(QStringLiteral("suppressions=([^:]+)"));
    for (const char *name : {"TSAN_OPTIONS", "LSAN_OPTIONS"}) {
        QString options = qEnvironmentVariable(name);
        const QRegularExpressionMatch match = suppressions.match(options);
        if (!match.hasMatch())
            continue;
        const QString copy = QDir(folder).filePath(QFileInfo(match.captured(1)).fileName());
        if (!QFile::copy(match.captured(1), copy))
            continue;
        QFile::setPermissions(copy,
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                | QFileDevice::ReadOther);
        options.replace(match.capturedStart(1), match.capturedLength(1), copy);
        qputenv(name, options.toLocal8Bit());
    }
}

} // namespace

Q_DECLARE_METATYPE(Program)
Q_DECLARE_METATYPE(Runner)

class tst_one_program_per_adapter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void second_program_is_refused_and_sends_nothing_data();
    void second_program_is_refused_and_sends_nothing();

private:
    QTemporaryDir shared;
};

void tst_one_program_per_adapter::initTestCase()
{
    QVERIFY(shared.isValid());
    QCOMPARE(::chmod(QFile::encodeName(shared.path()).constData(), 0755), 0);
    share_sanitizer_suppressions(shared.path());
}

void tst_one_program_per_adapter::second_program_is_refused_and_sends_nothing_data()
{
    QTest::addColumn<Program>("first");
    QTest::addColumn<bool>("first_by_link");
    QTest::addColumn<Program>("second");
    QTest::addColumn<Runner>("runner"); // who runs servoctl

    QTest::newRow("servoctl by the path, servoctl by a link, as root")
        << Program::Servoctl << false << Program::Servoctl << Runner::Root;
    QTest::newRow("servoctl by a link, servoctl by the path, as root")
        << Program::Servoctl << true << Program::Servoctl << Runner::Root;
    QTest::newRow("servoctl by the path, servoctl by a link, as an ordinary user")
        << Program::Servoctl << false << Program::Servoctl << Runner::OrdinaryUser;
    QTest::newRow("servoctl by a link, servoctl by the path, as an ordinary user")
        << Program::Servoctl << true << Program::Servoctl << Runner::OrdinaryUser;
    QTest::newRow("the window by the path, servoctl by a link")
        << Program::Window << false << Program::Servoctl << Runner::Root;
    QTest::newRow("servoctl by the path, the window by a link")
        << Program::Servoctl << false << Program::Window << Runner::Root;
}

void tst_one_program_per_adapter::second_program_is_refused_and_sends_nothing()
{
    QFETCH(Program, first);
    QFETCH(bool, first_by_link);
    QFETCH(Program, second);
    QFETCH(Runner, runner);

    if (const QString why = runner_unavailable(runner); !why.isEmpty())
        QSKIP(qPrintable(why));

    VirtualBus bus;
    bus.add_servo(1, APP_ID);
    QVERIFY(bus.start());
    const QString device = bus.port_path();
    // A link anyone may follow, as those under /dev/serial/by-id/ are.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QCOMPARE(::chmod(QFile::encodeName(folder.path()).constData(), 0755), 0);
    const QString link = folder.filePath(QStringLiteral("usb-servo-bus-if00"));
    QVERIFY(QFile::link(device, link));
    if (runner == Runner::OrdinaryUser)
        QCOMPARE(::chmod(QFile::encodeName(device).constData(), 0666), 0);
    const QString first_path = first_by_link ? link : device;
    const QString second_path = first_by_link ? device : link;

    // The first program takes the port and polls.
    std::unique_ptr<Servoctl> holder;
    std::unique_ptr<WindowRig> window;
    qint64 holder_pid = 0;
    QString holder_name;
    if (first == Program::Servoctl) {
        // Waiting for a servo that is not on the line, it polls until stopped.
        holder = std::make_unique<Servoctl>(
            QStringList{QStringLiteral("read"), first_path, QStringLiteral("--id"),
                QStringLiteral("999"), QStringLiteral("--seconds"), QStringLiteral("600")},
            QString(), QString(), run_as(runner));
        QVERIFY(holder->process().waitForStarted(WAIT_MS));
        // setpriv takes servoctl's place in its own process.
        holder_pid = holder->process().processId();
        holder_name = QStringLiteral("servoctl");
    } else {
        window = std::make_unique<WindowRig>(QStringList{first_path});
        window->press_connect();
        holder_pid = QCoreApplication::applicationPid();
        holder_name = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    }
    QTRY_VERIFY_WITH_TIMEOUT(!bus.heard().isEmpty(), WAIT_MS);
    const std::optional<DeviceHolder> found = device_lock_holder(device);
    QVERIFY(found);
    QCOMPARE(found->pid, holder_pid);

    // The second is refused at once, told who holds the port.
    const QString in_use = QStringLiteral("%1 is in use by %2 (process %3).")
                               .arg(second_path, holder_name, QString::number(holder_pid));
    if (second == Program::Servoctl) {
        Servoctl refused({QStringLiteral("set"), second_path, QStringLiteral("p1=99"),
                             QStringLiteral("--seconds"), QStringLiteral("10")},
            QString(), QString(), run_as(runner));
        QVERIFY(refused.finish());
        QCOMPARE(refused.exit_code(), 3);
        QCOMPARE(refused.out(), QString());
        QVERIFY2(refused.err().contains(in_use), qPrintable(refused.err()));
    } else {
        WindowRig refused({second_path});
        refused.press_connect();
        QTRY_COMPARE_WITH_TIMEOUT(
            refused.window().session().link_state(), ServoSession::LinkState::OpenFailed, WAIT_MS);
        QVERIFY2(refused.window().status_text().contains(in_use),
            qPrintable(refused.window().status_text()));
        QCOMPARE(refused.button("button_connect")->text(), QStringLiteral("Connect"));
    }

    // Nothing was written; the first still holds the port and polls on.
    QVERIFY(writes_heard(bus).isEmpty());
    QCOMPARE(int(bus.servo(0).saved_value(P1)), 120);
    QCOMPARE(bus.servo(0).save_count(), 0);
    const int heard = bus.heard().size();
    QTRY_VERIFY_WITH_TIMEOUT(bus.heard().size() > heard + 3, WAIT_MS);
    if (holder) {
        QCOMPARE(holder->process().state(), QProcess::Running);
        holder->process().terminate();
        QVERIFY(holder->finish());
    }
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    tst_one_program_per_adapter test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_one_program_per_adapter.moc"
