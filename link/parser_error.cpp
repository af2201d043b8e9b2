/*
 * Words a failed command-line parse, cutting an overlong unknown option short.
 */
#include "link/parser_error.h"

#include "link/echoed_text.h"
#include "link/user_language.h"

#include <QCommandLineParser>

QString parser_error(const QCommandLineParser &parser)
{
    const QStringList unknown = parser.unknownOptionNames();
    if (unknown.isEmpty())
        return parser.errorText();
    // Of several unknown options, only the first is named.
    return qt_sentence("QCommandLineParser", "Unknown option '%1'.")
        .arg(echoed(unknown.constFirst()));
}
