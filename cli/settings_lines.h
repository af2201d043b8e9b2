#pragma once

#include "config/settings_file.h"

#include <QString>

#include <cstdint>

/// The lines servoctl prints for settings: the settings file's key, then
/// the value, with its name where the value has one.

/// "p1                  150", "range               2 (180 Deg)".
QString setting_line(std::uint8_t item, int value);

/// "p1                  120 -> 150".
QString change_line(std::uint8_t item, int held, int wanted);
