// Draws the window offscreen in each state a servo owner meets, into PNG
// pictures for the README: draw_pictures <folder> [--scale-2]. scripts/screenshot
// and the `screenshots` build target run it on docs/.
//
// The window is the real one, on demo lines with virtual servos: no servo
// answering, a servo being read, all values read, a settings file compared
// with the servo, a refused number, a port that cannot be opened, and the
// bus window with six servos read, before a copy and its preview. With
// --scale-2 it draws the window with all values read as a screen scaled to
// 200 % shows it, and with --language de (or zh_CN) the same window in that
// language, and nothing else.

#include "app/bus_comparison.h"
#include "app/bus_window.h"
#include "app/serial_ports.h"
#include "app/servo_window.h"
#include "config/parameter_items.h"
#include "config/settings_file.h"
#include "link/console.h"
#include "tools/demo_line.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>

#include <cstdio>
#include <functional>

namespace {

constexpr int WAIT_MS = 30000;

bool wait_for(const std::function<bool()> &condition)
{
    const QDeadlineTimer deadline(WAIT_MS);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

class Pictures
{
public:
    explicit Pictures(const QDir &folder)
        : folder(folder)
    { }

    bool draw(const QString &name, QWidget &window)
    {
        QCoreApplication::processEvents();
        const QString path = folder.filePath(name);
        if (window.grab().save(path, "PNG")) {
            std::printf("Wrote %s\n", qPrintable(QDir::current().relativeFilePath(path)));
            return true;
        }
        std::fprintf(stderr, "draw_pictures: cannot write %s\n", qPrintable(path));
        return false;
    }

private:
    QDir folder;
};

QPushButton *button(servoWindow &window, const char *name)
{
    return window.findChild<QPushButton *>(QLatin1String(name));
}

bool connect_and_wait(servoWindow &window, const std::function<bool()> &until)
{
    button(window, "button_connect")->click();
    return wait_for(until);
}

// Runs \a draw on a window whose port list holds a demo line of \a servos.
bool on_demo_line(int servos, const std::function<bool(servoWindow &)> &draw)
{
    DemoLine line(servos);
    QString error;
    if (!line.start(error))
        return false;
    servoWindow window(fixed_ports({line.port_name()}));
    return draw(window);
}

// The window as it opens on a line where no servo answers yet.
bool no_servo(Pictures &pictures)
{
    return on_demo_line(0, [&pictures](servoWindow &window) {
        return connect_and_wait(window, [&window] {
            return window.session().link_state() == ServoSession::LinkState::Polling;
        }) && pictures.draw(QStringLiteral("window-no-servo.png"), window);
    });
}

// "Load settings…" with a file from a tuned servo: the comparison before
// anything is written; cancelled.
bool compare_settings(Pictures &pictures, servoWindow &window)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("arm-joint-2.json"));
    if (!window.save_settings_to(path))
        return false;
    QString error;
    std::optional<ServoSettings> tuned = ServoSettings::load(path, error);
    if (!tuned)
        return false;
    tuned->values.insert(P1, 150);
    tuned->values.insert(POT_GAP, 5);
    tuned->values.insert(RANGE, RANGE_180);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(tuned->to_json()) < 0)
        return false;
    file.close();
    window.load_settings_from(path);
    auto *comparison = window.findChild<QDialog *>(QStringLiteral("settings_comparison"));
    if (!comparison || !wait_for([comparison] { return comparison->isVisible(); }))
        return false;
    const bool drawn = pictures.draw(QStringLiteral("window-load-settings.png"), *comparison);
    comparison->reject();
    return drawn;
}

// One servo: caught while its values are read, then with all of them, then
// with a number it cannot hold typed into P1.
bool one_servo(Pictures &pictures, servoWindow &window)
{
    if (!connect_and_wait(window, [&window] {
            return window.attached_app_id() != 0 && window.session().read_position() == 4;
        }))
        return false;
    if (!pictures.draw(QStringLiteral("window-reading.png"), window))
        return false;
    if (!wait_for([&window] { return window.session().read_position() == READ_SEQUENCE_END; })
        || !pictures.draw(QStringLiteral("screenshot.png"), window))
        return false;
    if (!compare_settings(pictures, window))
        return false;
    auto *p1 = window.findChild<QLineEdit *>(QStringLiteral("edit_p1"));
    p1->setText(QStringLiteral("300"));
    emit p1->returnPressed();
    return pictures.draw(QStringLiteral("window-refused.png"), window);
}

