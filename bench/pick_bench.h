#pragma once

#include "bench/bench_session.h"

#include <vector>

/// Another servo picked in the window's list, until its nine values are shown.
struct PickRun
{
    int trials = 0;
    /// Milliseconds from the pick to the window having read the picked
    /// servo's ninth value, for each pick that got there with the servo's own values.
    std::vector<double> shown_ms;
};

/// Attaches the first of \a servos (each with an application ID of its own)
/// and reads its values, then picks \a picks times the next servo in the
/// list, each time once the previous pick's values are all read and after a
/// random part of the poll round, so that picks fall at varying phases.
PickRun measure_picks(const std::vector<ServoPlace> &servos, int picks);
