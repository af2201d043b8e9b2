// servoctl: a servo's settings read, set, saved and loaded from the command
// line, without a display.

#include "cli/exit_code.h"
#include "cli/servoctl.h"
#include "link/standard_output.h"
#include "link/user_language.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    watch_standard_output("servoctl");
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("servoctl"));
    use_users_language();
    return finish_standard_output(
        run_servoctl(QCoreApplication::arguments()), {int(ExitCode::Differs)});
}
