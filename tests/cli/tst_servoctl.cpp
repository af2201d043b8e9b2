// servoctl end to end: each command run as a process without a display
// against virtual servos on a pseudo-terminal, judged by what the servos
// hold and what the line carried.

#include "config/item_codes.h"
#include "config/parameter_items.h"
#include "config/settings_file.h"
#include "link/bus_frame.h"
#include "link/port_diagnosis.h"
#include "sim/pty_line.h"
#include "sim/virtual_bus.h"
#include "support/servoctl_run.h"
#include "support/virtual_line.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

namespace {

// Runs the built servoctl as a child process and checks it from three sides: its output and exit
// code, the values its virtual servos have saved, and the requests their bus heard. A typical test
// starts a VirtualLine from pairs of slot and ID, sets some values, lets run_servoctl run to the
// end and then compares. Tests that need a terminal hold a Servoctl and a PtyLine instead, so they
// can type or read while it runs. Whether the program finished is checked before its exit code,
// which means nothing after a timeout.
constexpr int WAIT_MS = Servoctl::RUN_MS;
/// Long enough to hear a few servos in the lowest slots on a loaded machine.
const QString SCAN_SECONDS = QStringLiteral("6");

/// Everything that comes out of a terminal's master side until \a servoctl ends.
QByteArray terminal_output_until_finished(Servoctl &servoctl, const PtyLine &terminal)
{
    QByteArray seen;
    // Ends the loop even if servoctl hangs. The caller then has to check finish() itself, as a
    // timeout is not reported from here.
    QDeadlineTimer deadline(WAIT_MS);
    bool finished = false;
    // The output is drained while the program runs, because a full terminal buffer would block its
    // writes and it would not end. The wait comes before the read, so the pass that sees the end
    // still collects the last output.
    while (!finished && !deadline.hasExpired()) {
        finished = servoctl.process().waitForFinished(50);
        char buffer[4096];
        ssize_t got;
        // Stops at zero or an error. This relies on a master side that does not block when empty,
        // as a blocking read would hold the loop past its deadline.
        while ((got = ::read(terminal.master_fd(), buffer, sizeof buffer)) > 0)
            seen.append(buffer, int(got));
    }
    return seen;
}

} // namespace

class tst_servoctl : public QObject
{
    Q_OBJECT

private slots:
    void ports_are_the_machines();
    void scan_lists_every_servo_heard();
    void read_prints_the_settings_as_a_table_and_as_a_file();
    void id_chooses_the_servo_on_a_shared_line_data();
    void id_chooses_the_servo_on_a_shared_line();
    void set_writes_saves_and_reads_back_each_in_turn();
    void save_and_load_copy_one_servos_settings_to_another();
    void load_asks_on_a_terminal_data();
    void load_asks_on_a_terminal();
    void move_sends_the_servo_data();
    void move_sends_the_servo();
    void options_stand_anywhere_on_the_line_data();
    void options_stand_anywhere_on_the_line();
    void set_takes_values_by_name_or_code_data();
    void set_takes_values_by_name_or_code();
    void get_prints_one_value_alone_data();
    void get_prints_one_value_alone();
    void diff_compares_two_files_without_a_servo_data();
    void diff_compares_two_files_without_a_servo();
    void progress_shows_on_a_terminal_only_data();
    void progress_shows_on_a_terminal_only();
    void links_no_widgets();
};

void tst_servoctl::ports_are_the_machines()
{
    // No virtual line is used: the ports are those of the machine running the test.
    const ServoctlRun run = run_servoctl({QStringLiteral("ports")});
    QVERIFY(run.finished);
    QCOMPARE(run.exit_code, 0);
    QCOMPARE(run.err, QString());
    // A machine without ports passes with no lines to check. Otherwise the first word of a line
    // must lead to a device that exists.
    for (const QString &line : lines_of(run.out)) {
        const QString name = line.section(QLatin1Char(' '), 0, 0);
        QVERIFY2(QFileInfo::exists(port_device_path(name)), qPrintable(line));
    }
}

