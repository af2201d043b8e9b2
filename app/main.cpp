#include "app/port_names.h"
#include "app/servo_window.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    port_names = list_serial_ports();
    QApplication app(argc, argv);
    auto *window = new servoWindow();
    const int code = app.exec();
    delete window;
    return code;
}
