// --help and --version of the programs answered without a display: no
// window system is touched before they are handled. Without a display the
// window programs say in one line where they work and what works here.

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QtTest>

namespace {

constexpr int WAIT_MS = 60000;
/// The exit status of a window program that found no display: its manual page gives it.
constexpr int NO_DESKTOP_EXIT_CODE = 2;

/// \a program run with \a arguments to its end, without the display variables
/// of the test's own environment; \a display, when given, as DISPLAY.
struct Run
{
    Run(const QString &program, const QStringList &arguments, const QString &display = QString())
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            environment.remove(QLatin1String(name));
        if (!display.isEmpty())
            environment.insert(QStringLiteral("DISPLAY"), display);
        process.setProcessEnvironment(environment);
        process.start(program, arguments);
        finished = process.waitForFinished(WAIT_MS);
        out = QString::fromLocal8Bit(process.readAllStandardOutput());
        err = QString::fromLocal8Bit(process.readAllStandardError());
    }

    QProcess process;
    bool finished = false;
    QString out;
    QString err;
};

} // namespace

class tst_help_without_display : public QObject
{
    Q_OBJECT

private slots:
    void answers_without_a_display_data();
    void answers_without_a_display();
    void a_window_without_a_display_says_so_data();
    void a_window_without_a_display_says_so();
};

void tst_help_without_display::answers_without_a_display_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("expected");

    const QString config = QStringLiteral(SERVO_CONFIG_PROGRAM);
    const QString demo = QStringLiteral(SERVO_CONFIG_DEMO_PROGRAM);
    const QString servoctl = QStringLiteral(SERVOCTL_PROGRAM);
    const QString version = QStringLiteral(R"(^%1 \d+\.\d+\.\d+\n$)");
    QTest::newRow("servo-config --help") << config << "--help"
                                         << "servo list";
    QTest::newRow("servo-config -h") << config << "-h"
                                     << "Save settings";
    QTest::newRow("servo-config --version") << config << "--version" << version.arg("servo-config");
    QTest::newRow("servo-config-demo --help")
        << demo << "--help"
        << "three servos \\(IDs 258 to 260 in slots 1 to 3\\)";
    QTest::newRow("servo-config-demo --version")
        << demo << "--version" << version.arg("servo-config-demo");
    QTest::newRow("servoctl --help") << servoctl << "--help"
                                     << "^Usage: servoctl COMMAND";
    QTest::newRow("servoctl --version") << servoctl << "--version" << version.arg("servoctl");
    QTest::newRow("servo-sim --version")
        << QStringLiteral(SERVO_SIM_PROGRAM) << "--version" << version.arg("servo-sim");
}

void tst_help_without_display::answers_without_a_display()
{
    QFETCH(QString, program);
    QFETCH(QString, option);
    QFETCH(QString, expected);

    const Run run(program, {option});
    QVERIFY(run.finished);
    QCOMPARE(run.process.exitStatus(), QProcess::NormalExit);
    QVERIFY2(run.process.exitCode() == 0, qPrintable(run.err));
    QVERIFY2(
        QRegularExpression(expected, QRegularExpression::MultilineOption).match(run.out).hasMatch(),
        qPrintable(run.out));
    QCOMPARE(run.err, QString());
}

void tst_help_without_display::a_window_without_a_display_says_so_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("display");

    const QString config = QStringLiteral(SERVO_CONFIG_PROGRAM);
    const QString demo = QStringLiteral(SERVO_CONFIG_DEMO_PROGRAM);
    QTest::newRow("servo-config, no display set") << config << QString();
    QTest::newRow("servo-config-demo, no display set") << demo << QString();
    // As over SSH with a display forwarded that has gone away.
    QTest::newRow("servo-config, a display that is not there")
        << config << QStringLiteral(":65000");
}

void tst_help_without_display::a_window_without_a_display_says_so()
{
    QFETCH(QString, program);
    QFETCH(QString, display);

    const Run run(program, {}, display);
    QVERIFY(run.finished);
    // Ended by the program, not aborted by Qt.
    QCOMPARE(run.process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(run.process.exitCode(), NO_DESKTOP_EXIT_CODE);
    QCOMPARE(run.out, QString());
    const QString name = QFileInfo(program).fileName();
    QVERIFY2(run.err.startsWith(name + QStringLiteral(": the window needs a desktop session"))
            && run.err.count(QLatin1Char('\n')) == 1 && run.err.contains(QLatin1String("servoctl")),
        qPrintable(run.err));
}

QTEST_GUILESS_MAIN(tst_help_without_display)
#include "tst_help_without_display.moc"
