// Output that did not arrive is a failure, in every program: standard output
// into /dev/full, into a file on a full file system or into a pipe whose
// reader has gone ends with exit code 7, never 0. A full disk is said on
// standard error; a reader that went away is not told about. What servoctl
// was asked to do is done all the same: a write is saved.

#include "config/item_codes.h"
#include "link/standard_output.h"
#include "sim/virtual_bus.h"
#include "support/output_sink.h"
#include "support/servoctl_run.h"
#include "support/settings_json.h"

#include <QTemporaryDir>
#include <QtTest>

// Starts servoctl and the other programs as child processes with standard output led into a sink
// that loses it, then judges them by exit code and standard error. Each test is paired with a
// _data function that crosses its command lines with SINKS, and Qt Test runs the body once per
// resulting row. init() and cleanup() surround every row with a fresh folder and virtual bus, so a
// write made in one row cannot show in another. The _data functions run before init(), while the
// bus and folder are still null, which is why the servoctl rows carry placeholders that the body
// fills in.
Q_DECLARE_METATYPE(OutputSink)

namespace {

constexpr std::uint16_t APP_ID = 258;
// Must agree with the literal p1=150 in the "set" row, and must differ from the value a fresh
// virtual servo holds, or the check after "set" would pass without a write.
constexpr int P1_WRITTEN = 150;

const struct
{
    OutputSink sink;
    const char *name;
} SINKS[] = {
    {OutputSink::DevFull, "into /dev/full"},
    {OutputSink::FullFileSystem, "into a full file system"},
    {OutputSink::ClosedPipe, "into a closed pipe"},
};

// Compared as a whole, newline included. %1 takes the name of the program that failed, and both
// kinds of full sink must give this same text.
const QString NO_SPACE = QStringLiteral("%1: writing to standard output failed: No space left "
                                        "on device.\n");

} // namespace

class tst_lost_output : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void servoctl_fails_when_its_results_are_lost_data();
    void servoctl_fails_when_its_results_are_lost();
    void every_program_fails_when_its_output_is_lost_data();
    void every_program_fails_when_its_output_is_lost();

private:
    // Both are null between rows.
    QTemporaryDir *folder = nullptr;
    VirtualBus *bus = nullptr;
};

