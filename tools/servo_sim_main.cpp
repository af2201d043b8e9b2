// servo-sim: virtual servos on a pseudo-terminal, for trying servo-config
// (or any other program) without hardware.

#include "link/console.h"
#include "link/standard_output.h"
#include "link/user_language.h"
#include "sim/frame_description.h"
#include "sim/virtual_bus.h"
#include "tools/sim_controller.h"
#include "tools/sim_options.h"
#include "tools/stdin_lines.h"
#include "tools/unix_signals.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cerrno>
#include <csignal>
#include <cstdio>

namespace {

int run_servo_sim(int argc, char *argv[])
{
    // Ctrl+C and SIGTERM end servo-sim at any moment, also while it is still
    // getting ready and its event loop would not see them: a job a script
    // starts in the background inherits them ignored. The loop takes them over
    // below.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);

    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("servo-sim"));
    QCoreApplication::setApplicationVersion(QStringLiteral(SERVO_CONFIG_VERSION));
    use_users_language();

    QCommandLineParser parser;
    add_sim_options(parser);
    QString error;
    if (!parse_sim_arguments(parser, QCoreApplication::arguments(), error)) {
        std::fprintf(stderr, "servo-sim: %s\n", qPrintable(error));
        return 1;
    }
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all")))
        parser.showHelp();
    if (parser.isSet(QStringLiteral("version"))) {
        std::printf("servo-sim %s\n", SERVO_CONFIG_VERSION);
        return 0;
    }
    const auto options = read_sim_options(parser, error);
    if (!options) {
        std::fprintf(stderr, "servo-sim: %s\n", qPrintable(error));
        return 1;
    }

    VirtualBus bus;
    apply_sim_options(bus, *options);
    // Every request says which servo it reached; the verbose log shows every
    // frame besides.
    const bool verbose = options->verbose;
    bus.set_observer([&bus, verbose](const HeardFrame &frame, const QList<QByteArray> &answers) {
        const QString reach = reach_text(bus, frame.bytes);
        if (!verbose) {
            if (!reach.isEmpty())
                console_line(QStringLiteral("heard: ") + describe_frame(frame.bytes) + reach);
            return;
        }
        console_line(frame_log_line(frame.time_ns, QStringLiteral("master"), frame.bytes) + reach);
        for (const QByteArray &answer : answers)
            console_line(frame_log_line(frame.time_ns, QStringLiteral("servo"), answer));
    });
    if (!bus.start()) {
        std::fprintf(stderr, "servo-sim: %s\n",
            qPrintable(QCoreApplication::translate("servo-sim", "cannot open a pseudo-terminal: %1")
                           .arg(qt_error_string(errno))));
        return 1;
    }
    console_line(bus.port_path());

    QStringList placed;
    for (const SimServo &servo : options->servos)
        placed << SimController::tr("slot %1 app %2").arg(servo.slot).arg(servo.app_id);
    std::fprintf(stderr, "servo-sim: %s\n",
        qPrintable(
            QCoreApplication::translate("servo-sim", "%1; type help for the commands, Ctrl+C ends")
                .arg(placed.join(QStringLiteral(", ")))));

    SimController controller(bus);
    controller.set_verbose(options->verbose);
    QObject::connect(&controller, &SimController::said, &console_line);
    QObject::connect(&controller, &SimController::quit_requested, &app, &QCoreApplication::quit);

    // Started in the background of a shell, reading the terminal would stop
    // the program; the read fails instead and the commands end.
    std::signal(SIGTTIN, SIG_IGN);
    StdinLines input;
    QObject::connect(&input, &StdinLines::line, &controller, &SimController::run);
    QObject::connect(&input, &StdinLines::refused, &console_line);

    UnixSignals caught({SIGINT, SIGTERM, SIGHUP, SIGUSR1, SIGUSR2});
    QObject::connect(&caught, &UnixSignals::received, &app, [&](int number) {
        if (number == SIGUSR1)
            controller.toggle_silence();
        else if (number == SIGUSR2)
            controller.power_cycle_all();
        else
            QCoreApplication::quit();
    });

    const int code = app.exec();
    bus.stop();
    return code;
}

} // namespace

int main(int argc, char *argv[])
{
    // Whoever reads standard output may go away (servo-sim | head -1); the
    // lines written after that are lost, but the servos go on answering on
    // their line rather than the program dying under the one it serves. It
    // ends with a failure all the same.
    watch_standard_output("servo-sim");
    return finish_standard_output(run_servo_sim(argc, argv));
}
