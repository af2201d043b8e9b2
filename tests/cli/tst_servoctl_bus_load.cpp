// servoctl load and save for a robot: one servo's settings into many
// servos, a bus file into each servo its own, save --all then load --all,
// one full bus copied from one servo, and the guard on an ID that two slots
// share. Run as processes against virtual servos, judged by what each servo
// saved and how often.

#include "config/bus_settings.h"
#include "config/item_codes.h"
#include "config/parameter_items.h"
#include "link/bus_frame.h"
#include "sim/pty_line.h"
#include "support/servoctl_run.h"
#include "support/settings_json.h"
#include "support/virtual_line.h"

#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

namespace {

// Limit for the wait on servoctl's question, the same as for a whole run.
constexpr int WAIT_MS = Servoctl::RUN_MS;
/// What a new virtual servo holds.
constexpr int NEW_P1 = 120;
// The expected values below count on these two: a servo is written only where the file differs
// from them.
constexpr int NEW_TD = 8;

/// Five servos in slots 0 to 4, IDs 257 to 261.
const QList<std::pair<int, std::uint16_t>> FIVE{{0, 257}, {1, 258}, {2, 259}, {3, 260}, {4, 261}};

// True only if the file opened and took every byte. QFile closes it on leaving the scope, so
// servoctl can read it as soon as this returns.
bool write_file(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

/// One servo's settings: a new servo's, with P1 = 150 and TD = 12.
QByteArray one_servo_file()
{
    return with_setting(new_servo_settings(150), QStringLiteral("td"), 12);
}

/// A bus file with entries for 257 (P1 = 11), 258 (P1 = 12, TD = 5), 261
/// (P1 = 150, TD = 12) and 300, which is not on the line; the rest as new.
QByteArray bus_file()
{
    QString error;
    QList<ServoSettings> servos
        = *bus_settings::from_json(new_bus_settings({257, 258, 261, 300}, NEW_P1), error);
    // Positions follow the ID list above: 0 is 257, 1 is 258, 2 is 261, and 3, for 300, stays as
    // new. A change to that list has to be followed here.
    servos[0].values.insert(P1, 11);
    servos[1].values.insert(P1, 12);
    servos[1].values.insert(TD, 5);
    servos[2].values.insert(P1, 150);
    servos[2].values.insert(TD, 12);
    return bus_settings::to_json(servos);
}

/// The application IDs that the bus heard a write to.
QList<std::uint16_t> written_ids(const VirtualBus &bus)
{
    // Each ID is kept once and the list is sorted, so it tells which servos were written but not
    // in what order or how often. Expected lists must be in ascending order.
    QList<std::uint16_t> ids;
    for (const QByteArray &write : writes_heard(bus))
        if (!ids.contains(BusFrame::app_id(write)))
            ids << BusFrame::app_id(write);
    std::sort(ids.begin(), ids.end());
    return ids;
}

} // namespace

// Qt Test calls init() before and cleanup() after each test and each row of a table, so every run
// finds fresh copies of arm.json and bus.json and a new VirtualLine. Nothing carries over from one
// row to the next.
class tst_servoctl_bus_load : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void load_writes_each_servo_chosen_and_no_other_data();
    void load_writes_each_servo_chosen_and_no_other();
    void load_asks_once_for_every_servo_data();
    void load_asks_once_for_every_servo();
    void save_all_then_load_all_puts_every_servo_back();
    void one_servos_settings_copied_to_the_31_others();
    void a_write_to_one_servo_whose_id_two_slots_share_is_refused_data();
    void a_write_to_one_servo_whose_id_two_slots_share_is_refused();

private:
    // Owned by the fixture: made in init(), deleted and set back to null in cleanup(). Valid only
    // while a test runs, so the _data functions use the mark {dir} in place of its path.
    QTemporaryDir *folder = nullptr;
};

void tst_servoctl_bus_load::init()
{
    // A new directory each time, so a file saved by one test cannot be read by another.
    folder = new QTemporaryDir;
    QVERIFY(folder->isValid());
    QVERIFY(write_file(folder->filePath(QStringLiteral("arm.json")), one_servo_file()));
    QVERIFY(write_file(folder->filePath(QStringLiteral("bus.json")), bus_file()));
}

void tst_servoctl_bus_load::cleanup()
{
    // Deleting the object also removes the directory and the files in it.
    delete folder;
    folder = nullptr;
}

