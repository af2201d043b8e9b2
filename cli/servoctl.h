#pragma once

#include <QStringList>

/// servoctl as a whole: reads \a arguments (the program's name first), runs
/// the command they ask for and returns the exit code. Needs a
/// QCoreApplication.
int run_servoctl(const QStringList &arguments);
