// servo-sim as a process: its line is a real peer for any program that
// opens the path it prints first.

#include "config/parameter_items.h"
#include "link/bus_frame.h"
#include "link/console.h"
#include "link/serial_thread.h"
#include "support/worker_signals.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

#include <csignal>

namespace {

constexpr int WAIT_MS = 20000;
constexpr std::uint16_t APP_ID = 600;

QList<QByteArray> frames_of(const QSignalSpy &spy)
{
    QList<QByteArray> frames;
    for (const QList<QVariant> &call : spy)
        frames << call.at(0).toByteArray();
    return frames;
}

} // namespace

class tst_servo_sim : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void is_a_peer_that_falls_silent_and_comes_back_data();
    void is_a_peer_that_falls_silent_and_comes_back();
    void ends_cleanly_and_closes_the_line_data();
    void ends_cleanly_and_closes_the_line();
    void verbose_log_shows_every_frame_decoded();
    void without_echo_the_tool_sees_no_answer();
    void help_describes_options_commands_and_signals();
    void refuses_bad_arguments_data();
    void refuses_bad_arguments();

private:
    /// Starts servo-sim and returns the path on its first line.
    QString start_sim(QProcess &sim, const QStringList &arguments);
};

void tst_servo_sim::init()
{
    set_console_sink([](const QString &) {});
}

void tst_servo_sim::cleanup()
{
    set_console_sink({});
}

QString tst_servo_sim::start_sim(QProcess &sim, const QStringList &arguments)
{
    sim.start(QStringLiteral(SERVO_SIM_PROGRAM), arguments);
    if (!sim.waitForStarted(WAIT_MS))
        return QString();
    QDeadlineTimer deadline(WAIT_MS);
    while (!sim.canReadLine() && !deadline.hasExpired())
        sim.waitForReadyRead(100);
    return QString::fromLocal8Bit(sim.readLine()).trimmed();
}

void tst_servo_sim::is_a_peer_that_falls_silent_and_comes_back_data()
{
    QTest::addColumn<bool>("by_signal");
    QTest::newRow("command on standard input") << false;
    QTest::newRow("SIGUSR1") << true;
}

