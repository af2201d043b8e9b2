#pragma once

#include <optional>

class QCommandLineParser;

/// servo-config's description, --help and --version. The program has no
/// options of its own besides these; Qt's own, such as -platform, go to the
/// application object as they are.
void declare_servo_config_options(QCommandLineParser &parser);

/// --help, -h, --version or -v, answered on standard output before any
/// application object with a window system exists, so that they need no
/// display. \a parser declares the program's description and options.
/// Returns the exit code when one of them was asked for, nothing otherwise.
std::optional<int> answer_without_display(QCommandLineParser &parser, int argc, char *argv[]);