void tst_servoctl_bus_load::load_writes_each_servo_chosen_and_no_other_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exit_code");
    /// For each servo (IDs 257 to 261; 261 holds P1 = 150 and TD = 12 to begin
    /// with), what it has saved afterwards and how often it saved.
    QTest::addColumn<QList<int>>("p1");
    QTest::addColumn<QList<int>>("td");
    QTest::addColumn<QList<int>>("saves");
    /// The servos in the table of what each holds, by ID.
    QTest::addColumn<QList<int>>("table");
    /// How standard output begins: what would change on the first servo.
    QTest::addColumn<QString>("preview");
    // Text that standard error must contain; when it is empty, standard error is not checked.
    QTest::addColumn<QString>("problem");

    // The last entry is 150, not 120, because the test sets up servo 261 that way before servoctl
    // runs.
    const QList<int> as_new_p1{NEW_P1, NEW_P1, NEW_P1, NEW_P1, 150};
    const QList<int> as_new_td{NEW_TD, NEW_TD, NEW_TD, NEW_TD, 12};
    const QList<int> no_saves{0, 0, 0, 0, 0};
    const QString arm_into_258 = QStringLiteral("Servo ID 258 in slot 1:\n  p1                  "
                                                "120 -> 150\n  td                  8 -> 12\n");
    const QString arm_into_257 = QString(arm_into_258).replace("258 in slot 1", "257 in slot 0");
    // Only p1 is listed: the entry for 257 has TD as new, which is what the servo holds already.
    const QString bus_into_257
        = QStringLiteral("Servo ID 257 in slot 0:\n  p1                  120 -> 11\n");
    // {dir} is the folder of the files.
    QTest::newRow("a settings file into --ids")
        << QStringList{"{dir}/arm.json", "--ids", "258,260"} << 0
        << QList<int>{NEW_P1, 150, NEW_P1, 150, 150} << QList<int>{NEW_TD, 12, NEW_TD, 12, 12}
        << QList<int>{0, 2, 0, 2, 0} << QList<int>{258, 260} << arm_into_258 << QString();
    // Servo 261 holds P1 = 150 and TD = 12 already, so it gets no write and no save, yet it still
    // has its row in the table.
    QTest::newRow("a settings file into --all, one servo holding it already")
        << QStringList{"{dir}/arm.json", "--all"} << 0 << QList<int>{150, 150, 150, 150, 150}
        << QList<int>{12, 12, 12, 12, 12} << QList<int>{2, 2, 2, 2, 0}
        << QList<int>{257, 258, 259, 260, 261} << arm_into_257 << QString();
    // Saves follow the settings that differ: 257 changes P1 alone, 1 save; 258 changes P1 and TD,
    // 2 saves; 261 matches its entry, none. 259 and 260 have no entry, so they are left alone and
    // out of the table. The entry for 300, which is not on the line, does not spoil exit code 0.
    QTest::newRow("a bus file into --all, each servo its own entry")
        << QStringList{"{dir}/bus.json", "--all"} << 0 << QList<int>{11, 12, NEW_P1, NEW_P1, 150}
        << QList<int>{NEW_TD, 5, NEW_TD, NEW_TD, 12} << QList<int>{1, 2, 0, 0, 0}
        << QList<int>{257, 258, 261} << bus_into_257 << QString();
    // An ID named in --ids but absent from the file gives exit code 6. The others are still
    // written: 257 takes its P1 = 11.
    QTest::newRow("a bus file into --ids, one of them not in it")
        << QStringList{"{dir}/bus.json", "--ids", "257,259"} << 6
        << QList<int>{11, NEW_P1, NEW_P1, NEW_P1, 150} << as_new_td << QList<int>{1, 0, 0, 0, 0}
        << QList<int>{257} << bus_into_257
        << "bus.json holds no settings for servo ID 259: it was not written.";
    // Here one ID that does not answer stops the whole load: 258 is on the line, but nothing is
    // previewed or written.
    QTest::newRow("an ID that does not answer")
        << QStringList{"{dir}/arm.json", "--ids", "258,999"} << 4 << as_new_p1 << as_new_td
        << no_saves << QList<int>{} << QString() << "No servo answered to ID 999 on {port}.";
    // A dry run tells by its exit code whether there is anything to write: 1 here, with the
    // preview but no table, and 0 in the next row, where 261 matches its entry.
    QTest::newRow("a dry run that would write")
        << QStringList{"{dir}/arm.json", "--all", "--dry-run"} << 1 << as_new_p1 << as_new_td
        << no_saves << QList<int>{} << arm_into_257 << QString();
    QTest::newRow("a dry run of servos that hold the file")
        << QStringList{"{dir}/bus.json", "--ids", "261", "--dry-run"} << 0 << as_new_p1 << as_new_td
        << no_saves << QList<int>{} << QString() << QString();
}

