#pragma once

#include <functional>
#include <optional>

class QCommandLineParser;

/// servo-config's description, --help and --version. The program has no
/// options of its own besides these; Qt's own, such as -platform, go to the
/// application object as they are.
void declare_servo_config_options(QCommandLineParser &parser);

/// Declares a program's description and options on a parser.
using OptionsDeclaration = std::function<void(QCommandLineParser &)>;

/// --help, -h, --version or -v, answered on standard output before any
/// application object with a window system exists, so that they need no
/// display, in the user's language: \a declare declares the program's
/// description and options once that language is known. Returns the exit
/// code when one of them was asked for, nothing otherwise.
std::optional<int> answer_without_display(
    const OptionsDeclaration &declare, int argc, char *argv[]);