void tst_servo_sim::is_a_peer_that_falls_silent_and_comes_back()
{
    QFETCH(bool, by_signal);

    QProcess sim;
    const QString path = start_sim(sim, {"--servo", "3:600", "--set", "3:P1=150"});
    QVERIFY2(QFileInfo(path).exists(), qPrintable(path));

    SerialThread worker(nullptr, path);
    WorkerSignals heard(&worker);
    QSignalSpy packets(&heard, &WorkerSignals::rx_packet);
    QSignalSpy timeouts(&heard, &WorkerSignals::rx_timeout);
    QVERIFY(packets.isValid());
    QVERIFY(timeouts.isValid());
    worker.start();
    QTRY_VERIFY_WITH_TIMEOUT(packets.size() >= 1, WAIT_MS);
    const QByteArray first = frames_of(packets).first();
    QCOMPARE(int(BusFrame::app_id(first)), int(APP_ID));
    QCOMPARE(BusFrame::phyid_index(BusFrame::byte_at(first, BusFrame::OFFSET_PHYID)), 3);

    // It answers a read with the starting value it was given.
    worker.queue_write(read_request(APP_ID, P1));
    const auto answered_p1 = [&packets] {
        for (const QByteArray &frame : frames_of(packets))
            if (BusFrame::byte_at(frame, BusFrame::OFFSET_PRIM) == BusFrame::PRIM_RESPONSE
                && frame_item(frame) == P1)
                return value_unsigned_byte(frame) == 150;
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(answered_p1(), WAIT_MS);

    if (by_signal)
        ::kill(static_cast<pid_t>(sim.processId()), SIGUSR1);
    else
        sim.write("silent 3\n");
    QTRY_COMPARE_WITH_TIMEOUT(timeouts.size(), 1, WAIT_MS);

    const auto before = packets.size();
    if (by_signal)
        ::kill(static_cast<pid_t>(sim.processId()), SIGUSR1);
    else
        sim.write("resume 3\n");
    QTRY_VERIFY_WITH_TIMEOUT(packets.size() > before, WAIT_MS);
    worker.stop();

    sim.terminate();
    QVERIFY(sim.waitForFinished(WAIT_MS));
    QCOMPARE(sim.exitStatus(), QProcess::NormalExit);
    QCOMPARE(sim.exitCode(), 0);
}

void tst_servo_sim::ends_cleanly_and_closes_the_line_data()
{
    QTest::addColumn<int>("signal_number");
    QTest::newRow("Ctrl+C") << int(SIGINT);
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGHUP") << int(SIGHUP);
    QTest::newRow("command quit") << 0;
}

void tst_servo_sim::ends_cleanly_and_closes_the_line()
{
    QFETCH(int, signal_number);

    QProcess sim;
    const QString path = start_sim(sim, {"--servos", "2"});
    QVERIFY2(QFileInfo(path).exists(), qPrintable(path));
    SerialThread worker(nullptr, path);
    WorkerSignals heard(&worker);
    QSignalSpy packets(&heard, &WorkerSignals::rx_packet);
    QSignalSpy lost(&heard, &WorkerSignals::port_lost);
    QVERIFY(lost.isValid());
    worker.start();
    QTRY_VERIFY_WITH_TIMEOUT(packets.size() >= 2, WAIT_MS);

    if (signal_number)
        ::kill(static_cast<pid_t>(sim.processId()), signal_number);
    else
        sim.write("quit\n");
    QVERIFY(sim.waitForFinished(WAIT_MS));
    QCOMPARE(sim.exitStatus(), QProcess::NormalExit);
    QCOMPARE(sim.exitCode(), 0);

    // The program on the other end sees its adapter go.
    QTRY_COMPARE_WITH_TIMEOUT(lost.size(), 1, WAIT_MS);
    worker.stop();
    QVERIFY(!QFileInfo::exists(path));
}

void tst_servo_sim::verbose_log_shows_every_frame_decoded()
{
    QProcess sim;
    const QString path = start_sim(sim, {"--servo", "3:600", "--verbose"});
    // Without commands it goes on playing.
    sim.closeWriteChannel();
    SerialThread worker(nullptr, path);
    worker.start();

    QByteArray log;
    const auto logged = [&sim, &log](const QRegularExpression &line) {
        log += sim.readAllStandardOutput();
        return line.match(QString::fromLocal8Bit(log)).hasMatch();
    };
    const QRegularExpression poll(
        QStringLiteral(R"(^ +\d+\.\d{6} master 08 83 00 00 00 00 00 00 00 7C +idle slot 3$)"),
        QRegularExpression::MultilineOption);
    const QRegularExpression answer(
        QStringLiteral(
            R"(^ +\d+\.\d{6} servo  08 83 10 58 02 00 00 00 00 12 +PRIM_DATA slot 3 app 600$)"),
        QRegularExpression::MultilineOption);
    QTRY_VERIFY_WITH_TIMEOUT(logged(poll) && logged(answer), WAIT_MS);

    worker.queue_write(read_request(APP_ID, LEFT_POINT_OFFSET));
    QTRY_VERIFY_WITH_TIMEOUT(
        logged(QRegularExpression(QStringLiteral("PRIM_RESPONSE slot 3 app 600 "
                                                 "LEFT_POINT_OFFSET = -200$"),
            QRegularExpression::MultilineOption)),
        WAIT_MS);
    worker.stop();
    sim.terminate();
    QVERIFY(sim.waitForFinished(WAIT_MS));
}

void tst_servo_sim::without_echo_the_tool_sees_no_answer()
{
    QProcess sim;
    const QString path = start_sim(sim, {"--servo", "0", "--no-echo", "--verbose"});
    SerialThread worker(nullptr, path);
    WorkerSignals heard(&worker);
    QSignalSpy packets(&heard, &WorkerSignals::rx_packet);
    worker.start();

    // The servo answers, but each answer comes first in its cycle, where the
    // tool expects its own echo.
    QByteArray log;
    QTRY_VERIFY_WITH_TIMEOUT(
        (log += sim.readAllStandardOutput()).count("PRIM_DATA slot 0") >= 10, WAIT_MS);
    worker.stop();
    QCOMPARE(packets.size(), 0);
    sim.terminate();
    QVERIFY(sim.waitForFinished(WAIT_MS));
}

void tst_servo_sim::help_describes_options_commands_and_signals()
{
    QProcess sim;
    sim.start(QStringLiteral(SERVO_SIM_PROGRAM), {"--help"});
    QVERIFY(sim.waitForFinished(WAIT_MS));
    QCOMPARE(sim.exitCode(), 0);
    const QString help = QString::fromLocal8Bit(sim.readAllStandardOutput());
    for (const char *topic : {"--servos", "--servo <slot[:app-id]>", "--set", "--no-echo",
             "--verbose", "silent [SLOT]", "resume", "power", "badsum", "goodsum", "noise",
             "status", "quit", "SIGTERM", "SIGUSR1", "SIGUSR2", "first line"})
        QVERIFY2(help.contains(QLatin1String(topic)), topic);
}

void tst_servo_sim::refuses_bad_arguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("no servos") << QStringList{"--servos", "0"};
    QTest::newRow("unknown item") << QStringList{"--set", "P9=1"};
    QTest::newRow("unknown option") << QStringList{"--bogus"};
}

void tst_servo_sim::refuses_bad_arguments()
{
    QFETCH(QStringList, arguments);
    QProcess sim;
    sim.start(QStringLiteral(SERVO_SIM_PROGRAM), arguments);
    QVERIFY(sim.waitForFinished(WAIT_MS));
    QCOMPARE(sim.exitStatus(), QProcess::NormalExit);
    QCOMPARE(sim.exitCode(), 1);
    QVERIFY(sim.readAllStandardOutput().isEmpty());
    QVERIFY(!sim.readAllStandardError().isEmpty());
}

QTEST_GUILESS_MAIN(tst_servo_sim)
#include "tst_servo_sim.moc"
