#include "app/desktop_platform.h"
#include "app/desktop_session.h"
#include "app/program_options.h"
#include "app/screen_scaling.h"
#include "app/serial_ports.h"
#include "app/servo_window.h"
#include "link/standard_output.h"
#include "link/user_language.h"

#include <QApplication>

namespace {

int run_servo_config(int argc, char *argv[])
{
    keep_opengl_out();
    if (const std::optional<int> code
        = answer_without_display(declare_servo_config_options, argc, argv))
        return *code;
    scale_to_screen();
    DesktopSessionNeeded needs_desktop("servo-config");
    QApplication app(argc, argv);
    needs_desktop.found();
    use_users_language();
    auto *window = new servoWindow(list_serial_ports);
    const int code = app.exec();
    delete window;
    return code;
}

} // namespace

int main(int argc, char *argv[])
{
    watch_standard_output("servo-config");
    return finish_standard_output(run_servo_config(argc, argv));
}