void tst_servoctl_bus_load::load_writes_each_servo_chosen_and_no_other()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exit_code);
    QFETCH(QList<int>, p1);
    QFETCH(QList<int>, td);
    QFETCH(QList<int>, saves);
    QFETCH(QList<int>, table);
    QFETCH(QString, preview);
    QFETCH(QString, problem);

    VirtualLine line(FIVE);
    QVERIFY(line.started);
    // Index 4 is servo 261. These values are put in before servoctl starts and do not count as
    // saves, since the rows expect 0 for this servo.
    line.set(4, P1, 150);
    line.set(4, TD, 12);
    for (QString &argument : arguments)
        argument.replace(QLatin1String("{dir}"), folder->path());
    // A real load would ask before it writes, and this run has nobody to answer, so --yes is
    // added. A dry run goes without it.
    const bool dry_run = arguments.contains(QLatin1String("--dry-run"));
    if (!dry_run)
        arguments << QStringLiteral("--yes");

    const ServoctlRun run = run_servoctl(QStringList{"load", line.path()} + arguments);
    QVERIFY(run.finished);
    // QVERIFY2 in place of QCOMPARE, so that a wrong exit code is reported with what servoctl
    // said.
    QVERIFY2(run.exit_code == exit_code, qPrintable(run.err));
    if (!problem.isEmpty())
        QVERIFY2(
            run.err.contains(QString(problem).replace("{port}", line.path())), qPrintable(run.err));
    // Built in the order of FIVE, which is ascending by ID, to match the sorted list from
    // written_ids().
    QList<std::uint16_t> written;
    for (int index = 0; index < FIVE.size(); ++index) {
        const QString servo = QString::number(FIVE.at(index).second);
        QVERIFY2(line.saved(index, P1) == p1.at(index), qPrintable(servo));
        QVERIFY2(line.saved(index, TD) == td.at(index), qPrintable(servo));
        QVERIFY2(line.bus.servo(index).save_count() == saves.at(index), qPrintable(servo));
        if (saves.at(index) > 0)
            written << FIVE.at(index).second;
    }
    // Nothing went to a servo that had nothing to take.
    QCOMPARE(written_ids(line.bus), written);

    // Keyed by ID here, not by slot as in the default, so the keys compare directly with the
    // expected table.
    const QMap<int, QMap<QString, QString>> rows = table_rows(run.out, QStringLiteral("id"));
    QCOMPARE(rows.keys(), table);
    for (int index = 0; index < FIVE.size(); ++index)
        if (rows.contains(FIVE.at(index).second)) {
            const QMap<QString, QString> row = rows.value(FIVE.at(index).second);
            QCOMPARE(row.value("slot"), QString::number(FIVE.at(index).first));
            // The table must show what the servo holds after the load, including values that were
            // there before it.
            QCOMPARE(row.value("p1"), QString::number(p1.at(index)));
            QCOMPARE(row.value("td"), QString::number(td.at(index)));
        }
    // Before anything is written, what would change on each servo; nothing
    // for a servo that holds the file already.
    QVERIFY2(run.out.startsWith(preview), qPrintable(run.out));
    // Holds for every row: 261 is either not chosen or already has what the file would give it. An
    // empty preview matches any output in the check above, so for those rows this is the only test
    // of the preview.
    QVERIFY2(!run.out.contains(QLatin1String("Servo ID 261")), qPrintable(run.out));
}

void tst_servoctl_bus_load::load_asks_once_for_every_servo_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("exit_code");
    QTest::addColumn<bool>("written");

    // Only the answer differs between the rows. Refusing gives exit code 1 and must leave all
    // three servos as they were.
    QTest::newRow("yes") << QByteArray("y\n") << 0 << true;
    QTest::newRow("no") << QByteArray("n\n") << 1 << false;
}

