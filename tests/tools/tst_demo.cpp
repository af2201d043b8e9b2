// servo-config-demo: its virtual line, offered first and named so, and the
// whole program connecting and reading its servo.

#include "tools/demo_line.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QSerialPort>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Checks a demo's virtual line from two sides. Three tests start DemoLine inside the test process
// and look at the link it publishes, the bus behind it and the folder it leaves or removes. The
// fourth runs the built program as a child process and judges it only by its exit code, its
// standard output and the picture it saves. Each test builds its own line or process, so none
// depends on another having run.
constexpr int WAIT_MS = 30000;

} // namespace

class tst_demo : public QObject
{
    Q_OBJECT

private slots:
    void virtual_line_is_first_openable_and_named_so();
    void each_demo_has_its_own_line();
    void three_servo_line_has_three_application_ids();
    void demo_connects_and_reads_all_values();
};

void tst_demo::virtual_line_is_first_openable_and_named_so()
{
    // Declared outside the block because it must outlive the line: the block's end closes the
    // port, then destroys the line, and only then can the folder be gone.
    QString folder;
    {
        DemoLine line;
        QString error;
        QVERIFY2(line.start(error), qPrintable(error));
        const QString name = line.port_name();
        QCOMPARE(QFileInfo(name).fileName(), QStringLiteral("virtual-servo"));
        QVERIFY2(QFileInfo(name).dir().dirName().startsWith(QStringLiteral("servo-config-demo-")),
            qPrintable(name));

        // value(0) gives a default entry for an empty list, so offering no port fails the
        // comparison instead of reading past the end.
        QCOMPARE(demo_ports({{name, QString(), QString()}})().value(0).name, name);
        QCOMPARE(QFileInfo(name).symLinkTarget(), line.bus().port_path());

        QSerialPort port(name);
        QVERIFY2(port.open(QIODevice::ReadWrite), qPrintable(port.errorString()));
        folder = QFileInfo(name).path();
    }
    QVERIFY(!QFileInfo::exists(folder));
}

void tst_demo::each_demo_has_its_own_line()
{
    DemoLine first;
    DemoLine second;
    QString error;
    QVERIFY2(first.start(error), qPrintable(error));
    QVERIFY2(second.start(error), qPrintable(error));
    QVERIFY(first.port_name() != second.port_name());
    // Different names could still lead to one device. QSerialPort opens a port exclusively, so
    // both being open at once shows two separate lines.
    QSerialPort one(first.port_name());
    QSerialPort two(second.port_name());
    QVERIFY2(one.open(QIODevice::ReadWrite), qPrintable(one.errorString()));
    QVERIFY2(two.open(QIODevice::ReadWrite), qPrintable(two.errorString()));
}

void tst_demo::three_servo_line_has_three_application_ids()
{
    DemoLine line(3, QLatin1String(DemoLine::THREE_SERVOS_LINK_NAME));
    QString error;
    QVERIFY2(line.start(error), qPrintable(error));
    QCOMPARE(QFileInfo(line.port_name()).fileName(), QStringLiteral("three-virtual-servos"));
    QCOMPARE(line.bus().servo_count(), 3);
    for (int index = 0; index < 3; ++index) {
        QCOMPARE(line.bus().servo(index).slot(), 1 + index);
        QCOMPARE(int(line.bus().servo(index).app_id()), 258 + index);
    }
}

void tst_demo::demo_connects_and_reads_all_values()
{
    QTemporaryDir output;
    QVERIFY(output.isValid());
    const QString picture = output.filePath(QStringLiteral("window.png"));

    QProcess demo;
    demo.start(QStringLiteral(SERVO_CONFIG_DEMO_PROGRAM),
        {"-platform", "offscreen", "--screenshot", picture});
    // Nothing tells the program to quit, so it has to end by itself. The wait also fails when the
    // program could not be started.
    QVERIFY(demo.waitForFinished(WAIT_MS));
    const QString out = QString::fromLocal8Bit(demo.readAllStandardOutput());
    QVERIFY2(demo.exitCode() == 0, qPrintable(demo.readAllStandardError()));

    QVERIFY2(out.contains(QStringLiteral("/virtual-servo at 460800 baud")), qPrintable(out));
    // The slot a request travels in may vary, hence \d+, but the ID and the answering slot are
    // fixed.
    for (const char *item : {"RANGE", "P1", "P2", "D1", "TD", "MOTOR_POLARITY", "POT_GAP",
             "LEFT_POINT_OFFSET", "RIGHT_POINT_OFFSET"})
        QVERIFY2(
            QRegularExpression(
                QStringLiteral(
                    R"(virtual servo heard: PRIM_READ slot \d+ app 258 %1 -> servo ID 258 in slot 1\n)")
                    .arg(QLatin1String(item)))
                .match(out)
                .hasMatch(),
            item);
    const QImage image(picture);
    QVERIFY(!image.isNull());
    QVERIFY(image.width() > 100 && image.height() > 100);
}

QTEST_MAIN(tst_demo)
#include "tst_demo.moc"
