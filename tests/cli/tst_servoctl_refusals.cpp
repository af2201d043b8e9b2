// servoctl refusing what it cannot do, and writes that go wrong on the way:
// every refusal has its exit code and its message and writes nothing; a
// write that left is always followed by its save.

#include "config/item_codes.h"
#include "config/parameter_items.h"
#include "config/settings_file.h"
#include "link/bus_frame.h"
#include "sim/virtual_bus.h"
#include "support/servoctl_run.h"
#include "support/settings_json.h"

#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

namespace {

// Waits for a write to be heard use the limit Servoctl sets for a run, so the two change together.
constexpr int WAIT_MS = Servoctl::RUN_MS;

/// What a line does to a write of P1 once it is heard.
enum class Mishap {
    HeldOtherwise, ///< the servo keeps another value than the one written
    FallsSilent, ///< the servo stops answering
    Unplugged, ///< the adapter goes away
    Interrupted, ///< servoctl gets Ctrl+C
};

// Both the kind of frame and the item have to match: a frame that names the same item without
// being a write does not count.
bool write_of(const QByteArray &frame, std::uint8_t item)
{
    // The kind is tested first, so the item is looked up only in frames that are writes.
    return BusFrame::byte_at(frame, BusFrame::OFFSET_PRIM) == BusFrame::PRIM_WRITE
        && frame_item(frame) == item;
}

// True only when every byte was taken. QFile::write gives -1 on an error and may take fewer bytes
// than offered, and neither equals the size. The file is closed as the QFile goes out of scope,
// before the caller goes on.
bool write_file(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// Runs servoctl as a process of its own against a simulated bus, and judges it by its exit code,
// its output and the frames the bus heard. QtTest calls init and cleanup around each row, so a row
// that changes the servo, mutes it or unplugs the adapter leaves nothing behind for the next. Rows
// may use the files that init writes, by name.
class tst_servoctl_refusals : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void bad_input_is_refused_and_nothing_written_data();
    void bad_input_is_refused_and_nothing_written();
    void a_write_that_goes_wrong_is_reported_and_saved_data();
    void a_write_that_goes_wrong_is_reported_and_saved();

private:
    // Owned by the fixture and replaced for each row: init makes both, cleanup deletes them and
    // sets them back to null.
    QTemporaryDir *folder = nullptr;
    VirtualBus *bus = nullptr;
};

// Runs once, before the first row, and changes the environment that processes started later
// inherit. The option is appended because the last mention of a flag wins: "symbolize=1" becomes
// "symbolize=1:symbolize=0", which turns it off. Without ASAN_OPTIONS nothing changes.
void tst_servoctl_refusals::initTestCase()
{
    // Under AddressSanitizer servoctl reports without symbols, as on a machine
    // without a symbolizer, where no suppression naming a function holds: a
    // settings file with a key given twice needs none, as Qt's reader, which
    // leaks in Qt 5 on such a key, never sees it.
    if (qEnvironmentVariableIsSet("ASAN_OPTIONS"))
        qputenv("ASAN_OPTIONS", qgetenv("ASAN_OPTIONS") + ":symbolize=0");
}

// Each file is checked as it is written, so a setup that failed shows here and not as a puzzling
// refusal by servoctl.
void tst_servoctl_refusals::init()
{
    folder = new QTemporaryDir;
    QVERIFY(folder->isValid());
    QVERIFY(write_file(folder->filePath(QStringLiteral("good.json")), new_servo_settings(150)));
    // Good settings but for p1, which at 300 is above the 255 it may reach; the rows for bad
    // settings files expect exactly that number in the message.
    QVERIFY(write_file(folder->filePath(QStringLiteral("out-of-range.json")),
        with_setting(new_servo_settings(150), QStringLiteral("p1"), 300)));
    QVERIFY(write_file(folder->filePath(QStringLiteral("regular-file")), "not a port\n"));
    // The index ties a file to its row: the data function walks the same list in the same order,
    // so inexact-0.json has to be written from the first entry here.
    const QList<InexactFile> inexact = inexact_settings_files();
    for (int index = 0; index < inexact.size(); ++index)
        QVERIFY(write_file(folder->filePath(QStringLiteral("inexact-%1.json").arg(index)),
            inexact.at(index).text));
    const QList<InexactFile> inexact_bus = inexact_bus_files();
    for (int index = 0; index < inexact_bus.size(); ++index)
        QVERIFY(write_file(folder->filePath(QStringLiteral("inexact-bus-%1.json").arg(index)),
            inexact_bus.at(index).text));
    // One servo is enough to make this a bus file, since the settings stand under an ID. A load
    // into a single servo has to refuse it all the same.
    QVERIFY(write_file(folder->filePath(QStringLiteral("bus.json")), new_bus_settings({258}, 150)));
    bus = new VirtualBus;
    // Slot 1, application ID 258: the row asking for ID 999 expects both numbers in its message.
    // Elsewhere this servo is addressed as 0, its index on the bus and not its slot.
    bus->add_servo(1, 258);
    QVERIFY(bus->start());
}

void tst_servoctl_refusals::cleanup()
{
    delete bus;
    bus = nullptr;
    delete folder;
    folder = nullptr;
}

// The exit code follows from what is at fault: 2 for the command line, 3 for the port, 4 when the
// servo wanted does not answer, 6 for a file. The message is a part of the expected error, not the
// whole of it, and may hold {port} and {dir} as the arguments do.
void tst_servoctl_refusals::bad_input_is_refused_and_nothing_written_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("silent");
    QTest::addColumn<int>("exit_code");
    QTest::addColumn<QString>("message");

