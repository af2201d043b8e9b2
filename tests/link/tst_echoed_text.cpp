// What a user gave, shown back in a message: every character that cannot be
// shown escaped, and a long text cut in the middle with its length said, so
// that a message stays one short line whatever it was given.

#include "link/echoed_text.h"

#include <QtTest>

class tst_echoed_text : public QObject
{
    Q_OBJECT

private slots:
    void shows_what_was_given_data();
    void shows_what_was_given();
    void stays_short_and_printable_data();
    void stays_short_and_printable();
};

void tst_echoed_text::shows_what_was_given_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<int>("most");
    QTest::addColumn<QString>("shown");

    // One character above U+FFFF, which a QString holds as two units; the rows below need that
    // pair kept together.
    const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
    QTest::newRow("a port name") << "/dev/ttyUSB0" << ECHO_CHARS << "/dev/ttyUSB0";
    QTest::newRow("empty") << QString() << ECHO_CHARS << QString();
    QTest::newRow("blanks kept") << " p1 " << ECHO_CHARS << " p1 ";
    QTest::newRow("line break, carriage return, tab")
        << "a\nb\rc\td" << ECHO_CHARS << "a\\nb\\rc\\td";
    QTest::newRow("escape sequence") << "\x1b[2Jred" << ECHO_CHARS << "\\x1b[2Jred";
    // The length of 4 is given because the NUL would otherwise end the text after its first
    // letter.
    QTest::newRow("NUL and DEL") << QString::fromLatin1("a\0b\x7f", 4) << ECHO_CHARS
                                 << "a\\x00b\\x7f";
    QTest::newRow("C1 control") << QString(QChar(0x85)) << ECHO_CHARS << "\\u0085";
    QTest::newRow("right-to-left override")
        << QString(QChar(0x202E)) + "txt" << ECHO_CHARS << "\\u202etxt";
    QTest::newRow("lone surrogate") << QString(QChar(0xD800)) << ECHO_CHARS << "\\ud800";
    QTest::newRow("private use beyond the first plane")
        << QString::fromUcs4(U"\U000F0000") << ECHO_CHARS << "\\U000f0000";
    QTest::newRow("letters of any script")
        << QString::fromUtf8("Grüße ") + smile << ECHO_CHARS << QString::fromUtf8("Grüße ") + smile;
    QTest::newRow("longest whole") << QString(10, 'x') << 10 << QString(10, 'x');
    // Four characters, the ellipsis and five more fill the 10 places; the length note comes on top
    // of them.
    QTest::newRow("one more, cut in the middle")
        << "abcdefghijk" << 10 << QString::fromUtf8("abcd…ghijk (11 characters)");
    // Nine characters are given, but they take 13 places once each line break is shown as two, so
    // the text is cut.
    QTest::newRow("the cut counts escapes as shown")
        << "a\nb\nc\nd\ne" << 10 << QString::fromUtf8("a\\nb…d\\ne (9 characters)");
    // After abc the front has one place left and the escape needs four, so it is dropped whole.
    QTest::newRow("an escape is never split")
        << "abc\x1b" + QString(20, 'z') << 10 << QString::fromUtf8("abc…zzzzz (24 characters)");
    // The pair needs two places where one is left. The note says 24 although the QString has 25
    // units, since the pair counts as one character.
    QTest::newRow("a character is never split")
        << "abc" + smile + QString(20, 'z') << 10 << QString::fromUtf8("abc…zzzzz (24 characters)");
    QTest::newRow("a percent sign is kept") << "%1%2" << ECHO_CHARS << "%1%2";
}

void tst_echoed_text::shows_what_was_given()
{
    QFETCH(QString, given);
    QFETCH(int, most);
    QFETCH(QString, shown);

    QCOMPARE(echoed(given, most), shown);
}

void tst_echoed_text::stays_short_and_printable_data()
{
    QTest::addColumn<QString>("given");

    // 2048 codes, with control characters and unassigned codes among them but no surrogates.
    QString every_code;
    for (int code = 0; code < 0x800; ++code)
        every_code += QChar(code);
    QTest::newRow("120 KB of a port name") << "/dev/" + QString(120 * 1024, 'a');
    QTest::newRow("120 KB of line breaks") << QString(120 * 1024, '\n');
    QTest::newRow("every code below U+0800") << every_code;
}

void tst_echoed_text::stays_short_and_printable()
{
    QFETCH(QString, given);

    const QString shown = echoed(given);
    // The 30 extra places are for the length note; " (122885 characters)" takes 20.
    QVERIFY2(shown.size() <= ECHO_CHARS + 30, qPrintable(shown));
    // The note is there only when the text was cut, so a row added here must be longer than
    // ECHO_CHARS. It must also be free of surrogate pairs, or size() would exceed the number of
    // characters.
    QVERIFY2(
        shown.endsWith(QStringLiteral(" (%1 characters)").arg(given.size())), qPrintable(shown));
    for (const QChar c : shown)
        QVERIFY2(c.isPrint(), qPrintable(shown));
}

QTEST_GUILESS_MAIN(tst_echoed_text)
#include "tst_echoed_text.moc"
