// servo-sim's command line: which servos it plays and how they start.

#include "config/parameter_items.h"
#include "config/settings_file.h"
#include "sim/virtual_bus.h"
#include "support/settings_json.h"
#include "tools/sim_options.h"

#include <QCommandLineParser>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Puts a program name in front, since QCommandLineParser::parse() skips the first entry. A failure
// in Qt's parser and one in read_sim_options() come out alike, as nullopt with the reason in
// error, so a test need not know which of the two stages refused the arguments.
std::optional<SimOptions> parse(const QStringList &arguments, QString &error)
{
    QCommandLineParser parser;
    add_sim_options(parser);
    if (!parser.parse(QStringList{QStringLiteral("servo-sim")} + arguments)) {
        error = parser.errorText();
        return std::nullopt;
    }
    return read_sim_options(parser, error);
}

// Flattens the servos into one text in their stored order, such as "1:257 2:258", so that a single
// QCOMPARE checks slots, application IDs and order, and a failure prints both lists in readable
// form.
QString servo_list(const SimOptions &options)
{
    QStringList servos;
    for (const SimServo &servo : options.servos)
        servos << QStringLiteral("%1:%2").arg(servo.slot).arg(servo.app_id);
    return servos.join(QLatin1Char(' '));
}

} // namespace

// Qt Test runs each private slot as a test and calls the slot of the same name with _data first,
// once, to fill the rows that the test then goes through. A data slot therefore has to keep the
// exact name of its test.
class tst_sim_options : public QObject
{
    Q_OBJECT

private slots:
    void places_servos_data();
    void places_servos();
    void rejects_nonsense_data();
    void rejects_nonsense();
    void starting_values_reach_the_servos();
    void saved_settings_replay_a_servo();
    void bad_settings_files_are_refused_data();
    void bad_settings_files_are_refused();
    void echo_and_verbose();
};

void tst_sim_options::places_servos_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("servos");

    // Without a given application ID a servo gets 256 plus its slot, so slot 1 answers to 257.
    QTest::newRow("default: one on slot 1") << QStringList{} << "1:257";
    QTest::newRow("three") << QStringList{"--servos", "3"} << "1:257 2:258 3:259";
    QTest::newRow("short option") << QStringList{"-n", "2"} << "1:257 2:258";
    // Slots fill from 1 upwards and the 32nd servo wraps round to slot 0. Its ID follows the slot,
    // not the position: 256 + 0 = 256, where counting on would have given 288.
    QTest::newRow("all 32, the last on slot 0")
        << QStringList{"--servos", "32"}
        << "1:257 2:258 3:259 4:260 5:261 6:262 7:263 8:264 9:265 10:266 11:267 12:268 13:269 "
           "14:270 15:271 16:272 17:273 18:274 19:275 20:276 21:277 22:278 23:279 24:280 "
           "25:281 26:282 27:283 28:284 29:285 30:286 31:287 0:256";
    // Decimal and hexadecimal IDs are both accepted: 0x0102 is 1 * 256 + 2 = 258. The servos keep
    // the order of the arguments and are not sorted by slot.
    QTest::newRow("slot and application ID")
        << QStringList{"--servo", "3:600", "--servo", "0:0x0102"} << "3:600 0:258";
    // A conversion that guesses the base from the prefix would read 010 as octal and give 8.
    QTest::newRow("a leading zero is still decimal") << QStringList{"--servo", "3:010"} << "3:10";
    // The ID left out follows the same rule as with --servos: 256 + 31 = 287.
    QTest::newRow("slot alone") << QStringList{"--servo", "31"} << "31:287";
    QTest::newRow("application ID 0 is allowed") << QStringList{"--servo", "5:0"} << "5:0";
    // The top of the 16-bit range; 65536, one more, is among the refused rows below.
    QTest::newRow("highest application ID") << QStringList{"--servo", "5:65535"} << "5:65535";
}

void tst_sim_options::places_servos()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, servos);
    QString error;
    const auto options = parse(arguments, error);
    // Leaves the test when parsing failed, so the next line never dereferences an empty optional.
    QVERIFY2(options, qPrintable(error));
    QCOMPARE(servo_list(*options), servos);
}

