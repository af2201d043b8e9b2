// servo-sim as a process: its line is a real peer for any program that
// opens the path it prints first.

#include "config/parameter_items.h"
#include "link/bus_frame.h"
#include "link/console.h"
#include "link/serial_thread.h"
#include "link/standard_output.h"
#include "support/bus_pace.h"
#include "support/worker_signals.h"
#include "tools/stdin_lines.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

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

/// The frames the master sent, as servo-sim's verbose log shows them heard.
QList<HeardFrame> heard_in_log(const QByteArray &log)
{
    static const QRegularExpression master_line(
        QStringLiteral(R"(^ *(\d+)\.(\d{6}) master ((?:[0-9A-F]{2} ){9}[0-9A-F]{2}))"),
        QRegularExpression::MultilineOption);
    QList<HeardFrame> heard;
    auto lines = master_line.globalMatch(QString::fromLocal8Bit(log));
    while (lines.hasNext()) {
        const QRegularExpressionMatch line = lines.next();
        const std::int64_t time_ns
            = line.captured(1).toLongLong() * 1000000000 + line.captured(2).toLongLong() * 1000;
        heard << HeardFrame{time_ns, QByteArray::fromHex(line.captured(3).toLatin1())};
    }
    return heard;
}

/// The first line that comes out of \a fd, without its line end; empty when
/// none comes in time.
QByteArray first_line_of(int fd)
{
    QByteArray text;
    QDeadlineTimer deadline(WAIT_MS);
    while (!text.contains('\n') && !deadline.hasExpired()) {
        pollfd ready{fd, POLLIN, 0};
        if (::poll(&ready, 1, 100) <= 0)
            continue;
        char buffer[256];
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0)
            break;
        if (got > 0)
            text.append(buffer, static_cast<int>(got));
    }
    return text.left(text.indexOf('\n'));
}

/// The line at a path opened for as long as this lives, as any program
/// might hold it.
struct HeldLine
{
    explicit HeldLine(const QString &path)
        : fd(
            ::open(QFile::encodeName(path).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC))
    { }
    ~HeldLine()
    {
        if (fd >= 0)
            ::close(fd);
    }
    HeldLine(const HeldLine &) = delete;
    HeldLine &operator=(const HeldLine &) = delete;

    /// Whether the other end has hung up.
    bool hung_up() const
    {
        pollfd line{fd, POLLIN, 0};
        return ::poll(&line, 1, 0) == 1 && (line.revents & POLLHUP);
    }

    const int fd;
};

/// \a command padded with spaces to \a size bytes: still that command.
QByteArray padded(const QByteArray &command, int size)
{
    return command + QByteArray(size - command.size(), ' ');
}

/// How many lines of \a output start with \a text or, with \a anywhere,
/// contain it.
int count_lines(const QByteArray &output, const QString &text, bool anywhere = false)
{
    int found = 0;
    for (const QString &line : QString::fromLocal8Bit(output).split(QLatin1Char('\n')))
        found += anywhere ? line.contains(text) : line.startsWith(text);
    return found;
}