void tst_servoctl_bus_load::load_asks_once_for_every_servo()
{
    QFETCH(QByteArray, answer);
    QFETCH(int, exit_code);
    QFETCH(bool, written);

    VirtualLine line({{1, 258}, {2, 259}, {3, 260}});
    QVERIFY(line.started);
    // servoctl gets the slave end as its terminal and the test types at the master end. It must be
    // open before servoctl starts, as its path is passed along.
    PtyLine terminal;
    QVERIFY(terminal.open());
    // Started without waiting for its end, unlike run_servoctl(), because the test has to answer
    // while the process runs.
    Servoctl servoctl({QStringLiteral("load"), line.path(), folder->filePath("arm.json"),
                          QStringLiteral("--all")},
        terminal.slave_path());
    // Waits for the question itself. An answer typed earlier would not prove that servoctl had
    // asked and waited.
    QTRY_VERIFY_WITH_TIMEOUT(servoctl.err().contains(QLatin1String("[y/N]")), WAIT_MS);
    QVERIFY2(servoctl.err().contains(
                 QLatin1String("Write the settings shown to 3 servos and save them? [y/N] ")),
        qPrintable(servoctl.err()));
    // Nothing leaves before the answer.
    QVERIFY(writes_heard(line.bus).isEmpty());
    // The newline in the answer ends the typed line. The count shows that the terminal took all of
    // it.
    QCOMPARE(::write(terminal.master_fd(), answer.constData(), size_t(answer.size())),
        ssize_t(answer.size()));
    QVERIFY(servoctl.finish());
    QVERIFY2(servoctl.exit_code() == exit_code, qPrintable(servoctl.err()));
    for (int index = 0; index < 3; ++index) {
        // On yes, P1 goes from 120 to 150 and TD from 8 to 12, which makes 2 saves on each servo.
        // One answer covers all three.
        QCOMPARE(line.saved(index, P1), written ? 150 : NEW_P1);
        QCOMPARE(line.bus.servo(index).save_count(), written ? 2 : 0);
    }
    if (!written)
        QVERIFY(servoctl.err().contains(QLatin1String("Nothing was written.")));
}

void tst_servoctl_bus_load::save_all_then_load_all_puts_every_servo_back()
{
    VirtualLine line(FIVE);
    QVERIFY(line.started);
    // Each servo needs values of its own; with equal ones, settings filed under the wrong ID would
    // go unseen.
    line.tell_apart();
    const QString file = folder->filePath(QStringLiteral("robot.json"));
    const ServoctlRun save = run_servoctl({QStringLiteral("save"), line.path(), file, "--all"});
    QVERIFY(save.finished);
    QVERIFY2(save.exit_code == 0, qPrintable(save.err));
    // The settings go to the file, so standard output stays empty.
    QCOMPARE(save.out, QString());
    QVERIFY(writes_heard(line.bus).isEmpty());

    QString error;
    // The file is read back through the library, which checks its contents apart from the load
    // command. This copy is also the reference for the end of the test.
    const std::optional<QList<ServoSettings>> kept = bus_settings::load(file, error);
    QVERIFY2(kept, qPrintable(error));
    QCOMPARE(kept->size(), FIVE.size());
    for (int index = 0; index < FIVE.size(); ++index) {
        // Entries must come in the order of FIVE, as they are matched by index here and again
        // after the load.
        QCOMPARE(kept->at(index).app_id, FIVE.at(index).second);
        QCOMPARE(kept->at(index).slot, FIVE.at(index).first);
        for (std::uint8_t item : servo_param_prims)
            QCOMPARE(kept->at(index).values.value(item), line.saved(index, item));
    }

    // Two servos changed since: only they are written, each back to its own.
    line.set(1, P1, 200);
    line.set(3, P1, 201);
    // A second change on servo 3, and a negative one, so restoring it takes two saves where servo
    // 1 takes one.
    line.set(3, RIGHT_POINT_OFFSET, -5);
    const ServoctlRun load
        = run_servoctl({QStringLiteral("load"), line.path(), file, "--all", "--yes"});
    QVERIFY(load.finished);
    QVERIFY2(load.exit_code == 0, qPrintable(load.err));
    // Compared with the copy read before the changes, so a servo left at 200 or 201 fails, as does
    // one that was given another's settings.
    for (int index = 0; index < FIVE.size(); ++index)
        for (std::uint8_t item : servo_param_prims)
            QCOMPARE(line.saved(index, item), kept->at(index).values.value(item));
    // Indexes 1 and 3 are IDs 258 and 260. The three servos that were not changed must not hear a
    // write.
    QCOMPARE(written_ids(line.bus), (QList<std::uint16_t>{258, 260}));
    QCOMPARE(line.bus.servo(1).save_count(), 1);
    QCOMPARE(line.bus.servo(3).save_count(), 2);
}

