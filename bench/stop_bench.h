#pragma once

#include <vector>

/// Milliseconds that the worker's stop() blocks the window's thread while a
/// continuous noise stream fills the line, once per repetition; each
/// repetition connects anew and stops at a varying moment of the cycle.
std::vector<double> measure_stop_under_noise(int repetitions);