/// The resident memory of process \a pid in kB, or -1 when it cannot be read.
qint64 resident_kb(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QRegularExpression rss(
        QStringLiteral(R"(^VmRSS:\s+(\d+) kB$)"), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = rss.match(QString::fromLatin1(status.readAll()));
    return match.hasMatch() ? match.captured(1).toLongLong() : -1;
}

/// Writes everything \a sim has been given to its standard input.
bool written(QProcess &sim)
{
    QDeadlineTimer deadline(WAIT_MS);
    while (sim.bytesToWrite() > 0 && !deadline.hasExpired())
        sim.waitForBytesWritten(100);
    return sim.bytesToWrite() == 0;
}

const QString STATUS_LINE = QStringLiteral("slot 3 app 600: ");
const QString REFUSAL
    = QStringLiteral("command line longer than %1 bytes ignored").arg(StdinLines::MAX_LINE_BYTES);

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
    void goes_on_serving_when_its_output_is_closed_data();
    void goes_on_serving_when_its_output_is_closed();
    void verbose_log_shows_every_frame_decoded();
    void says_which_servo_each_request_reached();
    void without_echo_the_tool_sees_no_answer();
    void help_describes_options_commands_and_signals();
    void refuses_bad_arguments_data();
    void refuses_bad_arguments();
    void overlong_command_lines_are_refused_once_data();
    void overlong_command_lines_are_refused_once();
    void refused_commands_are_shown_clean_data();
    void refused_commands_are_shown_clean();
    void input_without_line_end_is_not_kept();
    void load_refuses_a_named_pipe_at_once();
    void ends_on_a_signal_before_its_event_loop_data();
    void ends_on_a_signal_before_its_event_loop();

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

    // Its verbose log shows when it took each frame up, and so whether it
    // kept pace with the worker.
    QProcess sim;
    const QString path = start_sim(sim, {"--servo", "3:600", "--set", "3:P1=150", "--verbose"});
    QVERIFY2(QFileInfo(path).exists(), qPrintable(path));

    SerialThread worker(nullptr, path);
    WorkerSignals heard(&worker);
    QSignalSpy packets(&heard, &WorkerSignals::rx_packet);
    QSignalSpy timeouts(&heard, &WorkerSignals::rx_timeout);
    QSignalSpy slot_timeouts(&heard, &WorkerSignals::slot_timeout);
    QVERIFY(packets.isValid());
    QVERIFY(timeouts.isValid());
    QVERIFY(slot_timeouts.isValid());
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
    QTRY_VERIFY_WITH_TIMEOUT(timeouts_of_slot(slot_timeouts, 3) >= 1, WAIT_MS);

    const auto before = packets.size();
    if (by_signal)
        ::kill(static_cast<pid_t>(sim.processId()), SIGUSR1);
    else
        sim.write("resume 3\n");
    QTRY_VERIFY_WITH_TIMEOUT(packets.size() > before, WAIT_MS);
    worker.stop();
    QCoreApplication::processEvents();

    // One timeout for the silence; any other is a frame servo-sim took up
    // late, which its log shows once it has caught up.
    QByteArray log;
    QTRY_VERIFY2_WITH_TIMEOUT(bus_pace::count_explained(timeouts.size(), 1,
                                  heard_in_log(log += sim.readAllStandardOutput())),
        qPrintable(QStringLiteral("%1 timeouts, %2 frames taken up late")
                       .arg(timeouts.size())
                       .arg(bus_pace::late_frames(heard_in_log(log)))),
        WAIT_MS);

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
    // A second holder of the line, apart from the link code, opened before
    // the worker takes the line for itself.
    const HeldLine holder(path);
    QVERIFY2(holder.fd >= 0, qPrintable(path));
    SerialThread worker(nullptr, path);
    WorkerSignals heard(&worker);
    QSignalSpy packets(&heard, &WorkerSignals::rx_packet);
    QSignalSpy lost(&heard, &WorkerSignals::port_lost);
    QVERIFY(lost.isValid());
    worker.start();
    QTRY_VERIFY_WITH_TIMEOUT(packets.size() >= 2, WAIT_MS);
    QVERIFY(!holder.hung_up());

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
    // So does any other holder. (Whether the path is still there says
    // nothing: the next pseudo-terminal opened anywhere may take it.)
    QTRY_VERIFY_WITH_TIMEOUT(holder.hung_up(), WAIT_MS);
}

void tst_servo_sim::goes_on_serving_when_its_output_is_closed_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("command replies") << QStringList{"--servo", "3:600"};
    QTest::newRow("verbose frame log") << QStringList{"--servo", "3:600", "--verbose"};
}