    // {port} is the virtual servo's line, {dir} a folder of files made for the test.
    QTest::newRow("no command") << QStringList{} << false << 2
                                << "No command given. Try 'servoctl --help'.";
    QTest::newRow("unknown command") << QStringList{"frob", "{port}"} << false << 2
                                     << "Unknown command \"frob\". Try 'servoctl --help'.";
    QTest::newRow("unknown option") << QStringList{"read", "{port}", "--fast"} << false << 2
                                    << "Unknown option \"--fast\". Try 'servoctl read --help'.";
    // The help named is that of read, so the command has to be found even though the faulty option
    // comes before it.
    QTest::newRow("unknown option before the command") << QStringList{"-V", "read",
        "{port}"} << false << 2 << "Unknown option \"-V\". Try 'servoctl read --help'.";
    QTest::newRow("an option the command does not take, before it") << QStringList{
        "--dry-run", "read", "{port}"} << false << 2 << "read does not take --dry-run.";
    QTest::newRow("an option without its value")
        << QStringList{"read", "{port}", "--id"} << false << 2 << "--id needs a value: --id ID.";
    QTest::newRow("a value for an option that takes none")
        << QStringList{"read", "{port}", "--json=yes"} << false << 2 << "--json takes no value.";
    QTest::newRow("--seconds 1, shorter than the settling")
        << QStringList{"read", "{port}", "--seconds", "1"} << false << 2
        << "--seconds 1 ends before any servo can answer: the line settles for 2 s";
    // The boundary itself: 2 s is no longer than the settling, so it is refused like 1 s. The
    // option also comes before the command and in its = form.
    QTest::newRow("--seconds=2, as long as the settling")
        << QStringList{"--seconds=2", "set", "{port}", "p1=1"} << false << 2 << "Give more than 2.";
    QTest::newRow("unknown setting")
        << QStringList{"set", "{port}", "p3=1"} << false << 2 << "Unknown setting \"p3\"";
    // The first setting is good and only the second is not. P1 must not be written either, so all
    // settings have to be checked before any is sent.
    QTest::newRow("value out of range") << QStringList{"set", "{port}", "p1=150", "p2=300"} << false
                                        << 2 << "P2 takes a whole number from 0 to 255: \"300\"";
    // 45 is neither one of the names 120, 90 and 180 nor one of the codes 0 to 2.
    QTest::newRow("a range that has no name") << QStringList{"set", "{port}",
        "range=45"} << false << 2 << "It takes 120 (0), 90 (1) or 180 (2), by name or code.";
    QTest::newRow("a motor direction that has no name")
        << QStringList{"set", "{port}", "motor_polarity=sideways"} << false << 2
        << "It takes normal (0) or reverse (1), by name or code.";
    QTest::newRow("not NAME=VALUE")
        << QStringList{"set", "{port}", "p1"} << false << 2 << "\"p1\" is not NAME=VALUE.";
    // 0 is the value just below the range of application IDs.
    QTest::newRow("ID 0") << QStringList{"set", "{port}", "--id", "0", "p1=1"} << false << 2
                          << "--id takes an application ID from 1 to 65535";
    QTest::newRow("--id beside --all") << QStringList{"read", "{port}", "--id", "258", "--all"}
                                       << false << 2 << "Give one of --id, --ids and --all.";
    QTest::newRow("--ids with an ID that is none")
        << QStringList{"read", "{port}", "--ids", "258,x"} << false << 2
        << "--ids takes application IDs from 1 to 65535 separated by commas, not \"258,x\".";
    QTest::newRow("--all where it does not apply") << QStringList{"move", "{port}", "left", "--all"}
                                                   << false << 2 << "move does not take --all.";
    QTest::newRow("nowhere to move")
        << QStringList{"move", "{port}", "up"} << false << 2 << "left, center or right";
    QTest::newRow("missing port") << QStringList{"read"} << false << 2 << "read needs PORT.";
    QTest::newRow("get without a name")
        << QStringList{"get", "{port}"} << false << 2 << "get needs PORT NAME.";
    QTest::newRow("get of an unknown setting")
        << QStringList{"get", "{port}", "p9"} << false << 2 << "Unknown setting \"p9\"";
    QTest::newRow("diff of one file")
        << QStringList{"diff", "{dir}/good.json"} << false << 2 << "diff needs FILE FILE.";
    // The path lies in the temporary folder, where no such file is made, so the row does not
    // depend on the devices of the machine.
    QTest::newRow("no such port") << QStringList{"set", "{dir}/ttyUSB9", "p1=1"} << false << 3
                                  << "Can't open {dir}/ttyUSB9: No such port";
    QTest::newRow("a port that is a regular file")
        << QStringList{"set", "{dir}/regular-file", "p1=1"} << false << 3 << "Not a serial port";
    // The only row that mutes the servo. 3 s is longer than the settling, so the option is
    // accepted and the run ends by hearing nothing.
    QTest::newRow("a silent line") << QStringList{"set", "{port}", "--seconds", "3", "p1=1"} << true
                                   << 4 << "No servo answered on {port} within 3 s";
    // The servo does answer here, only not under the ID asked for, so the message has to say who
    // was heard.
    QTest::newRow("another servo's ID")
        << QStringList{"set", "{port}", "--id", "999", "--seconds", "4", "p1=1"} << false << 4
        << "Servo ID 999 did not answer on {port} within 4 s; heard: ID 258 in slot 1";
    QTest::newRow("a bad settings file")
        << QStringList{"load", "{port}", "{dir}/out-of-range.json", "--yes"} << false << 6
        << "Not loaded: out-of-range.json: p1 must be a whole number from 0 to 255, not 300. "
           "Nothing was written.";
    QTest::newRow("a missing settings file") << QStringList{"load", "{port}", "{dir}/none.json",
        "--yes"} << false << 6 << "Not loaded: none.json: cannot read it";
    QTest::newRow("load without --yes from a pipe") << QStringList{"load", "{port}",
        "{dir}/good.json"} << false << 2 << "standard input is not a terminal";
    QTest::newRow("save into a missing folder") << QStringList{"save", "{port}",
        "{dir}/missing/arm.json"} << false << 6 << "Not saved: arm.json";
    // The first file is good, so the second has to be read as well before anything is compared.
    QTest::newRow("diff of a bad settings file")
        << QStringList{"diff", "{dir}/good.json", "{dir}/out-of-range.json"} << false << 6
        << "Not compared: out-of-range.json: p1 must be a whole number from 0 to 255, not 300.";
    const QList<InexactFile> inexact = inexact_settings_files();
    for (int index = 0; index < inexact.size(); ++index)
        QTest::addRow("a settings file with %s", inexact.at(index).name) << QStringList{"load",
            "{port}", QStringLiteral("{dir}/inexact-%1.json").arg(index),
            "--yes"} << false << 6 << inexact.at(index).reason;
    const QList<InexactFile> inexact_bus = inexact_bus_files();
    for (int index = 0; index < inexact_bus.size(); ++index)
        QTest::addRow("a bus file with %s", inexact_bus.at(index).name) << QStringList{"load",
            "{port}", QStringLiteral("{dir}/inexact-bus-%1.json").arg(index), "--all",
            "--yes"} << false << 6 << inexact_bus.at(index).reason;
    // 2 and not 6: the file is sound, and it is the command line that lacks --all or --ids.
    QTest::newRow("a bus file into one servo")
        << QStringList{"load", "{port}", "{dir}/bus.json", "--id", "258", "--yes"} << false << 2
        << "Not loaded: bus.json holds the settings of several servos, each under its ID: give "
           "--all or --ids to load it. Nothing was written.";
    QTest::newRow("load --all without --yes from a pipe") << QStringList{"load", "{port}",
        "{dir}/bus.json", "--all"} << false << 2 << "standard input is not a terminal";
    // What the user gave comes back one short line long, control characters escaped.
    const QString huge(100 * 1024, QLatin1Char('x'));
    // The count covers the whole argument: 100 * 1024 = 102400 characters, and 5 more for "/dev/".
    QTest::newRow("a 100 KB port name")
        << QStringList{"read", "/dev/" + huge} << false << 3 << "(102405 characters)";
    QTest::newRow("a 100 KB command")
        << QStringList{huge} << false << 2 << "Unknown command \"xxxxxxxxxxxxxxxxxxxxxxxxxxxxx…";
    // 102400 characters and the two dashes make 102402.
    QTest::newRow("a 100 KB option")
        << QStringList{"read", "{port}", "--" + huge} << false << 2 << "(102402 characters)";
    QTest::newRow("a 100 KB setting") << QStringList{"set", "{port}", huge + "=1"} << false << 2
                                      << "Unknown setting \"xxxxxxxxxxxxxxxxxxxxxxxxxxxxx…";
    // Only the file's own name is counted, 200 characters, without the folder before it.
    QTest::newRow("a 100 KB settings file name")
        << QStringList{"load", "{port}", "{dir}/" + huge.left(200), "--yes"} << false << 6
        << "(200 characters)";
    // The argument holds a real escape character and a carriage return; the doubled backslashes in
    // the message stand for the visible text \x1b and \r.
    QTest::newRow("control characters in a port name") << QStringList{
        "read", "{dir}/tty\x1b[2J\r"} << false << 3 << "tty\\x1b[2J\\r: No such port";
    QTest::newRow("control characters in a command")
        << QStringList{"fr\nob\x07"} << false << 2 << "Unknown command \"fr\\nob\\x07\"";
    QTest::newRow("control characters in a setting")
        << QStringList{"set", "{port}", "p1=1\x1b"} << false << 2 << "\"1\\x1b\" was not sent";
}

