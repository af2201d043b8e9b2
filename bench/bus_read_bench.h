#pragma once

#include <QString>

class Report;

/// servoctl reading a robot's whole bus, from the start of the process to
/// its exit, against 2, 8, 18 and 32 virtual servos: `servoctl read --all`,
/// each \a runs times, beside the protocol's floor (the settling, one sweep
/// of every slot, then one answer a cycle for the nine reads of each servo)
/// and beside reading the servos one after another with `read --id`, once,
/// for the smaller buses.
void measure_bus_read(Report &report, const QString &program, int runs);
