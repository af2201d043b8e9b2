#pragma once

#include <QString>

#include <functional>

/// The program's few messages: whole lines on standard output, without time
/// stamp or level. Safe to call from any thread; each line is written whole.
void console_line(const QString &line);

/// Sends every further line to \a sink instead of standard output; an empty
/// sink restores standard output. Lets a test read what a user would see.
void set_console_sink(std::function<void(const QString &)> sink);