// All values read, drawn at the scale the application was started with.
bool scaled(Pictures &pictures, servoWindow &window)
{
    return connect_and_wait(window, [&window] {
        return window.session().read_position() == READ_SEQUENCE_END;
    }) && pictures.draw(QStringLiteral("window-scale-2.png"), window);
}

// Six servos, a hexapod's legs, as they came: two of them tuned otherwise.
// All read, every other one selected, and the preview of the copy.
bool whole_bus(Pictures &pictures)
{
    DemoLine line(6);
    line.bus().with_servo(3, [](ServoModel &servo) { servo.set_value(P1, 135); });
    line.bus().with_servo(5, [](ServoModel &servo) {
        servo.set_value(RANGE, RANGE_180);
        servo.set_value(POT_GAP, 5);
    });
    QString error;
    if (!line.start(error))
        return false;
    servoWindow window(fixed_ports({line.port_name()}));
    if (!connect_and_wait(window, [&window] { return window.session().all_values_read(); }))
        return false;
    button(window, "button_all_servos")->click();
    auto *bus = window.findChild<BusWindow *>(QStringLiteral("bus_window"));
    if (!bus)
        return false;
    bus->read_all();
    if (!wait_for([bus] { return !bus->reading(); }))
        return false;
    // The window as wide as it opens on a desktop, as high as six rows need.
    bus->resize(1360, 400);
    bus->select_slots({2, 3, 4, 5, 6});
    bus->set_current_slot(6);
    if (!pictures.draw(QStringLiteral("window-bus.png"), *bus))
        return false;
    bus->copy_to_selected();
    auto *preview = bus->findChild<BusComparison *>(QStringLiteral("bus_comparison"));
    if (!preview || !wait_for([preview] { return preview->isVisible(); }))
        return false;
    const bool drawn = pictures.draw(QStringLiteral("window-bus-preview.png"), *preview);
    preview->reject();
    return drawn;
}

bool cannot_open(Pictures &pictures)
{
    servoWindow window(fixed_ports({QStringLiteral("ttyUSB7")}));
    return connect_and_wait(window, [&window] {
        return window.session().link_state() == ServoSession::LinkState::OpenFailed;
    }) && pictures.draw(QStringLiteral("window-cant-open.png"), window);
}

// All values read, in the language whose catalogue was installed.
bool in_language(Pictures &pictures, servoWindow &window, const QString &language)
{
    return connect_and_wait(window, [&window] {
        return window.session().read_position() == READ_SEQUENCE_END;
    }) && pictures.draw(QStringLiteral("window-%1.png").arg(language), window);
}

// The build tree's catalogue, beside the folder this program is built in.
bool install_catalogue(const QString &language)
{
    auto *catalogue = new QTranslator(QCoreApplication::instance());
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/../translations");
    if (!catalogue->load(QStringLiteral("servo-config_") + language, folder)) {
        std::fprintf(stderr, "draw_pictures: no catalogue for %s in %s\n", qPrintable(language),
            qPrintable(folder));
        return false;
    }
    return QCoreApplication::installTranslator(catalogue);
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const bool scale_2 = argc == 3 && qstrcmp(argv[2], "--scale-2") == 0;
    if (scale_2)
        qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    const bool language = argc == 4 && qstrcmp(argv[2], "--language") == 0;
    if (argc != 2 && !scale_2 && !language) {
        std::fprintf(stderr, "usage: draw_pictures <folder> [--scale-2 | --language <language>]\n");
        return 2;
    }
    set_console_sink([](const QString &) {});
    Pictures pictures{QDir(QString::fromLocal8Bit(argv[1]))};
    bool drawn = false;
    if (scale_2) {
        drawn = on_demo_line(1, [&pictures](servoWindow &window) { return scaled(pictures, window); });
    } else if (language) {
        const QString name = QString::fromLocal8Bit(argv[3]);
        drawn = install_catalogue(name) && on_demo_line(1, [&pictures, &name](servoWindow &window) {
            return in_language(pictures, window, name);
        });
    } else {
        drawn = no_servo(pictures)
            && on_demo_line(1, [&pictures](servoWindow &window) { return one_servo(pictures, window); })
            && cannot_open(pictures) && whole_bus(pictures);
    }
    if (!drawn) {
        std::fprintf(stderr, "draw_pictures: a state was not reached\n");
        return 1;
    }
    return 0;
}