void tst_servo_sim::goes_on_serving_when_its_output_is_closed()
{
    QFETCH(QStringList, arguments);

    // Standard output goes into a pipe whose reading end the test holds and
    // closes after the first line, as `servo-sim | head -1` would. Not
    // inherited by servo-sim, or the pipe would never lose its reader.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString fifo = dir.filePath(QStringLiteral("stdout"));
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    const int reader
        = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    QVERIFY(reader >= 0);
    QProcess sim;
    sim.setStandardOutputFile(fifo);
    sim.start(QStringLiteral(SERVO_SIM_PROGRAM), arguments);
    const bool started = sim.waitForStarted(WAIT_MS);
    const QString path = QString::fromLocal8Bit(first_line_of(reader));
    ::close(reader);
    QVERIFY(started);
    QVERIFY2(QFileInfo(path).exists(), qPrintable(path));

    SerialThread worker(nullptr, path);
    WorkerSignals heard(&worker);
    QSignalSpy packets(&heard, &WorkerSignals::rx_packet);
    QSignalSpy timeouts(&heard, &WorkerSignals::rx_timeout);
    worker.start();
    QTRY_VERIFY_WITH_TIMEOUT(packets.size() >= 1, WAIT_MS);

    // Each command's reply now goes nowhere; the commands still take effect.
    sim.write("silent 3\n");
    QTRY_VERIFY_WITH_TIMEOUT(timeouts.size() >= 1, WAIT_MS);
    const int before = packets.size();
    sim.write("resume 3\n");
    QTRY_VERIFY_WITH_TIMEOUT(packets.size() > before, WAIT_MS);
    worker.stop();
    QCOMPARE(sim.state(), QProcess::Running);

    // Its lines were lost: it ends quietly, but not with success.
    sim.terminate();
    QVERIFY(sim.waitForFinished(WAIT_MS));
    QCOMPARE(sim.exitStatus(), QProcess::NormalExit);
    QCOMPARE(sim.exitCode(), OUTPUT_FAILED_EXIT);
    QVERIFY2(
        !sim.readAllStandardError().contains("standard output"), "told a reader that went away");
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

    // A request says which servo it reached.
    worker.queue_write(read_request(APP_ID, LEFT_POINT_OFFSET));
    worker.queue_write(read_request(601, P1));
    QTRY_VERIFY_WITH_TIMEOUT(
        logged(QRegularExpression(QStringLiteral("PRIM_RESPONSE slot 3 app 600 "
                                                 "LEFT_POINT_OFFSET = -200$"),
            QRegularExpression::MultilineOption)),
        WAIT_MS);
    QVERIFY(logged(QRegularExpression(
        QStringLiteral(R"(master .*PRIM_READ slot \d+ app 600 LEFT_POINT_OFFSET -> servo ID 600 )"
                       R"(in slot 3$)"),
        QRegularExpression::MultilineOption)));
    QTRY_VERIFY_WITH_TIMEOUT(
        logged(QRegularExpression(QStringLiteral(R"(PRIM_READ slot \d+ app 601 P1 -> no servo )"
                                                 R"(answers to ID 601$)"),
            QRegularExpression::MultilineOption)),
        WAIT_MS);
    worker.stop();
    sim.terminate();
    QVERIFY(sim.waitForFinished(WAIT_MS));
}

void tst_servo_sim::says_which_servo_each_request_reached()
{
    QProcess sim;
    const QString path = start_sim(sim, {"--servo", "1:258", "--servo", "2:259"});
    sim.closeWriteChannel();
    SerialThread worker(nullptr, path);
    worker.queue_write(write_byte(259, P1, 5));
    worker.queue_write(read_request(0, P1));
    worker.start();

    QByteArray log;
    QTRY_VERIFY_WITH_TIMEOUT((log += sim.readAllStandardOutput()).count("\n") >= 2, WAIT_MS);
    worker.stop();
    const QStringList lines = QString::fromLocal8Bit(log).split('\n', Qt::SkipEmptyParts);
    QVERIFY2(QRegularExpression(
                 QStringLiteral(
                     R"(^heard: PRIM_WRITE slot \d+ app 259 P1 = 5 -> servo ID 259 in slot 2$)"))
                 .match(lines.value(0))
                 .hasMatch(),
        qPrintable(lines.value(0)));
    QVERIFY2(lines.value(1).endsWith(QStringLiteral("-> no servo answers to ID 0")),
        qPrintable(lines.value(1)));
    // Idle frames and the servos' answers are not listed without --verbose.
    QCOMPARE(lines.size(), 2);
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
    QTest::addColumn<QString>("shown");

    const QString huge(100 * 1024, QLatin1Char('x'));
    QTest::newRow("no servos") << QStringList{"--servos", "0"} << "--servos 0";
    QTest::newRow("unknown item") << QStringList{"--set", "P9=1"} << "--set P9=1";
    QTest::newRow("unknown option") << QStringList{"--bogus"} << "Unknown option 'bogus'.";
    QTest::newRow("a 100 KB --servo")
        << QStringList{"--servo", huge} << "--servo xxxxxxxxxxxxxxxxxxxxxxxxxxxxx…";
    QTest::newRow("a 100 KB unknown option") << QStringList{"--" + huge} << "(102400 characters)";
    QTest::newRow("control characters in --set")
        << QStringList{"--set", "P1=\x1b[2J\n"} << "--set P1=\\x1b[2J\\n:";
    const QString bell(QChar(0x07));
    QTest::newRow("control characters in an unknown option")
        << QStringList{"--" + bell + "bell"} << "Unknown option '\\x07bell'.";
}

