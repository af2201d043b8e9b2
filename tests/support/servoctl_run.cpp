/*
 * Runs servoctl as a child process and reads what came of it. A Servoctl starts the program in its
 * constructor, finish() waits for the end, and out() and err() gather the text; run_servoctl()
 * does this in one go. The other functions judge results: some pick out the writes a virtual bus
 * heard or compare a servo with a new one, others cut printed text into lines and table rows.
 */
#include "support/servoctl_run.h"

#include "config/item_codes.h"
#include "config/parameter_items.h"
#include "config/settings_table.h"
#include "link/bus_frame.h"
#include "sim/virtual_bus.h"

#include <QProcessEnvironment>

Servoctl::Servoctl(const QStringList &arguments, const QString &input_path,
    const QString &error_path, const QStringList &runner)
{
    // The rest of the test's environment is passed on. Environment and redirections must be set
    // before start() to have an effect.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QLatin1String(name));
    child.setProcessEnvironment(environment);
    if (!input_path.isEmpty())
        child.setStandardInputFile(input_path);
    if (!error_path.isEmpty())
        child.setStandardErrorFile(error_path);
    // The runner's first word becomes the program, and its other words come before servoctl's path
    // and arguments.
    if (runner.isEmpty())
        child.start(QStringLiteral(SERVOCTL_PROGRAM), arguments);
    else
        child.start(runner.first(),
            runner.mid(1) + QStringList{QStringLiteral(SERVOCTL_PROGRAM)} + arguments);
    // Closing the pipe gives servoctl an end of file, so that reading standard input cannot make
    // it wait forever.
    if (input_path.isEmpty() && child.waitForStarted(RUN_MS))
        child.closeWriteChannel();
}

Servoctl::~Servoctl()
{
    if (child.state() != QProcess::NotRunning) {
        child.kill();
        child.waitForFinished(RUN_MS);
    }
}

bool Servoctl::finish()
{
    // waitForFinished() also returns false for a process that has already ended, so the answer
    // comes from the state instead.
    if (child.state() != QProcess::NotRunning)
        child.waitForFinished(RUN_MS);
    return child.state() == QProcess::NotRunning && child.exitStatus() == QProcess::NormalExit;
}

QString Servoctl::out()
{
    // Reading takes the bytes out of the process, so they are kept here and each call returns the
    // whole text. Decoding it whole keeps a character intact that was split between two reads.
    output += child.readAllStandardOutput();
    return QString::fromLocal8Bit(output);
}

QString Servoctl::err()
{
    errors += child.readAllStandardError();
    return QString::fromLocal8Bit(errors);
}

ServoctlRun run_servoctl(const QStringList &arguments)
{
    Servoctl servoctl(arguments);
    ServoctlRun run;
    // Waiting comes first, so that the exit code and both texts are complete.
    run.finished = servoctl.finish();
    run.exit_code = servoctl.exit_code();
    run.out = servoctl.out();
    run.err = servoctl.err();
    return run;
}

QList<QByteArray> writes_heard(const VirtualBus &bus)
{
    QList<QByteArray> writes;
    for (const HeardFrame &frame : bus.heard())
        if (BusFrame::byte_at(frame.bytes, BusFrame::OFFSET_PRIM) == BusFrame::PRIM_WRITE)
            writes << frame.bytes;
    return writes;
}

QList<std::uint8_t> settings_written(const QList<QByteArray> &writes)
{
    QList<std::uint8_t> items;
    for (const QByteArray &write : writes)
        if (setting_of(frame_item(write)))
            items << frame_item(write);
    return items;
}

bool untouched(const VirtualBus &bus, int index)
{
    const ServoModel servo = bus.servo(index);
    // A new model of the same slot and ID gives the expected values, which both the live and the
    // saved ones must match. Any move also counts as a touch.
    const ServoModel fresh(servo.slot(), servo.app_id());
    for (const Setting &setting : SERVO_SETTINGS)
        if (servo.live_value(setting.item) != fresh.saved_value(setting.item)
            || servo.saved_value(setting.item) != fresh.saved_value(setting.item))
            return false;
    return servo.save_count() == 0 && servo.moves().isEmpty();
}

QStringList lines_of(const QString &text)
{
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QMap<int, QMap<QString, QString>> table_rows(const QString &out, const QString &key)
{
    QStringList lines = lines_of(out);
    while (!lines.isEmpty() && !lines.first().startsWith(QLatin1String("id ")))
        lines.removeFirst();
    QMap<int, QMap<QString, QString>> rows;
    if (lines.isEmpty())
        return rows;
    const QStringList headings = lines.first().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &line : lines.mid(1)) {
        const QStringList cells = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QMap<QString, QString> row;
        // Cells are matched to headings by position, and surplus cells are dropped. "id slot p1"
        // over "258 1 150" gives row 1 with id 258, slot 1 and p1 150.
        for (int column = 0; column < qMin(cells.size(), headings.size()); ++column)
            row.insert(headings.at(column), cells.at(column));
        // A key that is missing or not a number files the row under 0, and a later row with the
        // same number replaces the earlier one.
        rows.insert(row.value(key).toInt(), row);
    }
    return rows;
}
