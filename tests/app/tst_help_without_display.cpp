// --help and --version of the programs answered without a display: no
// window system is touched before they are handled.

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QtTest>

namespace {

constexpr int WAIT_MS = 60000;

} // namespace

class tst_help_without_display : public QObject
{
    Q_OBJECT

private slots:
    void answers_without_a_display_data();
    void answers_without_a_display();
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

    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QLatin1String(name));
    process.setProcessEnvironment(environment);
    process.start(program, {option});
    QVERIFY(process.waitForFinished(WAIT_MS));
    const QString out = QString::fromLocal8Bit(process.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(process.readAllStandardError());
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QVERIFY2(process.exitCode() == 0, qPrintable(err));
    QVERIFY2(
        QRegularExpression(expected, QRegularExpression::MultilineOption).match(out).hasMatch(),
        qPrintable(out));
    QCOMPARE(err, QString());
}

QTEST_GUILESS_MAIN(tst_help_without_display)
#include "tst_help_without_display.moc"