void tst_servoctl::scan_lists_every_servo_heard()
{
    // The pairs are slot and ID, so 258 sits in slot 1 and 300 in slot 4.
    VirtualLine line({{1, 258}, {4, 300}});
    QVERIFY(line.started);
    // The listening time is given, so the test does not depend on the program's default.
    const ServoctlRun run = run_servoctl(
        {QStringLiteral("scan"), line.path(), QStringLiteral("--seconds"), SCAN_SECONDS});
    QVERIFY(run.finished);
    QCOMPARE(run.exit_code, 0);
    QCOMPARE(lines_of(run.out), QStringList({"ID 258 in slot 1", "ID 300 in slot 4"}));
    QCOMPARE(run.err, QString());
    // A scan has to listen without changing anything, so no write may have reached the bus.
    QVERIFY(writes_heard(line.bus).isEmpty());
}

void tst_servoctl::read_prints_the_settings_as_a_table_and_as_a_file()
{
    VirtualLine line({{1, 258}});
    QVERIFY(line.started);
    // Four settings are moved away from a new servo's values; the other five lines of the table
    // show what a new servo holds.
    line.set(0, P1, 150);
    line.set(0, RANGE, RANGE_180);
    // The cast shows the word as the servo keeps it: -321 becomes 65215 in 16 bits, and the table
    // has to print it with its sign again.
    line.set(0, LEFT_POINT_OFFSET, std::uint16_t(-321));
    line.set(0, MOTOR_POLARITY, 1);

    const ServoctlRun table = run_servoctl({QStringLiteral("read"), line.path()});
    QVERIFY(table.finished);
    QCOMPARE(table.exit_code, 0);
    QCOMPARE(table.err, QString());
    // Names are padded to 20 columns, the longest, right_point_offset, leaving two spaces. A value
    // with a name shows it first, with the code in brackets.
    QCOMPARE(lines_of(table.out),
        QStringList({
            "range               180 (code 2)",
            "p1                  150",
            "p2                  60",
            "d1                  30",
            "td                  8",
            "motor_polarity      reverse (code 1)",
            "pot_gap             3",
            "left_point_offset   -321",
            "right_point_offset  200",
        }));

    const ServoctlRun json
        = run_servoctl({QStringLiteral("read"), line.path(), QStringLiteral("--json")});
    QVERIFY(json.finished);
    QCOMPARE(json.exit_code, 0);
    QString error;
    // The output is parsed back instead of compared as text, so the layout of the JSON may change
    // while its content may not.
    const std::optional<ServoSettings> settings
        = ServoSettings::from_json(json.out.toUtf8(), error);
    QVERIFY2(settings, qPrintable(error));
    QCOMPARE(int(settings->app_id), 258);
    QCOMPARE(settings->slot, 1);
    // The expected values come from the servo itself, which covers the five settings that were not
    // touched above.
    for (std::uint8_t item : servo_param_prims)
        QCOMPARE(settings->values.value(item), line.saved(0, item));
    // Checked after both runs, so neither form of reading may write.
    QVERIFY(writes_heard(line.bus).isEmpty());
}

void tst_servoctl::id_chooses_the_servo_on_a_shared_line_data()
{
    QTest::addColumn<QStringList>("arguments");
    // An index into the line's servos, not an ID: 0 is ID 258 and 1 is ID 259.
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QString>("p1_line");

    // Servo 0 (ID 258, slot 1) holds P1 = 111, servo 1 (ID 259, slot 2) 122.
    QTest::newRow("read, no ID: the first that answers")
        << QStringList{"read"} << 0 << "p1                  111";
    // The first servo to answer would give 111, so 122 shows that the ID was heeded.
    QTest::newRow("read --id 259")
        << QStringList{"read", "--id", "259"} << 1 << "p1                  122";
    QTest::newRow("set --id 259") << QStringList{"set", "--id", "259", "p1=99"} << 1
                                  << "p1                  99";
    QTest::newRow("set --id 258") << QStringList{"set", "--id", "258", "p1=99"} << 0
                                  << "p1                  99";
}

