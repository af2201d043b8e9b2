#pragma once

/// Ctrl+C, SIGTERM and SIGHUP, noted instead of ending the program at once:
/// a write that has left must be followed by its save before servoctl
/// ends. The waits look at the note and stop the link in good order.
namespace interruption {

/// Catches the signals from now on, and ignores a closed standard output's
/// SIGPIPE. A blocking read of standard input returns when a signal arrives.
void catch_signals();

/// A signal has arrived since catch_signals().
bool requested();

} // namespace interruption
