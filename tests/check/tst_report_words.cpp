// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
// The pieces the checker's sentences are built of, where a wrong form or
// sign would read as a wrong word in every sentence that uses it.

#include "report_words.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Checks the small functions that turn numbers, question places and raw file text into Russian
// words for the report. Nearly every test is a table: the _data slot sets what goes in beside the
// exact words expected, and its partner compares them row by row. The rows sit at the borders
// where the wording changes, such as 4 and 5, 200 and 201 characters, or 12 and 13 lines. The
// functions are called directly, with no file and no state between the tests.
class ReportWordsSuite : public QObject
{
    Q_OBJECT

private slots:
    void countsAndPlaces_data();
    void countsAndPlaces();
    void printable_data();
    void printable();
    void quoted();
    void markerName_data();
    void markerName();
    void inLines_data();
    void inLines();
};

// Counts with their noun, and places of lines and questions: the words
// the report puts numbers in.
void ReportWordsSuite::countsAndPlaces_data()
{
    // Holds text that is already made: the functions run while the table is filled, so one
    // comparison can serve Counted, LineRange and QuestionPlace.
    QTest::addColumn<QString>("made");
    QTest::addColumn<QString>("words");

    // The three forms are given in the order one, few, many, and the rows below use the same
    // words.
    const auto lines = [](qint64 n) { return Counted(n, u"строка", u"строки", u"строк"); };

    QTest::newRow("0: many") << lines(0) << u"0 строк"_s;
    QTest::newRow("1: one") << lines(1) << u"1 строка"_s;
    QTest::newRow("2: few") << lines(2) << u"2 строки"_s;
    QTest::newRow("4: few") << lines(4) << u"4 строки"_s;
    QTest::newRow("5: many") << lines(5) << u"5 строк"_s;
    // The last digit alone would give "11 строка"; 11 to 14 are exceptions and take the third
    // form.
    QTest::newRow("11: many, not one") << lines(11) << u"11 строк"_s;
    QTest::newRow("12: many, not few") << lines(12) << u"12 строк"_s;
    QTest::newRow("14: many, not few") << lines(14) << u"14 строк"_s;
    QTest::newRow("21: one again") << lines(21) << u"21 строка"_s;
    QTest::newRow("24: few again") << lines(24) << u"24 строки"_s;
    // 111 ends in 11 and so goes with 11, while 124 ends in 24 and goes with 4.
    QTest::newRow("111: many, by the last two digits") << lines(111) << u"111 строк"_s;
    QTest::newRow("124: few") << lines(124) << u"124 строки"_s;
    QTest::newRow("125: many") << lines(125) << u"125 строк"_s;
    QTest::newRow("1001: one") << lines(1001) << u"1001 строка"_s;
    // Equal ends give one number and the singular, not "строки 7–7".
    QTest::newRow("one line") << LineRange(7, 7) << u"строка 7"_s;
    QTest::newRow("lines, with a dash") << LineRange(6, 10) << u"строки 6–10"_s;
    QTest::newRow("question 1") << QuestionPlace(1) << u"Вопрос 1 (строки 1–5)"_s;
    // Five lines to a question: question 4 begins at (4 - 1) * 5 + 1 = 16 and ends at 4 * 5 = 20.
    QTest::newRow("question 4") << QuestionPlace(4) << u"Вопрос 4 (строки 16–20)"_s;
    QTest::newRow("question 25") << QuestionPlace(25) << u"Вопрос 25 (строки 121–125)"_s;
}

void ReportWordsSuite::countsAndPlaces()
{
    QFETCH(QString, made);
    QFETCH(QString, words);
    QCOMPARE(made, words);
}

