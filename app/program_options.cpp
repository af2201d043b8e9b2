#include "app/program_options.h"

#include "link/standard_output.h"
#include "link/user_language.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstring>

void declare_servo_config_options(QCommandLineParser &parser)
{
    QCoreApplication::setApplicationName(QStringLiteral("servo-config"));
    //: the program's help, cut into lines of at most 80 characters
    parser.setApplicationDescription(QCoreApplication::translate("servo-config",
        "Sets up a servo over a serial line in one window. Choose the adapter's port and\n"
        "press \"Connect\": the tool polls the bus at 460800 baud, lists every servo it\n"
        "hears in the servo list, attaches the first that answers (choose another in the\n"
        "list) and reads its nine settings, which the status line counts. A changed value\n"
        "is written to the servo, saved there and read back. \"Save settings...\" keeps\n"
        "the servo's settings in a file; \"Load settings...\" writes the settings of such\n"
        "a file that differ to a servo. servoctl does the same from the command line,\n"
        "without a display.\n\n"
        "Besides these options it takes those every Qt program takes, such as\n"
        "-platform <name> and -style <name>."));
    // Not addHelpOption(): its --help-all would reach the window, which takes
    // no options of its own.
    // Qt's own words for it, in the user's language as Qt has them.
    parser.addOption(QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
        qt_sentence("QCommandLineParser", "Displays this help.")));
    parser.addVersionOption();
}

std::optional<int> answer_without_display(const OptionsDeclaration &declare, int argc, char *argv[])
{
    bool asked = false;
    for (int index = 1; index < argc; ++index)
        for (const char *option : {"--help", "-h", "--version", "-v"})
            asked = asked || std::strcmp(argv[index], option) == 0;
    if (!asked)
        return std::nullopt;
    QCoreApplication::setApplicationVersion(QStringLiteral(SERVO_CONFIG_VERSION));
    // Qt's core alone: the parser needs an application object, the answer no display.
    QCoreApplication core(argc, argv);
    use_users_language();
    QCommandLineParser parser;
    declare(parser);
    // Qt's own options, such as -platform, are not the parser's: left alone here.
    parser.parse(QCoreApplication::arguments());
    if (parser.isSet(QStringLiteral("version"))) {
        write_standard_output(
            QStringLiteral("%1 %2\n")
                .arg(QCoreApplication::applicationName(), QCoreApplication::applicationVersion())
                .toLocal8Bit());
        return 0;
    }
    write_standard_output(parser.helpText().toLocal8Bit());
    return 0;
}
