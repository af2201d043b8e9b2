#pragma once

#include <QString>

class QCommandLineParser;

/// Why \a parser refused the command line, as the program says it: Qt's own
/// sentence, but with an unknown option shown echoed() rather than whole.
QString parser_error(const QCommandLineParser &parser);