void tst_servoctl_bus_load::one_servos_settings_copied_to_the_31_others()
{
    QList<std::pair<int, std::uint16_t>> servos;
    for (int slot = 0; slot < BusFrame::SLOT_COUNT; ++slot)
        servos << std::make_pair(slot, std::uint16_t(257 + slot));
    VirtualLine line(servos);
    QVERIFY(line.started);
    // Only servo 0 is changed. The others stay as new and so differ from it in exactly these three
    // settings.
    line.set(0, P1, 150);
    line.set(0, TD, 12);
    line.set(0, RIGHT_POINT_OFFSET, 345);

    const QString file = folder->filePath(QStringLiteral("tuned.json"));
    // With --id the file holds one servo's settings, not a bus file, so the load below gives the
    // same values to every servo.
    const ServoctlRun save
        = run_servoctl({QStringLiteral("save"), line.path(), file, "--id", "257"});
    QVERIFY(save.finished);
    QVERIFY2(save.exit_code == 0, qPrintable(save.err));
    const ServoctlRun load
        = run_servoctl({QStringLiteral("load"), line.path(), file, "--all", "--yes"});
    QVERIFY(load.finished);
    QVERIFY2(load.exit_code == 0, qPrintable(load.err));

    for (int index = 0; index < BusFrame::SLOT_COUNT; ++index) {
        // Servo 0 can serve as the reference because it must have no saves, so it still holds what
        // was set above.
        for (std::uint8_t item : servo_param_prims)
            QVERIFY2(line.saved(index, item) == line.saved(0, item),
                qPrintable(QStringLiteral("slot %1, %2").arg(index).arg(item_label(item))));
        // Three settings differ, so each of the others saves 3 times. The servo that the file came
        // from is also covered by --all, but has nothing to take.
        QCOMPARE(line.bus.servo(index).save_count(), index == 0 ? 0 : 3);
    }
    const QMap<int, QMap<QString, QString>> rows = table_rows(load.out);
    // One row for each servo, the source included although it was not written.
    QCOMPARE(rows.size(), BusFrame::SLOT_COUNT);
    for (const QMap<QString, QString> &row : rows)
        QCOMPARE(row.value("right_point_offset"), QStringLiteral("345"));
}

void tst_servoctl_bus_load::a_write_to_one_servo_whose_id_two_slots_share_is_refused_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exit_code");
    QTest::addColumn<QString>("problem");

    // Shared by all rows; what follows it depends on the command: nothing was written, nothing was
    // sent, or no more at all for a read.
    const QString clash = QStringLiteral("Slots 1 and 3 both answer to ID 7: a write to ID 7 "
                                         "reaches both. Give one of them another ID, or take it "
                                         "off the line.");
    const QString not_written = clash
        + QStringLiteral(" Nothing was written; give --all to write to every servo on the line, "
                         "those that share an ID included.");
    // {dir} is the folder of the files.
    QTest::newRow("set, to the first servo that answers")
        << QStringList{"set", "p1=99"} << 2 << not_written;
    QTest::newRow("set --id") << QStringList{"set", "p1=99", "--id", "7"} << 2 << not_written;
    // With --yes there is no question, so it is the clash and not a missing answer that stops the
    // load.
    QTest::newRow("load --id") << QStringList{"load", "{dir}/arm.json", "--id", "7", "--yes"} << 2
                               << not_written;
    QTest::newRow("move --id") << QStringList{"move", "left", "--id", "7"} << 2
                               << clash + QStringLiteral(" Nothing was sent.");
    // One ID given through --ids is refused like --id: only --all accepts a shared ID.
    QTest::newRow("load --ids") << QStringList{"load", "{dir}/arm.json", "--ids", "7", "--yes"} << 2
                                << not_written;
    // Reading writes nothing: the clash is only told.
    QTest::newRow("read --id") << QStringList{"read", "--id", "7"} << 0 << clash;
}

// Judged on the servos: not one write frame, no save, no move.
void tst_servoctl_bus_load::a_write_to_one_servo_whose_id_two_slots_share_is_refused()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exit_code);
    QFETCH(QString, problem);

    // The two servos on ID 7 come first, and 258 stands by to show that a refused command does not
    // reach it either.
    VirtualLine line({{1, 7}, {3, 7}, {5, 258}});
    QVERIFY(line.started);
    for (QString &argument : arguments)
        argument.replace(QLatin1String("{dir}"), folder->path());
    // The line's path goes right after the command: {"set", "p1=99"} becomes set, path, p1=99.
    arguments.insert(1, line.path());
    const ServoctlRun run = run_servoctl(arguments);
    QVERIFY(run.finished);
    QVERIFY2(run.exit_code == exit_code, qPrintable(run.err));
    // The prefix ties the message to its start, so other words put before "Slots 1 and 3" would
    // fail.
    QVERIFY2(run.err.contains(QStringLiteral("servoctl: ") + problem), qPrintable(run.err));
    QCOMPARE(writes_heard(line.bus), QList<QByteArray>{});
    // Covers all three servos, so a change that came without a write frame, such as a move, is
    // found too.
    for (int index = 0; index < line.bus.servo_count(); ++index)
        QVERIFY(untouched(line.bus, index));
}

QTEST_GUILESS_MAIN(tst_servoctl_bus_load)
#include "tst_servoctl_bus_load.moc"