void tst_servoctl::id_chooses_the_servo_on_a_shared_line()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, chosen);
    QFETCH(QString, p1_line);

    VirtualLine line({{1, 258}, {2, 259}});
    QVERIFY(line.started);
    line.set(0, P1, 111);
    line.set(1, P1, 122);
    // The port goes right behind the command: "read --id 259" becomes "read", the path, "--id",
    // "259".
    arguments.insert(1, line.path());
    const bool writes = arguments.first() == QLatin1String("set");

    const ServoctlRun run = run_servoctl(arguments);
    QVERIFY(run.finished);
    QVERIFY2(run.exit_code == 0, qPrintable(run.err));
    QVERIFY2(lines_of(run.out).contains(p1_line), qPrintable(run.out));

    // With two servos numbered 0 and 1, this is the one not chosen.
    const int other = 1 - chosen;
    // The other servo must keep its own P1, 111 or 122, and save nothing. A request sent to the
    // wrong ID would show here.
    QCOMPARE(line.saved(other, P1), other == 0 ? 111 : 122);
    QCOMPARE(line.bus.servo(other).save_count(), 0);
    if (writes) {
        QCOMPARE(line.saved(chosen, P1), 99);
        // One setting was given, so one save is expected.
        QCOMPARE(line.bus.servo(chosen).save_count(), 1);
        // Every request went to the chosen servo's ID alone.
        for (const QByteArray &write : writes_heard(line.bus))
            QCOMPARE(BusFrame::app_id(write), line.bus.servo(chosen).app_id());
    }
}

void tst_servoctl::set_writes_saves_and_reads_back_each_in_turn()
{
    VirtualLine line({{3, 600}});
    QVERIFY(line.started);
    // Three spellings at once: a name in capitals, a negative value, and a range given as code 2
    // instead of 180.
    const ServoctlRun run
        = run_servoctl({QStringLiteral("set"), line.path(), QStringLiteral("P1=150"),
            QStringLiteral("left_point_offset=-321"), QStringLiteral("range=2")});
    QVERIFY(run.finished);
    QVERIFY2(run.exit_code == 0, qPrintable(run.err));
    QCOMPARE(run.err, QString());
    // The lines follow the order of the arguments, not that of the table, where range comes first.
    // P1 is printed in small letters.
    QCOMPARE(lines_of(run.out),
        QStringList({"p1                  150", "left_point_offset   -321",
            "range               180 (code 2)"}));

    QCOMPARE(line.saved(0, P1), 150);
    QCOMPARE(line.saved(0, LEFT_POINT_OFFSET), -321);
    QCOMPARE(line.saved(0, RANGE), int(RANGE_180));
    // In the order given, each write right before its save.
    const QList<QByteArray> writes = writes_heard(line.bus);
    // Three settings make two requests apiece. The count is checked first because the loop below
    // indexes both lists up to it.
    QCOMPARE(int(writes.size()), 6);
    const QList<std::uint8_t> expected{
        P1, SAVE_FILE, LEFT_POINT_OFFSET, SAVE_FILE, RANGE, SAVE_FILE};
    for (int index = 0; index < writes.size(); ++index)
        QCOMPARE(frame_item(writes.at(index)), expected.at(index));
    // Saving after every write means that the settings already done would survive a failure
    // further along; a single save at the end would give 1 here.
    QCOMPARE(line.bus.servo(0).save_count(), 3);
}

