// The window starts without an OpenGL implementation mapped into the
// process, on each platform it may start with; a setting of the user's
// own is kept.
//
// Each case starts this program again as a child that does what the
// programs' entry points do before their window is shown, and reports the
// platform it got and the GL libraries in its /proc/self/maps: a platform
// cannot be chosen twice in one process.

#include "app/desktop_platform.h"
#include "support/gl_libraries.h"
#include "app/servo_window.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <cstdio>
#include <memory>

namespace {

constexpr char CHILD_ARGUMENT[] = "--report-mapped-gl";
constexpr int WAIT_MS = 60000;
constexpr char PLATFORM_LINE[] = "platform: ";
constexpr char GL_LINE[] = "gl: ";
constexpr char INTEGRATION_LINE[] = "integration: ";
constexpr char GL_INTEGRATION[] = "QT_XCB_GL_INTEGRATION";

/// The child: the window shown and painted as the programs show it, then
/// what is mapped.
int report_mapped_gl(int argc, char *argv[])
{
    keep_opengl_out();
    QApplication app(argc, argv);
    servoWindow window(fixed_ports({}));
    if (!QTest::qWaitForWindowExposed(&window, WAIT_MS))
        return 2;
    window.repaint();
    std::printf("%s%s\n", PLATFORM_LINE, qPrintable(QGuiApplication::platformName()));
    std::printf("%s%s\n", INTEGRATION_LINE, qgetenv(GL_INTEGRATION).constData());
    for (const QString &library : mapped_gl_implementations())
        std::printf("%s%s\n", GL_LINE, qPrintable(library));
    std::fflush(stdout);
    return 0;
}

/// A private X server for the cases on X: Xvfb on a display it picks itself.
class PrivateXServer
{
public:
    PrivateXServer()
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty())
            return;
        // -displayfd 1: Xvfb picks a free display and says which on its output.
        server.start(xvfb,
            {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                QStringLiteral("tcp")});
        if (!server.waitForStarted(WAIT_MS))
            return;
        QDeadlineTimer deadline(WAIT_MS);
        while (!server.canReadLine() && server.state() == QProcess::Running
            && server.waitForReadyRead(int(deadline.remainingTime()))) { }
        const QByteArray number = server.readLine().trimmed();
        if (!number.isEmpty())
            display = QStringLiteral(":") + QString::fromLatin1(number);
    }
    ~PrivateXServer()
    {
        server.terminate();
        server.waitForFinished(WAIT_MS);
    }

    QProcess server;
    QString display; ///< empty when no server could be started
};

struct ChildReport
{
    bool finished = false;
    QString platform;
    QString integration; ///< the GL integration the platform was told to use
    QStringList gl_libraries;
    QString output;
};

ChildReport run_child(const QProcessEnvironment &environment)
{
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(CHILD_ARGUMENT)});
    ChildReport report;
    report.finished = child.waitForFinished(WAIT_MS) && child.exitStatus() == QProcess::NormalExit
        && child.exitCode() == 0;
    report.output = QString::fromLocal8Bit(child.readAll());
    for (const QString &line : report.output.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String(PLATFORM_LINE)))
            report.platform = line.mid(int(qstrlen(PLATFORM_LINE)));
        else if (line.startsWith(QLatin1String(INTEGRATION_LINE)))
            report.integration = line.mid(int(qstrlen(INTEGRATION_LINE)));
        else if (line.startsWith(QLatin1String(GL_LINE)))
            report.gl_libraries << line.mid(int(qstrlen(GL_LINE)));
    }
    return report;
}

} // namespace

class tst_desktop_platform : public QObject
{
    Q_OBJECT

private slots:
    void gl_libraries_data();
    void gl_libraries();

private:
    std::unique_ptr<PrivateXServer> x_server;
};

void tst_desktop_platform::gl_libraries_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("users_setting");
    QTest::addColumn<bool>("gl_expected");

    QTest::newRow("offscreen") << QStringLiteral("offscreen") << QString() << false;
    QTest::newRow("X11") << QStringLiteral("xcb") << QString() << false;
    // The user's word is kept. Qt 5 loads the integration it names as it
    // starts; Qt 6 only once a window asks for OpenGL, which ours never does.
    QTest::newRow("X11, the user asks for GLX")
        << QStringLiteral("xcb") << QStringLiteral("xcb_glx") << (QT_VERSION_MAJOR == 5);
}

void tst_desktop_platform::gl_libraries()
{
    QFETCH(QString, platform);
    QFETCH(QString, users_setting);
    QFETCH(bool, gl_expected);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    environment.remove(QString::fromLatin1(GL_INTEGRATION));
    if (!users_setting.isEmpty()) {
        environment.insert(QString::fromLatin1(GL_INTEGRATION), users_setting);
        // Mesa's software driver, which GLX loads, leaves allocations of its
        // compiler library to the end of the process, from a library it has
        // unloaded by then, so that no suppression can name it. This child
        // only tells which libraries it mapped.
        const QString leak_options = environment.value(QStringLiteral("LSAN_OPTIONS"));
        environment.insert(QStringLiteral("LSAN_OPTIONS"),
            leak_options + (leak_options.isEmpty() ? "" : ":") + QStringLiteral("detect_leaks=0"));
    }
    if (platform == QLatin1String("xcb")) {
        if (!x_server)
            x_server = std::make_unique<PrivateXServer>();
        if (x_server->display.isEmpty())
            QSKIP("No X server: Xvfb is not installed or did not start.");
        environment.insert(QStringLiteral("DISPLAY"), x_server->display);
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    }

    const ChildReport report = run_child(environment);
    QVERIFY2(report.finished, qPrintable(report.output));
    QCOMPARE(report.platform, platform);
    QCOMPARE(report.integration, users_setting.isEmpty() ? QStringLiteral("none") : users_setting);
    if (gl_expected)
        QVERIFY2(!report.gl_libraries.isEmpty(), qPrintable(report.output));
    else
        QVERIFY2(
            report.gl_libraries.isEmpty(), qPrintable(report.gl_libraries.join(QLatin1Char(' '))));
}

int main(int argc, char *argv[])
{
    if (argc > 1 && qstrcmp(argv[1], CHILD_ARGUMENT) == 0)
        return report_mapped_gl(argc, argv);
    QCoreApplication app(argc, argv);
    tst_desktop_platform test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_desktop_platform.moc"
