#pragma once

#include <vector>

/// Milliseconds from the click on "Connect" to the window showing the ninth
/// value of a servo in \a slot, once per repetition; a repetition that never
/// completes is left out.
std::vector<double> measure_connect(int slot, int repetitions);