void tst_servoctl::save_and_load_copy_one_servos_settings_to_another()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("arm-joint-2.json"));

    VirtualLine first({{1, 258}});
    QVERIFY(first.started);
    first.set(0, P1, 150);
    first.set(0, TD, 12);
    first.set(0, RIGHT_POINT_OFFSET, 345);
    const ServoctlRun save = run_servoctl({QStringLiteral("save"), first.path(), file});
    QVERIFY(save.finished);
    QVERIFY2(save.exit_code == 0, qPrintable(save.err));
    // The settings go to the file, so standard output stays empty.
    QCOMPARE(save.out, QString());
    QVERIFY(writes_heard(first.bus).isEmpty());
    // The first servo is off the line from here on, but its saved values are still read further
    // down for the comparison.
    first.bus.stop();

    VirtualLine second({{2, 259}});
    QVERIFY(second.started);
    // The second servo is new, so exactly the three values changed on the first one differ. The
    // file's ID 258 and slot 1 do not match this servo and must not count as differences.
    const QStringList differences{"p1                  120 -> 150", "td                  8 -> 12",
        "right_point_offset  200 -> 345"};

    // As diff says it: 1, something would be written.
    const ServoctlRun dry
        = run_servoctl({QStringLiteral("load"), second.path(), file, QStringLiteral("--dry-run")});
    QVERIFY(dry.finished);
    QVERIFY2(dry.exit_code == 1, qPrintable(dry.err));
    QCOMPARE(lines_of(dry.out), differences);
    // A dry run may neither change the servo nor put a write on the line, even one that is never
    // saved.
    QVERIFY(untouched(second.bus, 0));
    QVERIFY(writes_heard(second.bus).isEmpty());

    // The option takes the place of the answer to the question, so this run needs no terminal.
    const ServoctlRun load
        = run_servoctl({QStringLiteral("load"), second.path(), file, QStringLiteral("--yes")});
    QVERIFY(load.finished);
    QVERIFY2(load.exit_code == 0, qPrintable(load.err));
    QCOMPARE(lines_of(load.out), differences);
    // All settings are compared, not just the three written, so a write that spoiled another one
    // would be noticed.
    for (std::uint8_t item : servo_param_prims)
        QCOMPARE(second.saved(0, item), first.saved(0, item));
    // The settings that already matched are left out, which spares the servo six writes and as
    // many saves.
    QCOMPARE(settings_written(writes_heard(second.bus)),
        QList<std::uint8_t>({P1, TD, RIGHT_POINT_OFFSET}));
    QCOMPARE(second.bus.servo(0).save_count(), 3);

    // Now the servo holds the file: nothing differs, nothing is written.
    second.bus.clear_heard();
    const ServoctlRun again
        = run_servoctl({QStringLiteral("load"), second.path(), file, QStringLiteral("--yes")});
    QVERIFY(again.finished);
    QCOMPARE(again.exit_code, 0);
    QCOMPARE(again.out, QString());
    // The counterpart of the first dry run: with nothing left to write the exit code is 0 instead
    // of 1.
    const ServoctlRun same
        = run_servoctl({QStringLiteral("load"), second.path(), file, QStringLiteral("--dry-run")});
    QVERIFY(same.finished);
    QVERIFY2(same.exit_code == 0, qPrintable(same.err));
    QCOMPARE(same.out, QString());
    QVERIFY(writes_heard(second.bus).isEmpty());
}

void tst_servoctl::load_asks_on_a_terminal_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("exit_code");
    QTest::addColumn<bool>("written");

    QTest::newRow("yes") << QByteArray("y\n") << 0 << true;
    QTest::newRow("no") << QByteArray("n\n") << 1 << false;
    // An empty answer counts as no, as the capital N in the prompt promises.
    QTest::newRow("just Return") << QByteArray("\n") << 1 << false;
}

void tst_servoctl::load_asks_on_a_terminal()
{
    QFETCH(QByteArray, answer);
    QFETCH(int, exit_code);
    QFETCH(bool, written);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("p1.json"));
    VirtualLine line({{1, 258}});
    QVERIFY(line.started);
    ServoSettings settings;
    settings.app_id = 258;
    settings.slot = 1;
    // The file starts as a copy of what the servo holds, so the change to P1 below is the one
    // difference.
    for (std::uint8_t item : servo_param_prims)
        settings.values.insert(item, line.saved(0, item));
    // Replaces the 120 that the loop has just put in.
    settings.values.insert(P1, 77);
    QFile out(file);
    // A failed write returns -1 and an empty one 0, so both stop the test here.
    QVERIFY(out.open(QIODevice::WriteOnly) && out.write(settings.to_json()) > 0);
    // Closing flushes the file, which has to be complete before servoctl opens it.
    out.close();

    PtyLine terminal;
    QVERIFY(terminal.open());
    // The terminal becomes standard input. Standard error stays with the process object, where
    // err() can read the question.
    Servoctl servoctl({QStringLiteral("load"), line.path(), file}, terminal.slave_path());
    // The answer is held back until the question is out, so the test shows that servoctl asks
    // first.
    QTRY_VERIFY_WITH_TIMEOUT(servoctl.err().contains(QLatin1String("[y/N]")), WAIT_MS);
    // The singular fits the single difference, and the servo is named by the ID and slot found on
    // the line.
    QVERIFY(servoctl.err().contains(QLatin1String("Write this setting to servo ID 258 in slot 1")));
    // Writing to the master side is like typing: the newline completes the line servoctl waits
    // for. A short write fails here instead of leaving it waiting.
    QCOMPARE(::write(terminal.master_fd(), answer.constData(), size_t(answer.size())),
        ssize_t(answer.size()));
    QVERIFY(servoctl.finish());
    QCOMPARE(servoctl.exit_code(), exit_code);
    // The difference is printed whatever the answer, since it is what the question is about.
    QCOMPARE(lines_of(servoctl.out()), QStringList({"p1                  120 -> 77"}));
    QCOMPARE(line.saved(0, P1), written ? 77 : 120);
    QCOMPARE(line.bus.servo(0).save_count(), written ? 1 : 0);
    // After a no the line must be clean of writes, not just of saves: a value written but not
    // saved would still have changed the servo.
    if (!written) {
        QVERIFY(servoctl.err().contains(QLatin1String("Nothing was written.")));
        QVERIFY(writes_heard(line.bus).isEmpty());
    }
}

