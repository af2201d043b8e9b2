// servo-config-demo: the configuration tool's window with virtual servos
// built in, their two lines offered first in the port list.

#include "app/desktop_platform.h"
#include "app/desktop_session.h"
#include "app/program_options.h"
#include "app/screen_scaling.h"
#include "app/servo_window.h"
#include "link/bus_frame.h"
#include "link/console.h"
#include "link/parser_error.h"
#include "link/standard_output.h"
#include "link/user_language.h"
#include "sim/frame_description.h"
#include "tools/demo_line.h"
#include "tools/unix_signals.h"
#include "tools/window_screenshot.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int SCREENSHOT_TIMEOUT_MS = 30000;

/// The demo's options besides --help and --version.
struct DemoOptions
{
    QCommandLineOption screenshot;
    QCommandLineOption port;
};

// Runs twice in a normal start: on the parser of answer_without_display(), then on the one in
// run_demo(). The texts are translated at the moment of the call, so the second run has to come
// after use_users_language().
DemoOptions declare_options(QCommandLineParser &parser)
{
    QCoreApplication::setApplicationName(QStringLiteral("servo-config-demo"));
    parser.setApplicationDescription(QCoreApplication::translate("servo-config-demo",
        "servo-config's window with virtual servos built in, to try the tool without\n"
        "hardware. The first two entries of the port list are their lines:\n"
        "  .../virtual-servo: one servo (ID 258 in slot 1)\n"
        "  .../three-virtual-servos: three servos (IDs 258 to 260 in slots 1 to 3)\n"
        "Choose one, press \"Connect\" and watch the servo's values being read. What the\n"
        "virtual servos hear (reads, writes, saves, moves) is printed on standard output."));
    parser.addHelpOption();
    parser.addVersionOption();
    DemoOptions options{QCommandLineOption(QStringLiteral("screenshot"),
                            QCoreApplication::translate("servo-config-demo",
                                "Connects, waits until the nine values are read, "
                                "saves the window as a PNG picture to <file> and "
                                "exits."),
                            QStringLiteral("file")),
        QCommandLineOption(QStringLiteral("port"),
            QCoreApplication::translate("servo-config-demo",
                "Offers <path>, such as the line that servo-sim printed, as the first "
                "entry of the port list instead of the built-in virtual servos; "
                "given more than once, each in turn."),
            QStringLiteral("path"))};
    // Still parsed like the others, but left out of the --help text.
    options.screenshot.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(options.screenshot);
    parser.addOption(options.port);
    return options;
}

int run_demo(int argc, char *argv[])
{
    keep_opengl_out();
    if (const std::optional<int> code = answer_without_display(
            [](QCommandLineParser &parser) { declare_options(parser); }, argc, argv))
        return *code;
    scale_to_screen();
    // Constructed before QApplication and told found() after it, because QApplication ends the
    // process itself when it cannot reach a display. Reaching found() therefore means that there
    // is one.
    DesktopSessionNeeded needs_desktop("servo-config-demo");
    QApplication app(argc, argv);
    needs_desktop.found();
    use_users_language();
    QCommandLineParser parser;
    const DemoOptions options = declare_options(parser);
    // parse() reports a bad command line to the caller, where process() would print its own
    // message and exit. That keeps the program's name in front of the error.
    if (!parser.parse(QCoreApplication::arguments())) {
        std::fprintf(stderr, "servo-config-demo: %s\n", qPrintable(parser_error(parser)));
        return 1;
    }
    // parse() does not act on the help options, so they are answered here. showHelp() exits the
    // process, before a pseudo-terminal has been opened.
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all")))
        parser.showHelp();

    // The built-in lines: one servo, and three servos with their own
    // application IDs. What their servos hear is printed.
    std::vector<std::unique_ptr<DemoLine>> lines;
    QList<SerialPortEntry> virtual_ports;
    // With --port, lines stays empty and no virtual bus is started. Giving --port a --port b puts
    // a first and b second.
    if (parser.isSet(options.port)) {
        for (const QString &path : parser.values(options.port))
            virtual_ports << SerialPortEntry{path, QString(), QString()};
    } else {
        lines.push_back(std::make_unique<DemoLine>(1));
        lines.push_back(
            std::make_unique<DemoLine>(3, QLatin1String(DemoLine::THREE_SERVOS_LINK_NAME)));
        for (const auto &line : lines) {
            VirtualBus &bus = line->bus();
            // The observer is set before start(), so the first frame on the line already reaches
            // it. The captured reference stays good because the bus lives in a DemoLine on the
            // heap, which does not move when the vector grows.
            bus.set_observer([&bus](const HeardFrame &frame, const QList<QByteArray> &) {
                // Idle frames are left out of the printed log.
                if (BusFrame::byte_at(frame.bytes, BusFrame::OFFSET_PRIM) != BusFrame::PRIM_IDLE)
                    console_line(QStringLiteral("virtual servo heard: ")
                        + describe_frame(frame.bytes) + reach_text(bus, frame.bytes));
            });
            QString error;
            if (!line->start(error)) {
                std::fprintf(stderr, "servo-config-demo: %s\n", qPrintable(error));
                return 1;
            }
        }
        // Indexes 0 and 1 follow the order of the push_back() calls above; the descriptions would
        // be swapped if that order changed.
        virtual_ports << SerialPortEntry{lines[0]->port_name(),
            QCoreApplication::translate("servo-config-demo", "Virtual servo, ID 258 in slot 1"),
            QString()};
        virtual_ports << SerialPortEntry{lines[1]->port_name(),
            QCoreApplication::translate(
                "servo-config-demo", "Three virtual servos, IDs 258 to 260 in slots 1 to 3"),
            QString()};
    }

    auto *window = new servoWindow(demo_ports(virtual_ports));
    // These words speak of the built-in servos, so they are left out when --port has replaced
    // them.
    if (!lines.empty())
        window->set_words_before_connect(QCoreApplication::translate("servo-config-demo",
            "No hardware needed: the first port in the list is a virtual servo's "
            "line, the second one of three servos. Press Connect."));

    // Left to their default action, these signals would kill the process without running
    // destructors, and the temporary folders with their links would stay behind.
    UnixSignals caught({SIGINT, SIGTERM, SIGHUP});
    QObject::connect(&caught, &UnixSignals::received, window, &QWidget::close);

    if (parser.isSet(options.screenshot)) {
        const QString path = parser.value(options.screenshot);
        // The zero timer puts the call off until the event loop runs. The path is copied, since
        // this block has ended by then.
        QTimer::singleShot(0, window,
            [window, path] { screenshot_when_read(window, path, SCREENSHOT_TIMEOUT_MS); });
    }

    const int code = app.exec();
    // The window has no parent to delete it, and a widget has to go before its QApplication.
    // Deleting it here also takes it away before the lines it may have open.
    delete window;
    return code;
}

} // namespace

int main(int argc, char *argv[])
{
    watch_standard_output("servo-config-demo");
    // By the time the exit code is passed on, run_demo() has destroyed its window, its lines and
    // its QApplication.
    return finish_standard_output(run_demo(argc, argv));
}
