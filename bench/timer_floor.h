#pragma once

#include <vector>

/// The machine's own share of a cycle's overshoot: the worker's chain of
/// timed waits (a 10 ms sleep and two 10 ms polls of nothing) on a thread of
/// its own, without Qt, a line or any work in between, with the same timer
/// slack as the worker. Returns each chain's length in milliseconds.
std::vector<double> measure_timer_floor(int seconds);