// Runs one command line to its end, then checks the exit code, the form of the error and that the
// bus heard no write.
void tst_servoctl_refusals::bad_input_is_refused_and_nothing_written()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, silent);
    QFETCH(int, exit_code);
    QFETCH(QString, message);

    // Set before the process starts, so the servo is mute from the first frame on.
    bus->set_silent(0, silent);
    // Takes its text by value, so the replacements work on a copy. It serves the arguments and the
    // expected message alike, as the port's path and the folder differ from run to run.
    const auto placed = [this](QString text) {
        return text.replace(QLatin1String("{port}"), bus->port_path())
            .replace(QLatin1String("{dir}"), folder->path());
    };
    for (QString &argument : arguments)
        argument = placed(argument);

    const ServoctlRun run = run_servoctl(arguments);
    QVERIFY(run.finished);
    QCOMPARE(run.exit_code, exit_code);
    // A refusal leaves standard output empty, so a script reading it never takes an error for a
    // result.
    QCOMPARE(run.out, QString());
    // One style for every error: one line, "servoctl: " and whole sentences,
    // what the user gave bounded and nothing but characters that can be shown.
    QVERIFY2(run.err.startsWith(QLatin1String("servoctl: ")), qPrintable(run.err.left(1000)));
    // The count alone would let a line break stand in the middle, and the ending alone would let
    // several lines pass; together they allow exactly one line.
    QVERIFY2(run.err.count(QLatin1Char('\n')) == 1 && run.err.endsWith(QLatin1String(".\n")),
        qPrintable(run.err.left(1000)));
    QVERIFY2(run.err.contains(placed(message)), qPrintable(run.err.left(1000)));
    // This is what the 100 KB rows are for: 102400 characters given must still come back in fewer
    // than 1000. The failure texts are cut to the same length to keep the log readable.
    QVERIFY2(run.err.size() < 1000, qPrintable(run.err.left(1000)));
    // The closing line break is not printable, so it is let through by name.
    for (const QChar c : run.err)
        QVERIFY2(c.isPrint() || c == QLatin1Char('\n'), qPrintable(run.err.left(1000)));
    // Checked at both ends: no write on the line, and the servo itself as it was.
    QVERIFY(writes_heard(*bus).isEmpty());
    QVERIFY(untouched(*bus, 0));
}

