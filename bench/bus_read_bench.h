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

/// servoctl copying one servo's settings to the 17 others of 18 virtual
/// servos, from the start of the process to its exit, each \a runs times:
/// `servoctl load FILE --ids <17 IDs> --yes` (which reads the servos first,
/// for its preview) and `servoctl set --ids <17 IDs> NAME=VALUE...` (which
/// writes without reading), beside the protocol's floor for each.
void measure_bus_copy(Report &report, const QString &program, int runs);
