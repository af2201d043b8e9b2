/*
 * Checks a JSON text in one pass without building a document, and reads number literals as
 * integers without going through a double. The scanner is a recursive descent parser whose methods
 * share one position, the nesting counts and the path of keys. A method that returns false ends
 * the whole scan, after the result has been given either the position where the text stops being
 * JSON or the path of a repeated key.
 */
#include "config/json_scan.h"

#include <QSet>

namespace {

// Far deeper than a settings file goes; a deeper text is taken to stop
// being JSON where it gets too deep, which Qt's reader refuses as well.
constexpr int MOST_DEPTH = 512;
// An exponent is counted up to here: beyond it every number that is not
// zero is out of any range, whole or not.
constexpr qint64 MOST_EXPONENT = 1000000000;
// Any number of 18 digits fits a qint64, whose largest value has 19, so the multiplication in
// exact_whole_number cannot overflow.
constexpr int MOST_WHOLE_DIGITS = 18;

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

class Scanner
{
public:
    explicit Scanner(const QByteArray &text)
        : text(text)
    { }

    JsonScan run()
    {
        // A byte order mark may open the text, as Qt's reader allows.
        if (text.startsWith("\xEF\xBB\xBF"))
            at = 3;
        skip_blanks();
        // The outermost value has no key, so a bare number is checked but not recorded. Anything
        // but blanks after it stops the scan.
        if (value(false)) {
            skip_blanks();
            if (at < text.size())
                stop();
        }
        return scan;
    }

private:
    // Returns false so that a caller can note the position and give up in one statement; at must
    // already stand on the offending byte.
    bool stop()
    {
        scan.stops_at = at;
        return false;
    }

    // The '\0' given at the end of the text matches no JSON token, so callers need no bounds check
    // of their own.
    char peek() const { return at < text.size() ? text.at(at) : '\0'; }

    void skip_blanks()
    {
        while (at < text.size()
            && (text.at(at) == ' ' || text.at(at) == '\t' || text.at(at) == '\n'
                || text.at(at) == '\r'))
            ++at;
    }

    // One value; \a keyed when it is the value of a key (not in a list).
    bool value(bool keyed)
    {
        switch (peek()) {
        case '{':
            return nested([this] { return object(); });
        case '[':
            return nested([this] { return list(); });
        case '"': {
            QString ignored;
            return string(ignored);
        }
        case 't':
            return word("true");
        case 'f':
            return word("false");
        case 'n':
            return word("null");
        default:
            break;
        }
        const qsizetype start = at;
        if (!number())
            return false;
        // In {"a":{"b":1.50}} the path a, b gets the bytes 1.50 as written; in {"a":[{"b":1}]}
        // nothing is recorded, because lists is 1 there.
        if (keyed && lists == 0)
            scan.numbers.insert(path, text.mid(start, at - start));
        return true;
    }

    // Bounds the recursion, and with it the stack: level 512 is still read, level 513 stops the
    // scan at its opening bracket.
    template<typename Inside> bool nested(Inside inside)
    {
        if (++depth > MOST_DEPTH)
            return stop();
        const bool read = inside();
        --depth;
        return read;
    }

    bool object()
    {
        ++at;
        skip_blanks();
        if (peek() == '}') {
            ++at;
            return true;
        }
        QSet<QString> keys;
        for (;;) {
            skip_blanks();
            if (peek() != '"')
                return stop();
            QString key;
            if (!string(key))
                return false;
            if (keys.contains(key)) {
                scan.repeated_key = path;
                scan.repeated_key << key;
                return false;
            }
            keys.insert(key);
            skip_blanks();
            if (peek() != ':')
                return stop();
            ++at;
            skip_blanks();
            // The key is on the path only while its value is read, so that numbers inside are
            // filed under it and the next key starts from the enclosing object's path.
            path << key;
            const bool read = value(true);
            path.removeLast();
            if (!read)
                return false;
            skip_blanks();
            if (peek() == '}') {
                ++at;
                return true;
            }
            if (peek() != ',')
                return stop();
            // The loop now demands another key, so {"a":1,} stops at the closing brace.
            ++at;
        }
    }

    bool list()
    {
        ++at;
        skip_blanks();
        if (peek() == ']') {
            ++at;
            return true;
        }
        // Counted only once the list is known not to be empty, since the early return above does
        // not count down.
        ++lists;
        for (;;) {
            skip_blanks();
            if (!value(false))
                return false;
            skip_blanks();
            if (peek() == ']') {
                ++at;
                --lists;
                return true;
            }
            if (peek() != ',')
                return stop();
            ++at;
        }
    }

    bool word(const char *expected)
    {
        for (const char *c = expected; *c; ++c, ++at)
            if (peek() != *c)
                return stop();
        return true;
    }

    bool digits()
    {
        if (!is_digit(peek()))
            return stop();
        while (is_digit(peek()))
            ++at;
        return true;
    }

    bool number()
    {
        if (peek() == '-')
            ++at;
        // A leading zero stands alone: of 012 only the 0 is taken, and the caller stops at the 1.
        if (peek() == '0')
            ++at;
        else if (!digits())
            return false;
        if (peek() == '.') {
            ++at;
            if (!digits())
                return false;
        }
        if (peek() == 'e' || peek() == 'E') {
            ++at;
            if (peek() == '+' || peek() == '-')
                ++at;
            if (!digits())
                return false;
        }
        return true;
    }