void tst_servo_sim::refuses_bad_arguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, shown);

    QProcess sim;
    sim.start(QStringLiteral(SERVO_SIM_PROGRAM), arguments);
    QVERIFY(sim.waitForFinished(WAIT_MS));
    QCOMPARE(sim.exitStatus(), QProcess::NormalExit);
    QCOMPARE(sim.exitCode(), 1);
    QVERIFY(sim.readAllStandardOutput().isEmpty());
    // One short line that shows what was given, bounded and escaped.
    const QString error = QString::fromLocal8Bit(sim.readAllStandardError());
    QVERIFY2(error.startsWith(QStringLiteral("servo-sim: ")), qPrintable(error.left(300)));
    QVERIFY2(error.contains(shown), qPrintable(error.left(300)));
    QVERIFY2(
        error.size() < 300 && error.count(QLatin1Char('\n')) == 1, qPrintable(error.left(300)));
    for (const QChar c : error.chopped(1))
        QVERIFY2(c.isPrint(), qPrintable(error));
}

void tst_servo_sim::overlong_command_lines_are_refused_once_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("statuses");
    QTest::addColumn<int>("refusals");

    const int most = StdinLines::MAX_LINE_BYTES;
    QTest::newRow("longest line taken") << padded("status", most) + '\n' << 1 << 0;
    QTest::newRow("one byte too long") << padded("status", most + 1) + '\n' << 0 << 1;
    QTest::newRow("a megabyte") << padded("status", 1 << 20) + '\n' << 0 << 1;
    QTest::newRow("each long line once")
        << padded("status", most + 1) + '\n' + padded("status", 3 * most) + '\n'
        << 0 << 2;
    QTest::newRow("commands around it") << "status\n" + padded("status", 2 * most) + "\nstatus\n"
                                        << 2 << 1;
    QTest::newRow("unknown command") << QByteArray(2 * most, 'x') + '\n' << 0 << 1;
    QTest::newRow("line end after a carriage return") << padded("status", most + 1)
            + "\r\nstatus\r\n" << 1 << 1;
}

void tst_servo_sim::overlong_command_lines_are_refused_once()
{
    QFETCH(QByteArray, input);
    QFETCH(int, statuses);
    QFETCH(int, refusals);

    QProcess sim;
    QVERIFY(!start_sim(sim, {"--servo", "3:600"}).isEmpty());
    // The last status shows that commands go on after the long lines.
    sim.write(input + "status\nquit\n");
    QVERIFY(sim.waitForFinished(WAIT_MS));
    QCOMPARE(sim.exitStatus(), QProcess::NormalExit);
    QCOMPARE(sim.exitCode(), 0);
    const QByteArray output = sim.readAllStandardOutput();
    QCOMPARE(count_lines(output, STATUS_LINE), statuses + 1);
    QCOMPARE(count_lines(output, REFUSAL, true), refusals);
    // A refused line is not echoed back.
    QVERIFY2(output.size() < 4096, output.left(200).constData());
}

void tst_servo_sim::refused_commands_are_shown_clean_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QString>("shown");

    QTest::newRow("an escape sequence") << QByteArray("jump\x1b[2J") << "jump\\x1b[2J: unknown";
    QTest::newRow("a bell in a value")
        << QByteArray("set P1=\x07") << "set P1=\\x07: expected set [SLOT] ITEM=VALUE";
    QTest::newRow("4000 bytes of a command")
        << QByteArray(4000, 'x')
        << "xxxxxxxxxxxxxxxxxxxxxxxxxxxxx…xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx "
           "(4000 characters): unknown command";
}

void tst_servo_sim::refused_commands_are_shown_clean()
{
    QFETCH(QByteArray, command);
    QFETCH(QString, shown);

    QProcess sim;
    QVERIFY(!start_sim(sim, {"--servo", "3:600"}).isEmpty());
    sim.write(command + "\nquit\n");
    QVERIFY(sim.waitForFinished(WAIT_MS));
    const QStringList lines = QString::fromLocal8Bit(sim.readAllStandardOutput())
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().startsWith(shown), qPrintable(lines.first()));
    QVERIFY2(lines.first().size() < 200, qPrintable(lines.first()));
    for (const QChar c : lines.first())
        QVERIFY2(c.isPrint(), qPrintable(lines.first()));
}

