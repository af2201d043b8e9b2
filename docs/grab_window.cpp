// Draws the window as it opens, offscreen, into a PNG for the README:
// grab_window <file.png>. The `screenshots` build target runs it.

#include "app/serial_ports.h"
#include "app/servo_window.h"

#include <QApplication>
#include <QPixmap>

#include <cstdio>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: grab_window <file.png>\n");
        return 2;
    }
    servoWindow window(fixed_ports({QStringLiteral("ttyUSB0")}));
    if (!window.grab().save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "grab_window: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
