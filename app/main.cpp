#include "app/desktop_platform.h"
#include "app/screen_scaling.h"
#include "app/serial_ports.h"
#include "app/servo_window.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    keep_opengl_out();
    scale_to_screen();
    QApplication app(argc, argv);
    auto *window = new servoWindow(list_serial_ports);
    const int code = app.exec();
    delete window;
    return code;
}