void tst_lost_output::init()
{
    folder = new QTemporaryDir;
    QVERIFY(folder->isValid());
    QFile file(folder->filePath(QStringLiteral("arm.json")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(new_servo_settings(P1_WRITTEN)) > 0);
    // Closing flushes the buffered settings to disk, so that a servoctl started later reads the
    // whole file.
    file.close();
    bus = new VirtualBus;
    bus->add_servo(1, APP_ID);
    QVERIFY(bus->start());
}

void tst_lost_output::cleanup()
{
    delete bus;
    bus = nullptr;
    delete folder;
    folder = nullptr;
}

void tst_lost_output::servoctl_fails_when_its_results_are_lost_data()
{
    QTest::addColumn<QStringList>("arguments"); // {port}: the virtual servo's line
    QTest::addColumn<OutputSink>("sink");

    const QList<std::pair<const char *, QStringList>> commands{
        {"--help", {"--help"}},
        {"--version", {"--version"}},
        {"read --help", {"read", "--help"}},
        {"ports", {"ports"}},
        {"scan", {"scan", "{port}", "--seconds", "4"}},
        {"read", {"read", "{port}"}},
        {"read --json", {"read", "{port}", "--json"}},
        {"set", {"set", "{port}", "p1=150"}},
        {"load --dry-run", {"load", "{port}", "{dir}/arm.json", "--dry-run"}},
    };
    // Nine commands by three sinks give 27 rows, with names such as "set into a closed pipe".
    for (const auto &[name, arguments] : commands)
        for (const auto &sink : SINKS)
            QTest::addRow("%s %s", name, sink.name) << arguments << sink.sink;
}

void tst_lost_output::servoctl_fails_when_its_results_are_lost()
{
    QFETCH(QStringList, arguments);
    QFETCH(OutputSink, sink);

    if (const QString why = sink_unavailable(sink); !why.isEmpty())
        QSKIP(qPrintable(why));
    // A first run with its output kept shows whether there is anything to lose: with an empty list
    // nothing is written, so no write could fail.
    if (arguments == QStringList{QStringLiteral("ports")} && run_servoctl(arguments).out.isEmpty())
        QSKIP("this machine has no serial port for servoctl ports to list");
    for (QString &argument : arguments)
        argument.replace(QLatin1String("{port}"), bus->port_path())
            .replace(QLatin1String("{dir}"), folder->path());

    const SinkRun run = run_into_sink(sink, QStringLiteral(SERVOCTL_PROGRAM), arguments);
    // The exit code means something only once the program has finished by itself. A write into a
    // closed pipe can end a program by SIGPIPE, and the message then names the signal.
    QVERIFY(run.finished);
    QVERIFY2(run.exited, qPrintable(QStringLiteral("ended by signal %1").arg(run.signal)));
    QCOMPARE(run.exit_code, OUTPUT_FAILED_EXIT);
    // Said on standard error, once; not to a reader that went away.
    QCOMPARE(run.err,
        sink == OutputSink::ClosedPipe ? QString() : NO_SPACE.arg(QLatin1String("servoctl")));
    // What was asked was done: the write left with its save.
    if (arguments.first() == QLatin1String("set")) {
        // Asks for the saved value, not just the current one, and for exactly one save, so a write
        // that was repeated or left unsaved fails too.
        QCOMPARE(int(bus->servo(0).saved_value(P1)), P1_WRITTEN);
        QCOMPARE(bus->servo(0).save_count(), 1);
    }
}

void tst_lost_output::every_program_fails_when_its_output_is_lost_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<OutputSink>("sink");

    const QString window = QStringLiteral(SERVO_CONFIG_PROGRAM);
    const QString demo = QStringLiteral(SERVO_CONFIG_DEMO_PROGRAM);
    const QString sim = QStringLiteral(SERVO_SIM_PROGRAM);
    const QList<std::tuple<const char *, QString, QStringList, QByteArray>> runs{
        {"servo-config --help", window, {"--help"}, {}},
        {"servo-config --version", window, {"--version"}, {}},
        {"servo-config-demo --help", demo, {"--help"}, {}},
        {"servo-sim --help", sim, {"--help"}, {}},
        // Its first line is the path of its line.
        {"servo-sim", sim, {}, "quit\n"},
    };
    for (const auto &[name, program, arguments, input] : runs)
        for (const auto &sink : SINKS)
            QTest::addRow("%s %s", name, sink.name) << program << arguments << input << sink.sink;
}

void tst_lost_output::every_program_fails_when_its_output_is_lost()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(OutputSink, sink);

    if (const QString why = sink_unavailable(sink); !why.isEmpty())
        QSKIP(qPrintable(why));
    const SinkRun run = run_into_sink(sink, program, arguments, input);
    QVERIFY(run.finished);
    QVERIFY2(run.exited, qPrintable(QStringLiteral("ended by signal %1").arg(run.signal)));
    QCOMPARE(run.exit_code, OUTPUT_FAILED_EXIT);
    // The message starts with the bare file name, so a path ending in /servo-sim gives "servo-sim:
    // writing to ...".
    const QString failed = NO_SPACE.arg(QFileInfo(program).fileName());
    // Looser than the servoctl test: these programs may say other things on standard error, as
    // long as the failure comes last, or goes unmentioned for a closed pipe.
    if (sink == OutputSink::ClosedPipe)
        QVERIFY2(!run.err.contains(QLatin1String("standard output")), qPrintable(run.err));
    else
        QVERIFY2(run.err.endsWith(failed), qPrintable(run.err));
}

// Creates a QCoreApplication only, so the test process itself needs no display.
QTEST_GUILESS_MAIN(tst_lost_output)
#include "tst_lost_output.moc"