void tst_sim_options::rejects_nonsense_data()
{
    // The complaint is only a fragment that the error has to contain, mostly the option or value
    // as typed, so the wording around it can change without breaking the rows.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("complaint");

    QTest::newRow("no servos") << QStringList{"--servos", "0"} << "--servos 0";
    QTest::newRow("33 servos") << QStringList{"--servos", "33"} << "--servos 33";
    QTest::newRow("count not a number") << QStringList{"--servos", "two"} << "--servos two";
    QTest::newRow("slot 32") << QStringList{"--servo", "32:1"} << "--servo 32:1";
    // The parser takes the word after --servo as its value even though it begins with a dash, so
    // this reaches the slot check instead of failing as an unknown option.
    QTest::newRow("negative slot") << QStringList{"--servo", "-1:1"} << "--servo -1:1";
    QTest::newRow("application ID too big") << QStringList{"--servo", "1:65536"} << "65536";
    QTest::newRow("application ID not a number") << QStringList{"--servo", "1:x"} << "1:x";
    QTest::newRow("bare 0x") << QStringList{"--servo", "1:0x"} << "1:0x";
    // Found by fuzzing: Qt's own conversion takes a second prefix.
    QTest::newRow("0x twice") << QStringList{"--servo", "1:0x0x10"} << "1:0x0x10";
    QTest::newRow("two on one slot") << QStringList{"--servo", "4:1", "--servo", "4:2"} << "slot 4";
    QTest::newRow("both ways of placing")
        << QStringList{"--servos", "2", "--servo", "4:2"} << "not both";
    QTest::newRow("unknown item") << QStringList{"--set", "P9=1"} << "P9=1";
    // An item can be given by its code as well as by name, so a plain number is well formed here
    // and has to be refused for naming no item.
    QTest::newRow("undefined item code") << QStringList{"--set", "3=1"} << "3=1";
    // This row and the next lie one step outside what 16 bits can hold, read as unsigned (up to
    // 65535) or as signed (down to -32768).
    QTest::newRow("value too big") << QStringList{"--set", "P1=65536"} << "P1=65536";
    QTest::newRow("value too small") << QStringList{"--set", "P1=-32769"} << "P1=-32769";
    QTest::newRow("no value") << QStringList{"--set", "P1"} << "P1";
    // The slot before the colon must belong to a servo placed on the same command line; only slot
    // 3 is filled here.
    QTest::newRow("value for a slot without servo")
        << QStringList{"--servo", "3", "--set", "4:P1=1"} << "no servo on slot 4";
    QTest::newRow("stray argument") << QStringList{"extra"} << "extra";
    QTest::newRow("unknown option") << QStringList{"--bogus"} << "bogus";
    // A huge argument is shown cut short, so that the error stays one short line.
    const QString huge(120000, QLatin1Char('x'));
    QTest::newRow("huge --servo") << QStringList{"--servo", huge} << "--servo xxxxxxxxxx";
    QTest::newRow("huge --set") << QStringList{"--set", huge} << "--set xxxxxxxxxx";
    QTest::newRow("huge --load") << QStringList{"--load", "/none/" + huge} << "--load /none/xxxx";
    QTest::newRow("huge stray argument") << QStringList{huge} << "unexpected argument: xxxx";
}

void tst_sim_options::rejects_nonsense()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, complaint);
    QString error;
    QVERIFY(!parse(arguments, error));
    QVERIFY2(error.contains(complaint), qPrintable(error));
    // Holds for every row, not just the huge ones. The failure text is cut as well, so a broken
    // limit does not flood the test log.
    QVERIFY2(error.size() <= 200, qPrintable(error.left(300)));
}

void tst_sim_options::starting_values_reach_the_servos()
{
    QString error;
    // Covers the three ways to name an item: in lower case, by name behind a slot, and by
    // hexadecimal code. Without a slot a value goes to both servos; with "7:" it goes to the
    // second one only.
    const auto options = parse({"--servo", "3:600", "--servo", "7:601", "--set", "p1=150", "--set",
                                   "7:LEFT_POINT_OFFSET=-300", "--set", "0x04=2"},
        error);
    QVERIFY2(options, qPrintable(error));

    VirtualBus bus;
    apply_sim_options(bus, *options);
    QCOMPARE(bus.servo_count(), 2);
    // The index is the order in which the servos were placed, not the slot: 0 is slot 3 and 1 is
    // slot 7.
    const ServoModel first = bus.servo(0);
    const ServoModel second = bus.servo(1);
    QCOMPARE(first.slot(), 3);
    QCOMPARE(int(first.app_id()), 600);
    QCOMPARE(int(first.saved_value(P1)), 150);
    QCOMPARE(int(second.saved_value(P1)), 150);
    QCOMPARE(int(first.saved_value(RANGE)), 2);
    // Values are held as 16 bits, so negative ones compare in two's complement: -200 is 65336 and
    // -300 is 65236. The first servo still has its default of -200, which shows that the value for
    // slot 7 did not spread.
    QCOMPARE(int(first.saved_value(LEFT_POINT_OFFSET)), 0xFFFF & -200);
    QCOMPARE(int(second.saved_value(LEFT_POINT_OFFSET)), 0xFFFF & -300);
    // A starting value has to be in effect at once, not only after a power cycle brings back the
    // saved ones.
    QCOMPARE(int(second.live_value(LEFT_POINT_OFFSET)), 0xFFFF & -300);
}