void tst_servoctl_refusals::a_write_that_goes_wrong_is_reported_and_saved_data()
{
    // Kept as an int, which QtTest can store without the enum being declared as a metatype.
    QTest::addColumn<int>("mishap");
    QTest::addColumn<int>("exit_code");
    QTest::addColumn<QString>("message");

    // 5 stands for settings that were sent but not found in the servo as wanted, here because 149
    // is read back where 150 was written.
    QTest::newRow("the servo holds another value")
        << int(Mishap::HeldOtherwise) << 5 << "the servo holds P1 = 149 instead of 150";
    // P1 left before the silence began and TD did not, so the message has to tell the two apart.
    QTest::newRow("the servo falls silent")
        << int(Mishap::FallsSilent) << 5 << "Sent, not confirmed: P1. Not written: TD.";
    QTest::newRow("the adapter is unplugged") << int(Mishap::Unplugged) << 3 << "Lost the port";
    // 130 is 128 + 2, the shell's way of reporting an end by SIGINT.
    QTest::newRow("Ctrl+C") << int(Mishap::Interrupted) << 130 << "Interrupted.";
}

// A set of P1, then TD; the mishap strikes once the write of P1 is heard.
void tst_servoctl_refusals::a_write_that_goes_wrong_is_reported_and_saved()
{
    QFETCH(int, mishap);
    QFETCH(int, exit_code);
    QFETCH(QString, message);

    const Mishap what = Mishap(mishap);
    // Played by the servo as it hears the frames, so that nothing else goes
    // out in between.
    bus->set_observer([this, what](const HeardFrame &frame, const QList<QByteArray> &) {
        // Muted only once the write has been heard, so P1 is sent but its confirmation never
        // comes.
        if (what == Mishap::FallsSilent && write_of(frame.bytes, P1))
            bus->set_silent(0, true);
        // Acts on the save and not on the write, and only once 150 is the saved value. The save
        // has then done its work, and the read-back finds 149.
        if (what == Mishap::HeldOtherwise && write_of(frame.bytes, SAVE_FILE))
            bus->with_servo(0, [](ServoModel &servo) {
                if (servo.saved_value(P1) == 150)
                    servo.set_value(P1, 149);
            });
    });

    Servoctl servoctl({QStringLiteral("set"), bus->port_path(), QStringLiteral("p1=150"),
        QStringLiteral("td=20")});
    // These two mishaps come from outside the servo, so the test brings them about itself once the
    // write of P1 has been heard.
    if (what == Mishap::Unplugged || what == Mishap::Interrupted) {
        // Keeps the event loop running while it polls, and ends the test if no write of a setting
        // is heard in time.
        QTRY_VERIFY_WITH_TIMEOUT(!settings_written(writes_heard(*bus)).isEmpty(), WAIT_MS);
        if (what == Mishap::Unplugged)
            bus->unplug();
        else
            ::kill(pid_t(servoctl.process().processId()), SIGINT);
    }
    QVERIFY(servoctl.finish());
    // Both conditions share one check, so a failure shows the exit code and the error text
    // together.
    QVERIFY2(servoctl.exit_code() == exit_code && servoctl.err().contains(message),
        qPrintable(
            QStringLiteral("exit code %1: %2").arg(servoctl.exit_code()).arg(servoctl.err())));

    // Every write of a setting that left was followed by its save, unless
    // the line itself went away.
    const QList<QByteArray> writes = writes_heard(*bus);
    // With P1 and TD both sent, the writes are P1, save, TD, save: each setting at index i needs a
    // save at i + 1.
    for (int index = 0; index < writes.size(); ++index)
        if (frame_item(writes.at(index)) != SAVE_FILE && what != Mishap::Unplugged) {
            // Has to come before the lookup: on failure it leaves the test, so at() is never asked
            // for an entry past the end.
            QVERIFY(index + 1 < writes.size());
            QCOMPARE(frame_item(writes.at(index + 1)), SAVE_FILE);
        }
    // The value really held is printed on standard output too, and not the 150 that was asked for.
    if (what == Mishap::HeldOtherwise)
        QVERIFY(servoctl.out().contains(QLatin1String("p1                  149")));
    // Saves are not in this list, so a lone P1 proves that TD was never sent after the silence.
    if (what == Mishap::FallsSilent)
        QCOMPARE(settings_written(writes), QList<std::uint8_t>({P1}));
}

// Runs on a QCoreApplication, so no display is needed. The moc output is included below because
// the class is declared in this source file.
QTEST_GUILESS_MAIN(tst_servoctl_refusals)
#include "tst_servoctl_refusals.moc"
