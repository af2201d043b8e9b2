/*
 * Words a refused command line, naming only the first unknown option when there are several.
 */
#include "link/parser_error.h"

#include "link/echoed_text.h"

#include <QCommandLineParser>

QString parser_error(const QCommandLineParser &parser)
{
    const QStringList unknown = parser.unknownOptionNames();
    if (unknown.isEmpty())
        return parser.errorText();
    return QStringLiteral("Unknown option '%1'.").arg(echoed(unknown.constFirst()));
}