void tst_sim_options::saved_settings_replay_a_servo()
{
    QTemporaryDir folder;
    ServoSettings kept;
    // The file names the servo on slot 3, yet it is loaded into slot 7 below: the prefix on the
    // command line picks the target, not the slot or ID kept in the file.
    kept.app_id = 600;
    kept.slot = 3;
    // Entry i belongs to servo_param_prims[i], so this list must keep the order and the length of
    // that array.
    const int values[] = {RANGE_180, 151, 61, 31, 9, 1, 4, -301, 302};
    for (std::size_t i = 0; i < servo_param_prims.size(); ++i)
        kept.values.insert(servo_param_prims[i], values[i]);
    QFile file(folder.filePath("kept.json"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(kept.to_json());
    // Closing writes out what is still buffered; parse() opens the file again by its name.
    file.close();

    // All servos, or the one on a slot; --set goes on top of the file.
    QString error;
    const auto options = parse({"--servo", "3:600", "--servo", "7:601", "--load",
                                   "7:" + file.fileName(), "--set", "7:P2=5"},
        error);
    QVERIFY2(options, qPrintable(error));
    VirtualBus bus;
    apply_sim_options(bus, *options);
    const ServoModel untouched = bus.servo(0);
    const ServoModel replayed = bus.servo(1);
    // 120 is the value P1 has when nothing is loaded or set, so the file's 151 did not reach slot
    // 3.
    QCOMPARE(int(untouched.saved_value(P1)), 120);
    for (std::size_t i = 0; i < servo_param_prims.size(); ++i) {
        const std::uint8_t item = servo_param_prims[i];
        // P2 is 61 in the file, but --set wins and makes it 5.
        const int expected = item == P2 ? 5 : values[i];
        QCOMPARE(int(replayed.saved_value(item)), 0xFFFF & expected);
    }
    // Without a slot prefix the file goes to each servo on the line.
    const auto everyone = parse({"--servos", "2", "--load", file.fileName()}, error);
    QVERIFY2(everyone, qPrintable(error));
    VirtualBus both;
    apply_sim_options(both, *everyone);
    QCOMPARE(int(both.servo(0).saved_value(P1)), 151);
    QCOMPARE(int(both.servo(1).saved_value(P1)), 151);
}

void tst_sim_options::bad_settings_files_are_refused_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("prefix"); // before the path
    QTest::addColumn<QString>("reason");

    QTest::newRow("not JSON") << QByteArray("P1=150") << QString() << "not valid JSON";
    QTest::newRow("empty") << QByteArray() << QString() << "the file is empty";
    // No --servo is given, so the only servo is the default one on slot 1 and slot 9 is empty.
    QTest::newRow("no servo on the slot") << QByteArray("{}") << "9:"
                                          << "no servo on slot 9";
    // The name goes through "%s" because addRow() takes a printf format, in which a percent sign
    // in the name would be misread.
    for (const InexactFile &file : inexact_settings_files())
        QTest::addRow("%s", file.name) << file.text << QString() << file.reason;
}

void tst_sim_options::bad_settings_files_are_refused()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, prefix);
    QFETCH(QString, reason);

    QTemporaryDir folder;
    QFile file(folder.filePath("bad.json"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();
    QString error;
    QVERIFY(!parse({"--load", prefix + file.fileName()}, error));
    // The error has to open with the option it is about, whichever check refused the file.
    QVERIFY2(error.startsWith("--load "), qPrintable(error));
    QVERIFY2(error.contains(reason), qPrintable(error));
}

void tst_sim_options::echo_and_verbose()
{
    QString error;
    // The defaults with no arguments: echo on, verbose off. The second parse flips both, so
    // neither can pass by being stuck at one value.
    const auto plain = parse({}, error);
    QVERIFY(plain);
    QVERIFY(plain->echo);
    QVERIFY(!plain->verbose);
    const auto quiet_line = parse({"--no-echo", "-v"}, error);
    QVERIFY(quiet_line);
    QVERIFY(!quiet_line->echo);
    QVERIFY(quiet_line->verbose);
}

// Runs the tests with a QCoreApplication, so they need no display. The moc file is included below
// because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(tst_sim_options)
#include "tst_sim_options.moc"