void tst_servo_sim::input_without_line_end_is_not_kept()
{
    QProcess sim;
    QVERIFY(!start_sim(sim, {"--servo", "3:600"}).isEmpty());
    sim.write("status\n");
    QTRY_VERIFY_WITH_TIMEOUT(
        count_lines(sim.peek(sim.bytesAvailable()), STATUS_LINE) == 1, WAIT_MS);
    const qint64 before = resident_kb(sim.processId());
    QVERIFY(before > 0);

    // Megabytes that never end a line; by the time they are all in the pipe
    // servo-sim has read all but the pipe's own buffer.
    const QByteArray megabyte(1 << 20, 'x');
    for (int written_mb = 0; written_mb < 16; ++written_mb) {
        sim.write(megabyte);
        QVERIFY(written(sim));
    }
    const qint64 after = resident_kb(sim.processId());
    QVERIFY2(after - before < 4096,
        qPrintable(QStringLiteral("resident %1 kB, then %2 kB").arg(before).arg(after)));

    sim.write("\nstatus\n");
    QTRY_VERIFY_WITH_TIMEOUT(
        count_lines(sim.peek(sim.bytesAvailable()), STATUS_LINE) == 2, WAIT_MS);
    QCOMPARE(count_lines(sim.readAllStandardOutput(), REFUSAL, true), 1);
    QCOMPARE(sim.state(), QProcess::Running);
    sim.terminate();
    QVERIFY(sim.waitForFinished(WAIT_MS));
    QCOMPARE(sim.exitCode(), 0);
}

void tst_servo_sim::load_refuses_a_named_pipe_at_once()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString fifo = dir.filePath(QStringLiteral("settings.json"));
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);

    // Nobody ever writes into the pipe: servo-sim must not wait for it.
    QProcess sim;
    sim.start(QStringLiteral(SERVO_SIM_PROGRAM), {"--load", fifo});
    QVERIFY(sim.waitForFinished(WAIT_MS));
    QCOMPARE(sim.exitStatus(), QProcess::NormalExit);
    QCOMPARE(sim.exitCode(), 1);
    QVERIFY(sim.readAllStandardOutput().isEmpty());
    const QString error = QString::fromLocal8Bit(sim.readAllStandardError());
    QVERIFY2(error.contains(QStringLiteral("--load %1: it is a named pipe, not a file").arg(fifo)),
        qPrintable(error));
}

void tst_servo_sim::ends_on_a_signal_before_its_event_loop_data()
{
    QTest::addColumn<int>("signal_number");
    QTest::newRow("Ctrl+C") << int(SIGINT);
    QTest::newRow("SIGTERM") << int(SIGTERM);
}

void tst_servo_sim::ends_on_a_signal_before_its_event_loop()
{
    QFETCH(int, signal_number);

    // Standard output is a pipe already full, which nobody reads: servo-sim
    // stays stuck writing its first line, before its event loop runs.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString fifo = dir.filePath(QStringLiteral("stdout"));
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    const int reader
        = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    QVERIFY(reader >= 0);
    const int filler
        = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    QVERIFY(filler >= 0);
    const QByteArray block(4096, 'x');
    while (::write(filler, block.constData(), block.size()) > 0) { }
    ::close(filler);

    // Started as a script starts a job in the background: with SIGINT and
    // SIGTERM ignored, which a program inherits.
    QProcess sim;
    sim.setStandardOutputFile(fifo);
    sim.start(QStringLiteral("/bin/sh"),
        {"-c", "trap '' INT TERM; exec \"$0\" \"$@\"", QStringLiteral(SERVO_SIM_PROGRAM), "--servo",
            "3:600"});
    QVERIFY(sim.waitForStarted(WAIT_MS));
    const auto running_program = [&sim] {
        QFile name(QStringLiteral("/proc/%1/comm").arg(sim.processId()));
        return name.open(QIODevice::ReadOnly) ? name.readAll().trimmed() : QByteArray();
    };
    QTRY_COMPARE_WITH_TIMEOUT(running_program(), QByteArray("servo-sim"), WAIT_MS);

    // A signal that comes before servo-sim's first step is ignored, as by any
    // program started so, so the user presses the key again.
    QDeadlineTimer deadline(WAIT_MS);
    while (sim.state() != QProcess::NotRunning && !deadline.hasExpired()) {
        ::kill(static_cast<pid_t>(sim.processId()), signal_number);
        sim.waitForFinished(100);
    }
    ::close(reader);
    QCOMPARE(sim.state(), QProcess::NotRunning);
}

QTEST_GUILESS_MAIN(tst_servo_sim)
#include "tst_servo_sim.moc"
