#pragma once

#include <QString>

/// How much of what a user gave a message shows back, in characters, unless
/// the sentence asks for less.
constexpr int ECHO_CHARS = 60;

/// What a user gave (a port or file name, an argument, a typed command, text
/// from a file) as a message shows it back: every character that cannot be
/// shown written as an escape (\n, \t, \x1b, \u200e), and a text longer than
/// \a most characters cut in the middle with its length said, such as
/// "/dev/serial/by-id/usb-FT…A12345-if00-port0 (120000 characters)", so that
/// the message stays one short line and its end is never lost.
QString echoed(const QString &given, int most = ECHO_CHARS);
