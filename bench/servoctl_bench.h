#pragma once

#include <QString>

class Report;

/// servoctl as a script runs it, from the start of the process to its exit,
/// against a virtual servo: `servoctl read`, and `servoctl load` of a file
/// with three settings that differ from the servo's. Each runs \a runs
/// times; the rows go into \a report beside the pace the protocol sets,
/// played cycle by cycle on the same session without a line.
void measure_servoctl(Report &report, const QString &program, int runs);
