// servoctl's bash completion, sourced into bash as the package installs it,
// asked for what it offers after each kind of word.

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Asks the real completion function in a child bash: the words and the cursor's place are put into
// COMP_WORDS and COMP_CWORD by hand, as bash does at a Tab, and COMPREPLY is printed and read
// back. The rows run in a temporary folder that holds just arm.json, so the file names on offer
// are known. The last test takes its expected ports from servoctl itself, since they depend on the
// machine. A child process gets up to a minute, the limit below.
constexpr int WAIT_MS = 60000;

/// What the completion offers for \a line, the cursor at its end; \a folder
/// is bash's working folder.
QStringList offered(const QString &line, const QString &folder)
{
    // A space at the end leaves an empty last word, which is how a new word is asked for:
    // "servoctl " becomes two words and COMP_CWORD is 1.
    QStringList words = line.split(QLatin1Char(' '));
    QStringList quoted;
    // The quotes keep the empty word as an array element and stop bash from expanding the others.
    // A word in a row must therefore not contain a single quote.
    for (const QString &word : words)
        quoted << QLatin1Char('\'') + word + QLatin1Char('\'');
    // The program's folder goes first on PATH, so that the completion calls the servoctl under
    // test and not one installed on the machine.
    const QString script = QStringLiteral(
        "PATH=\"$SERVOCTL_DIR:$PATH\"; source \"$COMPLETION\"; "
        "COMP_WORDS=(%1); COMP_CWORD=%2; _servoctl; printf '%s\\n' \"${COMPREPLY[@]}\"")
                               .arg(quoted.join(QLatin1Char(' ')))
                               .arg(words.size() - 1);
    QProcess bash;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Both paths travel in the environment instead of being pasted into the script, so spaces or
    // quotes in them need no escaping.
    environment.insert(
        QStringLiteral("SERVOCTL_DIR"), QFileInfo(QStringLiteral(SERVOCTL_PROGRAM)).absolutePath());
    environment.insert(QStringLiteral("COMPLETION"), QStringLiteral(SERVOCTL_COMPLETION));
    bash.setProcessEnvironment(environment);
    bash.setWorkingDirectory(folder);
    bash.start(QStringLiteral("bash"), {QStringLiteral("-c"), script});
    // An empty list here would pass the rows that expect no offers, so a timeout returns a text
    // that matches none.
    if (!bash.waitForFinished(WAIT_MS))
        return {QStringLiteral("(bash did not finish)")};
    // With nothing on offer printf still prints one bare newline; skipping empty parts turns that
    // into an empty list.
    QStringList words_offered = QString::fromLocal8Bit(bash.readAllStandardOutput())
                                    .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    words_offered.sort();
    return words_offered;
}

// Applied to the expected words, because offered() sorts its own: the order of the offers is not
// tested.
QStringList sorted(QStringList words)
{
    words.sort();
    return words;
}

} // namespace

class tst_bash_completion : public QObject
{
    Q_OBJECT

private slots:
    void offers_what_servoctl_takes_data();
    void offers_what_servoctl_takes();
    void offers_the_ports_servoctl_lists();
};

void tst_bash_completion::offers_what_servoctl_takes_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("commands") << "servoctl "
                              << QStringList{"--help", "--version", "diff", "get", "load", "move",
                                     "ports", "read", "save", "scan", "set"};
    QTest::newRow("a command begun") << "servoctl s" << QStringList{"save", "scan", "set"};
    // The 258 belongs to --id and must not be taken for the command, otherwise "g" would be
    // completed as an argument.
    QTest::newRow("a command after options") << "servoctl -q --id 258 g" << QStringList{"get"};
    QTest::newRow("the port after an option before the command")
        << "servoctl --seconds 5 read ./ar" << QStringList{"./arm.json"};
    QTest::newRow("read's options")
        << "servoctl read /dev/ttyUSB0 --"
        << QStringList{"--all", "--help", "--id", "--ids", "--json", "--quiet", "--seconds"};
    QTest::newRow("load's options") << "servoctl load --"
                                    << QStringList{"--all", "--dry-run", "--help", "--id", "--ids",
                                           "--quiet", "--seconds", "--yes"};
    QTest::newRow("save's options")
        << "servoctl save --"
        << QStringList{"--all", "--help", "--id", "--ids", "--quiet", "--seconds"};
    QTest::newRow("a bus file after --all")
        << "servoctl load /dev/ttyUSB0 --all ar" << QStringList{"arm.json"};
    // A number cannot be guessed, and arm.json from the folder must not slip in as an offer.
    QTest::newRow("after --id, a number") << "servoctl read --id " << QStringList{};
    QTest::newRow("after --ids, numbers") << "servoctl read --ids " << QStringList{};
    QTest::newRow("the port after --ids")
        << "servoctl read --ids 257,258 ./ar" << QStringList{"./arm.json"};
    QTest::newRow("settings of set")
        << "servoctl set /dev/ttyUSB0 --id 259 p" << QStringList{"p1=", "p2=", "pot_gap="};
    QTest::newRow("named values of the range")
        << "servoctl set /dev/ttyUSB0 range=1" << QStringList{"range=120", "range=180"};
    // Bash by default breaks words at "=", so the name, the sign and an empty value arrive as
    // three words. The offers are then bare values, while the unsplit word of the row before gets
    // "range=" repeated.
    QTest::newRow("named values, the word split at =")
        << "servoctl set /dev/ttyUSB0 motor_polarity = " << QStringList{"normal", "reverse"};
    QTest::newRow("the setting get prints")
        << "servoctl get /dev/ttyUSB0 p" << QStringList{"p1", "p2", "pot_gap"};
    QTest::newRow("the files diff compares")
        << "servoctl diff arm.json ar" << QStringList{"arm.json"};
    QTest::newRow("where to move")
        << "servoctl move /dev/ttyUSB0 " << QStringList{"center", "left", "right"};
    QTest::newRow("a settings file") << "servoctl load /dev/ttyUSB0 ar" << QStringList{"arm.json"};
    QTest::newRow("a port by its path") << "servoctl read ./ar" << QStringList{"./arm.json"};
}

void tst_bash_completion::offers_what_servoctl_takes()
{
    QFETCH(QString, line);
    QFETCH(QStringList, expected);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The file stays empty: its name is what gets completed.
    QFile file(folder.filePath(QStringLiteral("arm.json")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QCOMPARE(offered(line, folder.path()), sorted(expected));
}

void tst_bash_completion::offers_the_ports_servoctl_lists()
{
    QProcess servoctl;
    servoctl.start(QStringLiteral(SERVOCTL_PROGRAM), {QStringLiteral("ports")});
    QVERIFY(servoctl.waitForFinished(WAIT_MS));
    QStringList names;
    // The port's name runs up to the first space of its line. If nothing is printed, the
    // completion must offer nothing either.
    for (const QString &line : QString::fromLocal8Bit(servoctl.readAllStandardOutput())
                                   .split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        names << line.section(QLatin1Char(' '), 0, 0);
    QCOMPARE(offered(QStringLiteral("servoctl scan "), QDir::tempPath()), sorted(names));
}

QTEST_GUILESS_MAIN(tst_bash_completion)
#include "tst_bash_completion.moc"
