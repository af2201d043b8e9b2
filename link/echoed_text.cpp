#include "link/echoed_text.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// One character of \a text at \a index (a surrogate pair counts as one) as
// it is shown; \a units gets how many UTF-16 units it took.
QString shown_character(const QString &text, int index, int &units)
{
    const QChar first = text.at(index);
    const bool pair
        = first.isHighSurrogate() && index + 1 < text.size() && text.at(index + 1).isLowSurrogate();
    units = pair ? 2 : 1;
    const uint code = pair ? QChar::surrogateToUcs4(first, text.at(index + 1)) : first.unicode();
    if (QChar::isPrint(code))
        return text.mid(index, units);
    switch (code) {
    case '\n':
        return QStringLiteral("\\n");
    case '\r':
        return QStringLiteral("\\r");
    case '\t':
        return QStringLiteral("\\t");
    default:
        break;
    }
    if (code < 0x80)
        return QStringLiteral("\\x%1").arg(code, 2, 16, QLatin1Char('0'));
    if (code <= 0xFFFF)
        return QStringLiteral("\\u%1").arg(code, 4, 16, QLatin1Char('0'));
    return QStringLiteral("\\U%1").arg(code, 8, 16, QLatin1Char('0'));
}

} // namespace

QString echoed(const QString &given, int most)
{
    QStringList pieces;
    int shown_length = 0;
    int characters = 0;
    for (int index = 0; index < given.size();) {
        int units = 1;
        pieces << shown_character(given, index, units);
        shown_length += pieces.last().size();
        index += units;
        ++characters;
    }
    if (shown_length <= most)
        return pieces.join(QString());

    // Whole characters from both ends, the ellipsis between them; an escape
    // is never cut.
    const int room = qMax(2, most - 1);
    QString head;
    int first = 0;
    while (first < pieces.size() && head.size() + pieces.at(first).size() <= room / 2)
        head += pieces.at(first++);
    QString tail;
    for (int last = pieces.size() - 1;
         last > first && tail.size() + pieces.at(last).size() <= room - room / 2; --last)
        tail.prepend(pieces.at(last));
    return QCoreApplication::translate(
        "echoed_text", "%1…%2 (%n characters)", "a long text cut in the middle", characters)
        .arg(head, tail);
}