void tst_servoctl::move_sends_the_servo_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<int>("position");

    // The codes are cast to int to fit the column's type, which QFETCH needs to match.
    QTest::newRow("left") << "left" << int(TRESK_LEFT);
    QTest::newRow("center") << "center" << int(TRESK_CENTER);
    QTest::newRow("right") << "right" << int(TRESK_RIGHT);
}

void tst_servoctl::move_sends_the_servo()
{
    QFETCH(QString, where);
    QFETCH(int, position);

    VirtualLine line({{1, 258}});
    QVERIFY(line.started);
    const ServoctlRun run = run_servoctl({QStringLiteral("move"), line.path(), where});
    QVERIFY(run.finished);
    QVERIFY2(run.exit_code == 0, qPrintable(run.err));
    QCOMPARE(run.out, QString());
    // The whole list is compared, so a second move or a detour through another position fails.
    QCOMPARE(line.bus.servo(0).moves(), QList<std::uint8_t>({std::uint8_t(position)}));
    // A move is a command and not a setting, so nothing may be saved.
    QCOMPARE(line.bus.servo(0).save_count(), 0);
}

void tst_servoctl::options_stand_anywhere_on_the_line_data()
{
    QTest::addColumn<QStringList>("arguments");

    // {port} is the virtual servo's line.
    QTest::newRow("-q before the command") << QStringList{"-q", "read", "{port}"};
    QTest::newRow("--id=ID before the command") << QStringList{"--id=258", "read", "{port}"};
    // The values 10 and 258 stand between the real arguments and must not be taken for the port.
    QTest::newRow("between the arguments")
        << QStringList{"--quiet", "read", "--seconds", "10", "{port}", "--id", "258"};
    // Two dashes end the options; what follows is an argument even if it begins with a dash.
    QTest::newRow("-- before the port") << QStringList{"read", "-q", "--", "{port}"};
}

void tst_servoctl::options_stand_anywhere_on_the_line()
{
    QFETCH(QStringList, arguments);

    VirtualLine line({{1, 258}});
    QVERIFY(line.started);
    line.set(0, P1, 150);
    // The path is known once the line has started, so the rows carry a placeholder that is filled
    // in here.
    arguments.replaceInStrings(QStringLiteral("{port}"), line.path());
    const ServoctlRun run = run_servoctl(arguments);
    QVERIFY(run.finished);
    QVERIFY2(run.exit_code == 0, qPrintable(run.err));
    QCOMPARE(run.err, QString());
    // One line is expected for each setting, which shows that the whole table came and not just
    // the P1 line checked next.
    QCOMPARE(int(lines_of(run.out).size()), READ_SEQUENCE_END);
    QVERIFY2(
        lines_of(run.out).contains(QStringLiteral("p1                  150")), qPrintable(run.out));
}

void tst_servoctl::set_takes_values_by_name_or_code_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("saved");
    QTest::addColumn<QString>("printed");

    // A new servo holds range 0 (120 Deg) and motor polarity 0 (normal).
    QTest::newRow("range=180") << "range=180" << int(RANGE) << int(RANGE_180)
                               << "range               180 (code 2)";
    // What is saved is the code, not the degrees: range=90 stores 1.
    QTest::newRow("range=90") << "range=90" << int(RANGE) << int(RANGE_90)
                              << "range               90 (code 1)";
    // A bare 2 is no range in degrees, so it is taken as the code and printed by its name, 180.
    QTest::newRow("range=2, its code")
        << "range=2" << int(RANGE) << int(RANGE_180) << "range               180 (code 2)";
    // The value is matched whatever its case and printed in small letters.
    QTest::newRow("motor_polarity=Reverse, any case")
        << "motor_polarity=Reverse" << int(MOTOR_POLARITY) << 1
        << "motor_polarity      reverse (code 1)";
    QTest::newRow("motor_polarity=1, its code")
        << "motor_polarity=1" << int(MOTOR_POLARITY) << 1 << "motor_polarity      reverse (code 1)";
}

