// The window, servoctl and servo-sim in the user's language, as the locale
// names it: German under LANG=de_DE.UTF-8, with the locale made here by
// localedef so that no installed locale is needed. What scripts read stays
// as it is in every language: servoctl's results, settings files, exit codes.
//
// The program sits beside servo-config at the top of the build tree, so
// that it finds the catalogues where the programs find them.

#include "link/user_language.h"
#include "sim/virtual_bus.h"
#include "support/servoctl_run.h"
#include "support/window_rig.h"

#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdlib>

namespace {

/// Where localedef put the German locale; empty when it could not.
QString locale_folder;

/// The environment of a program started in English, whatever this test's own.
QProcessEnvironment english()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    environment.remove(QStringLiteral("LOCPATH"));
    return environment;
}

struct Run
{
    int exit_code = -1;
    QString out;
    QString err;
};

Run run(const QString &program, const QStringList &arguments,
    const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(program, arguments);
    child.closeWriteChannel();
    Run result;
    if (!child.waitForFinished(Servoctl::RUN_MS))
        return result;
    result.exit_code = child.exitCode();
    result.out = QString::fromUtf8(child.readAllStandardOutput());
    result.err = QString::fromUtf8(child.readAllStandardError());
    return result;
}

} // namespace

class tst_user_language : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void the_window_speaks_german();
    void servoctl_and_servo_sim_speak_german_data();
    void servoctl_and_servo_sim_speak_german();
    void what_scripts_read_stays_as_it_is();
    void help_in_chinese_fits_a_terminal();
};

void tst_user_language::initTestCase()
{
    if (locale_folder.isEmpty())
        QSKIP("localedef could not make de_DE.UTF-8 (Debian's locales package)");
    QCOMPARE(QLocale().name(), QStringLiteral("de_DE"));
}

void tst_user_language::the_window_speaks_german()
{
    WindowRig rig(QStringList{});
    QCOMPARE(rig.button(QStringLiteral("button_connect"))->text(), QStringLiteral("Verbinden"));
    QCOMPARE(rig.button(QStringLiteral("button_left"))->text(), QStringLiteral("Links"));
    QCOMPARE(rig.button(QStringLiteral("button_motor_dir"))->text(),
        QStringLiteral("Motor normal eingebaut"));
    QCOMPARE(rig.window().status_text(),
        QStringLiteral("Kein serieller Port gefunden: Schließen Sie den Adapter an und drücken "
                       "Sie dann „Verbinden“."));
}

void tst_user_language::servoctl_and_servo_sim_speak_german_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exit_code");
    QTest::addColumn<QString>("german");

    const QString servoctl = QStringLiteral(SERVOCTL_PROGRAM);
    QTest::newRow("servoctl --help")
        << servoctl << QStringList{"--help"} << 0
        << "Liest, setzt, speichert und lädt die Einstellungen eines Servos";
    QTest::newRow("servoctl read, no such port")
        << servoctl << QStringList{"read", "/nonexistent/ttyUSB9"} << 3
        << "Kein solcher Port: /nonexistent/ttyUSB9 existiert nicht.";
    QTest::newRow("servo-sim, too many servos")
        << QStringLiteral(SERVO_SIM_PROGRAM) << QStringList{"--servos", "99"} << 1
        << "--servos 99: erwartet eine Anzahl von 1 bis 32";
}

void tst_user_language::servoctl_and_servo_sim_speak_german()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(int, exit_code);
    QFETCH(QString, german);

    const Run in_german = run(program, arguments);
    QCOMPARE(in_german.exit_code, exit_code);
    QVERIFY2((in_german.out + in_german.err).contains(german),
        qPrintable(in_german.out + in_german.err));
    // The same words in English where the locale says nothing else.
    const Run in_english = run(program, arguments, english());
    QCOMPARE(in_english.exit_code, exit_code);
    QVERIFY(!(in_english.out + in_english.err).contains(german));
}

void tst_user_language::what_scripts_read_stays_as_it_is()
{
    VirtualBus bus;
    bus.add_servo(1, 258);
    QVERIFY(bus.start());
    const QString servoctl = QStringLiteral(SERVOCTL_PROGRAM);
    for (const QStringList &arguments :
        {QStringList{"read", bus.port_path()}, QStringList{"get", bus.port_path(), "p1"}}) {
        const Run in_german = run(servoctl, arguments);
        const Run in_english = run(servoctl, arguments, english());
        QCOMPARE(in_german.exit_code, 0);
        QCOMPARE(in_english.exit_code, 0);
        QCOMPARE(in_german.out, in_english.out);
    }
    const Run file = run(servoctl, {"read", bus.port_path(), "--json"});
    QCOMPARE(file.exit_code, 0);
    QVERIFY2(file.out.contains(QStringLiteral("\"format\": \"servo-config settings\""))
            && file.out.contains(QStringLiteral("\"p1\":")),
        qPrintable(file.out));
}

// Chinese is written without spaces: servoctl's help breaks its lines
// between the characters, each two columns wide on a terminal.
void tst_user_language::help_in_chinese_fits_a_terminal()
{
    QProcessEnvironment chinese = QProcessEnvironment::systemEnvironment();
    chinese.insert(QStringLiteral("LANGUAGE"), QStringLiteral("zh_CN"));
    const Run help = run(QStringLiteral(SERVOCTL_PROGRAM), {"set", "--help"}, chinese);
    QCOMPARE(help.exit_code, 0);
    QVERIFY2(help.out.contains(QStringLiteral("舵机")), qPrintable(help.out));
    for (const QString &line : help.out.split(QLatin1Char('\n'))) {
        int columns = 0;
        for (const QChar c : line)
            columns += (c.unicode() >= 0x3000 && c.unicode() <= 0x9FFF)
                    || (c.unicode() >= 0xFF00 && c.unicode() <= 0xFF60)
                ? 2
                : 1;
        QVERIFY2(columns <= 80, qPrintable(line));
    }
}

int main(int argc, char *argv[])
{
    // The locale is the user's before anything reads it: made here, named by
    // LANG alone, as a German desktop has it.
    QTemporaryDir locales;
    const QString made = locales.filePath(QStringLiteral("de_DE.UTF-8"));
    const QByteArray command
        = "localedef -i de_DE -f UTF-8 '" + made.toLocal8Bit() + "' >/dev/null 2>&1";
    if (locales.isValid() && std::system(command.constData()) == 0) {
        locale_folder = locales.path();
        qputenv("LOCPATH", locale_folder.toLocal8Bit());
        qputenv("LANG", "de_DE.UTF-8");
        for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
            qunsetenv(name);
    }
    QApplication app(argc, argv);
    use_users_language();
    tst_user_language test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_user_language.moc"