void ReportWordsSuite::printable_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<qsizetype>("limit");

    // Exactly as long as the limit, so that one more character is the first to be cut.
    const QString x200(kShownLength, u'x');
    QTest::newRow("letters and signs as they are") << u"Ёж «ёлка» — № 5, 😀"_s << u"Ёж «ёлка» — № 5, 😀"_s << kShownLength;
    QTest::newRow("an escape sequence by its picture") << u"\x1b[31mкрасный"_s << u"␛[31mкрасный"_s << kShownLength;
    // The length of 8 is given because the text has a NUL inside, at which a conversion without a
    // length would stop.
    QTest::newRow("tab, NUL, CR, LF, Ctrl-Z") << QString::fromUtf16(u"a\tb\0c\r\n\x1a", 8) << u"a␉b␀c␍␊␚"_s << kShownLength;
    QTest::newRow("DEL") << u"a\x7f"_s << u"a␡"_s << kShownLength;
    // Unlike the controls below U+0020 and DEL, these have no picture of their own in Unicode.
    QTest::newRow("C1 controls as the replacement sign") << u"\u0080\u009b\u009f"_s << u"\uFFFD\uFFFD\uFFFD"_s << kShownLength;
    QTest::newRow("no-break space kept") << u"a\u00a0b"_s << u"a\u00a0b"_s << kShownLength;
    QTest::newRow("200 characters whole") << x200 << x200 << kShownLength;
    QTest::newRow("201 characters cut, with the length")
        << x200 + u"y"_s << x200 + u"… (всего знаков: 201)"_s << kShownLength;
    // 199 letters, two units for the emoji and the y make 202. The cut at 200 falls inside the
    // pair, so its first half goes too and 199 letters stay; the length named is still that of the
    // whole text, in UTF-16 units.
    QTest::newRow("a cut through a pair of surrogates drops its half")
        << x200.left(kShownLength - 1) + u"😀y"_s << x200.left(kShownLength - 1) + u"… (всего знаков: 202)"_s << kShownLength;
    // Half a pair: a byte of a name that is no UTF-8, or a damaged file.
    QTest::newRow("a lone low surrogate as the replacement sign") << u"a\xDCCF\xDCF0" "b"_s << u"a\uFFFD\uFFFDb"_s << kShownLength;
    QTest::newRow("a lone high surrogate as the replacement sign") << u"a\xD83D"_s << u"a\uFFFD"_s << kShownLength;
    QTest::newRow("a name of 300 characters whole") << x200 + x200.left(100) << x200 + x200.left(100) << kWhole;
    // The cast is needed: Qt Test requires a value of exactly the column's type, and a bare 10 is
    // an int.
    QTest::newRow("a cut at 10") << x200 << x200.left(10) + u"… (всего знаков: 200)"_s << qsizetype(10);
}

void ReportWordsSuite::printable()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(qsizetype, limit);
    QCOMPARE(Printable(text, limit), shown);
}

void ReportWordsSuite::quoted()
{
    // An empty text gets a word without quotation marks, since «» would be easy to overlook. A
    // control character is shown by its picture inside the marks, as Printable shows it.
    QCOMPARE(Quoted(QString()), u"(пусто)"_s);
    QCOMPARE(Quoted(u"\x1b"_s), u"«␛»"_s);
}

void ReportWordsSuite::markerName_data()
{
    QTest::addColumn<QString>("answerLine");
    QTest::addColumn<QString>("name");

    QTest::newRow("plus") << u"+Да"_s << u"«+»"_s;
    QTest::newRow("a letter") << u"Шесть"_s << u"«Ш»"_s;
    // The emoji takes two UTF-16 units; taking only the first would leave half a pair in the
    // sentence.
    QTest::newRow("a character beyond the BMP, whole") << u"😀Да"_s << u"«😀»"_s;
    QTest::newRow("a blank") << u" 5"_s << u"пробел"_s;
    QTest::newRow("a tab") << u"\tДа"_s << u"табуляция"_s;
    // A character that cannot be seen is named by its code, in capital hexadecimal digits filled
    // up to four.
    QTest::newRow("a control character") << u"\x01Да"_s << u"невидимый знак U+0001"_s;
    QTest::newRow("a zero-width space") << u"\u200bДа"_s << u"невидимый знак U+200B"_s;
    QTest::newRow("a byte-order mark") << u"\ufeffДа"_s << u"невидимый знак U+FEFF"_s;
}

void ReportWordsSuite::markerName()
{
    QFETCH(QString, answerLine);
    QFETCH(QString, name);
    QCOMPARE(MarkerName(answerLine), name);
}

void ReportWordsSuite::inLines_data()
{
    QTest::addColumn<QList<int>>("lines");
    QTest::addColumn<QString>("words");

    // Multiples of five: twelve ends at 60, thirteen at 65 and twenty at 100.
    QList<int> twelve, thirteen, twenty;
    for (int line = 1; line <= 20; ++line) {
        if (line <= 12)
            twelve << line * 5;
        if (line <= 13)
            thirteen << line * 5;
        twenty << line * 5;
    }
    const QString listed = u"5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60"_s;
    QTest::newRow("one line") << QList<int>{3} << u"в строке 3"_s;
    QTest::newRow("two lines") << QList<int>{3, 8} << u"в строках 3, 8"_s;
    QTest::newRow("twelve: all listed") << twelve << u"в строках "_s + listed;
    // At most twelve numbers are written out and the rest only counted: 13 - 12 = 1 here, 20 - 12
    // = 8 in the next row.
    QTest::newRow("thirteen: the last counted") << thirteen << u"в строках "_s + listed + u" и ещё в 1"_s;
    QTest::newRow("twenty: eight counted") << twenty << u"в строках "_s + listed + u" и ещё в 8"_s;
}

void ReportWordsSuite::inLines()
{
    QFETCH(QList<int>, lines);
    QFETCH(QString, words);
    QCOMPARE(InLines(lines), words);
}

// The .moc include after it is needed because the Q_OBJECT class is defined in this source file;
// without it the slots' meta-object code would be missing at link time.
QTEST_MAIN(ReportWordsSuite)
#include "tst_report_words.moc"
