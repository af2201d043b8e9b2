#pragma once

#include <QByteArray>

#include <initializer_list>

/// Standard output is checked as careful command-line tools check it: what
/// a program writes there and does not arrive (a full disk, /dev/full, a
/// reader that went away) makes it end with a failure, never with success.

/// The exit status of a program whose standard output failed, in every
/// program of the tool (servoctl's ExitCode::Output).
constexpr int OUTPUT_FAILED_EXIT = 7;

/// Call first in main. A write to a reader that went away then fails with
/// EPIPE instead of ending the program on the spot (so that a write to the
/// servo is never parted from its save), and standard output is checked at
/// exit() too, for the ways out that do not come back to main (Qt's --help
/// and --version). \a program names the program in the message.
void watch_standard_output(const char *program);

/// Writes \a bytes to standard output and flushes them; false when they did
/// not all arrive. The first failure is kept for finish_standard_output().
bool write_standard_output(const QByteArray &bytes);

/// Flushes and closes standard output and judges everything written to it:
/// \a code when it all arrived (or was not asked to), else a line on
/// standard error saying what failed and OUTPUT_FAILED_EXIT in place of a 0.
/// A reader that went away on purpose (`| head -n1`) is not told about, but
/// the program does not report success either.
/// \a results are the codes besides 0 that report what the program found
/// rather than a failure (diff(1)'s 1 for "they differ"): a result that did
/// not arrive is a failure too, so they are replaced as a 0 is.
int finish_standard_output(int code, std::initializer_list<int> results = {});