void tst_servoctl::set_takes_values_by_name_or_code()
{
    QFETCH(QString, setting);
    QFETCH(int, item);
    QFETCH(int, saved);
    QFETCH(QString, printed);

    VirtualLine line({{1, 258}});
    QVERIFY(line.started);
    const ServoctlRun run = run_servoctl({QStringLiteral("set"), line.path(), setting});
    QVERIFY(run.finished);
    QVERIFY2(run.exit_code == 0, qPrintable(run.err));
    QCOMPARE(lines_of(run.out), QStringList{printed});
    QCOMPARE(line.saved(0, std::uint8_t(item)), saved);
    // One setting was asked for, so one may be written: a second item in the list would fail.
    QCOMPARE(settings_written(writes_heard(line.bus)), QList<std::uint8_t>{std::uint8_t(item)});
}

void tst_servoctl::get_prints_one_value_alone_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("held");
    QTest::addColumn<QString>("printed");

    QTest::newRow("p1") << "p1" << int(P1) << 150 << "150";
    QTest::newRow("a negative offset")
        << "left_point_offset" << int(LEFT_POINT_OFFSET) << -321 << "-321";
    // Unlike the table of read, the name stands alone here, without "(code 2)" behind it.
    QTest::newRow("range, by its name") << "range" << int(RANGE) << int(RANGE_180) << "180";
    QTest::newRow("motor_polarity, by its name, asked in capitals")
        << "MOTOR_POLARITY" << int(MOTOR_POLARITY) << 1 << "reverse";
}

void tst_servoctl::get_prints_one_value_alone()
{
    QFETCH(QString, name);
    QFETCH(int, item);
    QFETCH(int, held);
    QFETCH(QString, printed);

    VirtualLine line({{1, 258}});
    QVERIFY(line.started);
    // The value is put into the servo first, since a new one would give its starting value.
    line.set(0, std::uint8_t(item), held);
    const ServoctlRun run = run_servoctl({QStringLiteral("get"), line.path(), name});
    QVERIFY(run.finished);
    QVERIFY2(run.exit_code == 0, qPrintable(run.err));
    // For $(...): the value and its line's end, nothing else.
    QCOMPARE(run.out, printed + QLatin1Char('\n'));
    QCOMPARE(run.err, QString());
    QVERIFY(writes_heard(line.bus).isEmpty());
}

void tst_servoctl::diff_compares_two_files_without_a_servo_data()
{
    // Changes made to the second file, by key. The first file keeps a new servo's values.
    QTest::addColumn<QVariantMap>("changes");
    QTest::addColumn<int>("exit_code");
    QTest::addColumn<QStringList>("printed");

    QTest::newRow("the same settings") << QVariantMap{} << 0 << QStringList{};
    // The ID and slot say where settings came from and are not settings themselves, so they leave
    // the exit code at 0.
    QTest::newRow("another servo's ID and slot, the same settings")
        << QVariantMap{{"application_id", 300}, {"slot", 7}} << 0 << QStringList{};
    // The map sorts p1 before range, yet range is expected first: the order of the output comes
    // from the table of settings, not from the row.
    QTest::newRow("two settings differ, in the order they are written")
        << QVariantMap{{"p1", 150}, {"range", 2}} << 1
        << QStringList{"range               120 (code 0) -> 180 (code 2)",
               "p1                  120 -> 150"};
}

void tst_servoctl::diff_compares_two_files_without_a_servo()
{
    QFETCH(QVariantMap, changes);
    QFETCH(int, exit_code);
    QFETCH(QStringList, printed);

    // A servo model without a line, used just for the values a new servo starts with.
    const ServoModel fresh(1, 258);
    ServoSettings first;
    first.app_id = 258;
    first.slot = 1;
    // Each saved word is wrapped in a reply and decoded from it, so the file gets the values that
    // reading a real servo would give.
    for (std::uint8_t item : servo_param_prims)
        first.values.insert(item,
            response_value(
                BusFrame::make(BusFrame::PRIM_RESPONSE, 258, item, fresh.saved_value(item))));
    ServoSettings second = first;
    // Two keys belong to the servo's identity; the others are looked up among the settings. A key
    // that matches nothing changes nothing, so a misspelt one in a row would look like two equal
    // files.
    for (auto change = changes.cbegin(); change != changes.cend(); ++change) {
        if (change.key() == QLatin1String("application_id"))
            second.app_id = std::uint16_t(change.value().toInt());
        else if (change.key() == QLatin1String("slot"))
            second.slot = change.value().toInt();
        else
            for (std::uint8_t item : servo_param_prims)
                if (ServoSettings::key(item) == change.key())
                    second.values.insert(item, change.value().toInt());
    }
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString first_path = folder.filePath(QStringLiteral("first.json"));
    const QString second_path = folder.filePath(QStringLiteral("second.json"));
    QString error;
    QVERIFY2(first.save(first_path, error), qPrintable(error));
    QVERIFY2(second.save(second_path, error), qPrintable(error));

    const ServoctlRun run = run_servoctl({QStringLiteral("diff"), first_path, second_path});
    QVERIFY(run.finished);
    QCOMPARE(run.exit_code, exit_code);
    QCOMPARE(lines_of(run.out), printed);
    QCOMPARE(run.err, QString());
}

