// servoctl: a servo's settings read, set, saved and loaded from the command
// line, without a display.

#include "cli/servoctl.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("servoctl"));
    return run_servoctl(QCoreApplication::arguments());
}