    // A string, its text in \a decoded; the bytes must be UTF-8 as RFC 3629
    // has it (no overlong forms, no surrogates, nothing past U+10FFFF).
    bool string(QString &decoded)
    {
        ++at;
        for (;;) {
            if (at >= text.size())
                return stop();
            // Where char is signed, bytes from 0x80 up would be negative and pass for control
            // characters below.
            const auto byte = static_cast<unsigned char>(text.at(at));
            if (byte == '"') {
                ++at;
                return true;
            }
            if (byte < 0x20)
                return stop();
            if (byte == '\\') {
                if (!escape(decoded))
                    return false;
                continue;
            }
            if (byte < 0x80) {
                decoded += QLatin1Char(char(byte));
                ++at;
                continue;
            }
            if (!utf8_character(decoded))
                return false;
        }
    }

    bool escape(QString &decoded)
    {
        ++at;
        const char kind = peek();
        // The two arrays are paired by index: an escape added to one needs its meaning at the same
        // place in the other.
        static const char plain[] = "\"\\/bfnrt";
        static const char meant[] = "\"\\/\b\f\n\r\t";
        for (int index = 0; plain[index]; ++index)
            if (kind == plain[index]) {
                decoded += QLatin1Char(meant[index]);
                ++at;
                return true;
            }
        if (kind != 'u')
            return stop();
        ++at;
        // Each escape yields one UTF-16 unit, so a character past U+FFFF written as two escapes is
        // put together in decoded by two calls.
        ushort unit = 0;
        for (int index = 0; index < 4; ++index, ++at) {
            const char c = peek();
            int digit = 0;
            if (is_digit(c))
                digit = c - '0';
            else if (c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                digit = c - 'A' + 10;
            else
                return stop();
            unit = ushort(unit * 16 + digit);
        }
        decoded += QChar(unit);
        return true;
    }

    bool utf8_character(QString &decoded)
    {
        const auto lead = static_cast<unsigned char>(text.at(at));
        int length = 0;
        uint code = 0;
        // The smallest code that needs this length: E0 80 80 decodes to 0, below 0x800, and is
        // refused as overlong.
        uint least = 0;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            code = lead & 0x1F;
            least = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            code = lead & 0x0F;
            least = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            code = lead & 0x07;
            least = 0x10000;
        } else {
            return stop();
        }
        const qsizetype start = at;
        for (int index = 1; index < length; ++index) {
            ++at;
            const auto next = static_cast<unsigned char>(peek());
            if ((next & 0xC0) != 0x80)
                return stop();
            // Each following byte adds six bits: E2 82 AC goes from 2 to 130 to 8364, which is
            // U+20AC.
            code = (code << 6) | (next & 0x3F);
        }
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            // A badly formed character is reported at its first byte, not its last.
            at = start;
            return stop();
        }
        ++at;
        if (QChar::requiresSurrogates(code)) {
            decoded += QChar(QChar::highSurrogate(code));
            decoded += QChar(QChar::lowSurrogate(code));
        } else {
            decoded += QChar(ushort(code));
        }
        return true;
    }

    const QByteArray &text;
    qsizetype at = 0;
    int depth = 0;
    int lists = 0;
    QStringList path;
    JsonScan scan;
};

} // namespace

JsonScan scan_json(const QByteArray &text)
{
    return Scanner(text).run();
}

// Works on the decimal digits alone: 1.20e1 gives the digits 120 and exponent 1 - 2 = -1, then 12
// and 0 once the trailing zero is dropped, so 12. Gives nothing for malformed text, a fraction or
// too many digits.
std::optional<qint64> exact_whole_number(const QByteArray &written)
{
    qsizetype at = 0;
    const auto peek = [&] { return at < written.size() ? written.at(at) : '\0'; };
    const bool negative = peek() == '-';
    if (negative)
        ++at;
    QByteArray significant;
    qsizetype whole_digits = 0;
    while (is_digit(peek())) {
        significant += peek();
        ++at;
        ++whole_digits;
    }
    if (whole_digits == 0)
        return std::nullopt;
    if (peek() == '.') {
        ++at;
        if (!is_digit(peek()))
            return std::nullopt;
        while (is_digit(peek()))
            significant += written.at(at++);
    }
    // The value is significant times ten to the power of exponent.
    qint64 exponent = 0;
    if (peek() == 'e' || peek() == 'E') {
        ++at;
        const bool below_one = peek() == '-';
        if (peek() == '+' || peek() == '-')
            ++at;
        if (!is_digit(peek()))
            return std::nullopt;
        // Capping at every step keeps the sum far inside qint64, however many exponent digits
        // follow.
        while (is_digit(peek()))
            exponent = qMin(MOST_EXPONENT, exponent * 10 + (written.at(at++) - '0'));
        if (below_one)
            exponent = -exponent;
    }
    if (at != written.size())
        return std::nullopt;
    // Every digit after the point was appended to significant, which made it ten times larger.
    exponent -= significant.size() - whole_digits;

    while (significant.startsWith('0'))
        significant.remove(0, 1);
    // Zero is whole whatever its exponent, and -0 gives 0 too.
    if (significant.isEmpty())
        return 0;
    while (significant.endsWith('0')) {
        significant.chop(1);
        ++exponent;
    }
    // The last digit is not zero by now, so a negative exponent means a real fraction: 15e-1 ends
    // here with -1.
    if (exponent < 0 || significant.size() + exponent > MOST_WHOLE_DIGITS)
        return std::nullopt;
    qint64 number = significant.toLongLong();
    for (qint64 power = 0; power < exponent; ++power)
        number *= 10;
    return negative ? -number : number;
}