void tst_servoctl::progress_shows_on_a_terminal_only_data()
{
    QTest::addColumn<bool>("terminal");
    QTest::addColumn<bool>("quiet");
    QTest::addColumn<bool>("shown");

    QTest::newRow("terminal") << true << false << true;
    QTest::newRow("terminal, --quiet") << true << true << false;
    // Quiet is off here, so it is the missing terminal alone that keeps the progress back.
    QTest::newRow("pipe") << false << false << false;
}

void tst_servoctl::progress_shows_on_a_terminal_only()
{
    QFETCH(bool, terminal);
    QFETCH(bool, quiet);
    QFETCH(bool, shown);

    VirtualLine line({{1, 258}});
    QVERIFY(line.started);
    QStringList arguments{QStringLiteral("read"), line.path()};
    if (quiet)
        arguments << QStringLiteral("--quiet");
    // Opened in every row, because the draining loop needs a master side to read. In the pipe row
    // nothing is connected to it and it yields nothing.
    PtyLine error_terminal;
    QVERIFY(error_terminal.open());
    // An empty path leaves that stream without a terminal. Standard input has none in any row, so
    // standard error alone decides about progress.
    Servoctl servoctl(arguments, QString(), terminal ? error_terminal.slave_path() : QString());
    // Gathers the text from both places it can go, the terminal or the pipe, so the checks below
    // are the same for all rows.
    const QString seen
        = QString::fromLocal8Bit(terminal_output_until_finished(servoctl, error_terminal))
        + servoctl.err();
    QVERIFY(servoctl.finish());
    QCOMPARE(servoctl.exit_code(), 0);
    // The settings arrive in full on standard output whether or not progress is shown.
    QCOMPARE(int(lines_of(servoctl.out()).size()), READ_SEQUENCE_END);
    // One phrase comes from the wait before the reading and one from the middle of it, so progress
    // has to cover both stages.
    QCOMPARE(seen.contains(QLatin1String("letting the line settle")), shown);
    QCOMPARE(seen.contains(QLatin1String("reading value 4 of 9")), shown);
    // Looking for the two phrases alone would miss other output; without progress there must be
    // none at all.
    if (!shown)
        QCOMPARE(seen, QString());
}

void tst_servoctl::links_no_widgets()
{
    QProcess ldd;
    ldd.start(QStringLiteral("ldd"), {QStringLiteral(SERVOCTL_PROGRAM)});
    // Not being able to start ldd says nothing about servoctl, so the test is skipped and not
    // failed.
    if (!ldd.waitForStarted(WAIT_MS))
        QSKIP("ldd is not installed");
    QVERIFY(ldd.waitForFinished(WAIT_MS));
    const QString libraries = QString::fromLocal8Bit(ldd.readAllStandardOutput());
    // These two have to be present first: if ldd printed nothing useful, the search for unwanted
    // libraries would pass on empty text.
    QVERIFY2(libraries.contains(QLatin1String("Core")), qPrintable(libraries));
    QVERIFY2(libraries.contains(QLatin1String("SerialPort")), qPrintable(libraries));
    // Parts of names are enough to match, so the Qt entries hold whatever version number stands in
    // the library's name.
    for (const char *library : {"Gui", "Widgets", "libX11", "libxcb", "libGL"})
        QVERIFY2(!libraries.contains(QLatin1String(library)), library);
}

// The test itself needs no display either, like the program it runs.
QTEST_GUILESS_MAIN(tst_servoctl)
#include "tst_servoctl.moc"
