// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
// The question file's rules as bytes in memory: cutting them into the 125
// lines, decoding, the answer marker, and the loader's reading of a device,
// where it stops and how far it may go.

#include "load_questions.h"
#include "question_lines.h"
#include "question_decoding.h"
#include "question_text.h"
#include "repeated_lines.h"
#include "utf16_file.h"
#include "windows1251_codec.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Every byte but the three that the line rules act on, in the order given.
QByteArray EveryTextByte(int first, int last)
{
    QByteArray bytes;
    // The counter is an int so that a last of 255 ends the loop; a byte-wide one would wrap round
    // and never pass it.
    for (int b = first; b <= last; ++b) {
        if (b != '\n' && b != '\r' && b != 0x1a)
            bytes += char(b);
    }
    return bytes;
}

// Appends whole pieces until the length is reached, so the result may run over by up to one byte
// less than a piece: a 3-byte piece asked for 70 bytes gives 72. A piece that is valid UTF-8 is
// therefore never cut inside a sequence. The piece must not be empty, or the loop would not end.
QByteArray Repeated(const QByteArray &piece, qsizetype length)
{
    QByteArray bytes;
    // Room for the overrun too, so the appending below does not reallocate.
    bytes.reserve(length + piece.size());
    while (bytes.size() < length)
        bytes += piece;
    return bytes;
}

// Every line gets its end, the last one too: Lines(3) is "L1\nL2\nL3\n". A row that wants an
// unended last line appends that line itself.
QByteArray Lines(int count, const char *lineEnd = "\n")
{
    QByteArray bytes;
    for (int i = 1; i <= count; ++i)
        bytes += "L" + QByteArray::number(i) + lineEnd;
    return bytes;
}

// The texts that Lines(count) should come back as, whichever line end it was given.
QStringList LineNames(int count)
{
    QStringList names;
    for (int i = 1; i <= count; ++i)
        names << QStringLiteral("L%1").arg(i);
    return names;
}

// Feeds the bytes to one splitter piece by piece. The last piece is shortened to what is left,
// since sliced() must stay within the view; with no bytes at all, Feed is not called and Finish
// alone gives the result.
SplitLines SplitInChunks(QByteArrayView bytes, qsizetype chunkSize)
{
    QuestionLineSplitter splitter;
    for (qsizetype pos = 0; pos < bytes.size(); pos += chunkSize)
        splitter.Feed(bytes.sliced(pos, std::min(chunkSize, bytes.size() - pos)));
    return splitter.Finish();
}

} // namespace

// Each _data slot fills the table of rows for the slot of the same name, which Qt Test runs once a
// row. lineRules and marker work on bytes and strings in memory; the last three tests go through
// ReadQuestions with a RepeatedLines device, which also counts the bytes it has served.
class QuestionLinesSuite : public QObject
{
    Q_OBJECT

private slots:
    void lineRules_data();
    void lineRules();
    void marker_data();
    void marker();
    void stopsAfterLine125();
    void byteLimit_data();
    void byteLimit();
    void readErrorKeepsWhatWasRead();
};

// A row lists cells only up to the last one that matters, and lineRules demands that the rest of
// the 125 be empty. An empty list thus means a file with no text in any line.
void QuestionLinesSuite::lineRules_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("leadingCells");   // every later cell is empty

    QTest::newRow("LF ends a line") << QByteArray("a\nb\nc") << QStringList{"a", "b", "c"};
    QTest::newRow("CR LF reads as LF") << QByteArray("a\r\nb\r\nc\r\n") << QStringList{"a", "b", "c"};
    QTest::newRow("LF and CR LF mixed") << QByteArray("a\nb\r\nc\n") << QStringList{"a", "b", "c"};
    QTest::newRow("lone CR is dropped") << QByteArray("a\rb\r\nc") << QStringList{"ab", "c"};
    QTest::newRow("lone CRs only: one long line")
        << QByteArray("q1\rq2\rq3\r") << QStringList{"q1q2q3"};
    QTest::newRow("only CRs") << QByteArray("\r\r\r\r") << QStringList{};
    // The literal is split after \x1a because a hex escape takes in every hex digit that follows:
    // unsplit, "cd" would become part of the escape. Other rows here split their literals for the
    // same reason.
    QTest::newRow("Ctrl-Z skips to the next LF")
        << QByteArray("ab\x1a" "cd\r\nnext\n") << QStringList{"ab", "next"};
    QTest::newRow("Ctrl-Z skips a further Ctrl-Z and CR")
        << QByteArray("ab\x1a" "c\x1a\rd\nnext") << QStringList{"ab", "next"};
    QTest::newRow("Ctrl-Z opens a line") << QByteArray("\x1arest\nnext") << QStringList{"", "next"};
    QTest::newRow("Ctrl-Z in the last line") << QByteArray("a\nb\x1azzz") << QStringList{"a", "b"};
    QTest::newRow("only Ctrl-Z") << QByteArray("\x1a\x1a\x1a") << QStringList{};
    QTest::newRow("empty lines are lines") << QByteArray("a\n\n\r\nb") << QStringList{"a", "", "", "b"};
    QTest::newRow("empty file") << QByteArray() << QStringList{};
    QTest::newRow("blanks kept") << QByteArray("  a \t\n") << QStringList{"  a \t"};
    // The size is given because the constructor would otherwise stop at the first NUL. The five
    // bytes are a, NUL, b, LF, NUL, so the second line is a single NUL character.
    QTest::newRow("NUL bytes kept") << QByteArray("a\0b\n\0", 5)
                                    << QStringList{QString::fromUtf16(u"a\0b", 3), QString(QChar(0))};
    QTest::newRow("short file") << Lines(7) << LineNames(7);
    QTest::newRow("exactly 125 lines") << Lines(125, "\r\n") << LineNames(125);
    QTest::newRow("lines after the 125th ignored") << Lines(130) << LineNames(125);
    QTest::newRow("125th line without its LF") << Lines(124) + "L125" << LineNames(125);
    QTest::newRow("2000-character line")
        << QByteArray(2000, 'x') + "\r\n-a" << QStringList{QString(2000, u'x'), "-a"};
    QTest::newRow("marker-only line") << QByteArray("Q\n+\n-\n") << QStringList{"Q", "+", "-"};

    QTest::newRow("Windows-1251 Cyrillic")
        << Cp1251(u"Сколько будет 2+2?\r\n-3\r\n+4"_s) << QStringList{u"Сколько будет 2+2?"_s, "-3", "+4"};
    QTest::newRow("UTF-8 Cyrillic")
        << u"Вопрос\n+Ответ\nёЁ"_s.toUtf8() << QStringList{u"Вопрос"_s, u"+Ответ"_s, u"ёЁ"_s};
    QTest::newRow("UTF-8 with a byte-order mark: kept, shows as nothing")
        << "\xEF\xBB\xBF" + u"Вопрос\n+Да"_s.toUtf8()
        << QStringList{u"\uFEFFВопрос"_s, u"+Да"_s};
    QTest::newRow("byte-order mark inside the file is kept too")
        << QByteArray("a\n\xEF\xBB\xBF" "b") << QStringList{"a", u"\uFEFFb"_s};
    QTest::newRow("multi-byte marker") << u"Q\nжОтвет\n😀Да"_s.toUtf8()
                                       << QStringList{"Q", u"жОтвет"_s, u"😀Да"_s};
    // «Да» in UTF-8 is D0 94 D0 B0, which reads as four characters in Windows-1251. «Нет» is CD E5
    // F2 there, and E5 cannot follow CD in UTF-8, so the first line is decoded as Windows-1251 as
    // well, although it is valid UTF-8 by itself.
    QTest::newRow("invalid UTF-8 anywhere: whole file is Windows-1251")
        << u"Да\n"_s.toUtf8() + Cp1251(u"Нет"_s)
        << QStringList{u"Р”Р°"_s, u"Нет"_s};
    // Ctrl-Z skips the 94 that would complete D0, so validity is judged on what is left of a line,
    // not on the bytes of the file.
    QTest::newRow("UTF-8 cut by Ctrl-Z: Windows-1251")
        << QByteArray("\xD0\x1a\x94\n\xC0") << QStringList{u"Р"_s, u"А"_s};
    QTest::newRow("file ends inside a UTF-8 sequence: Windows-1251")
        << QByteArray("a\n\xD0") << QStringList{"a", u"Р"_s};
    // D0 9F would be one letter if joined, but the LF between them parts the sequence, and each
    // half is then a Windows-1251 character of its own line.
    QTest::newRow("line ends inside a UTF-8 sequence: Windows-1251")
        << QByteArray("Q\xD0\n\x9F") << QStringList{u"QР"_s, u"џ"_s};
    // The CR goes before decoding, so D0 and 94 meet and form «Д». Decoding first would find a
    // broken sequence and turn the file to Windows-1251.
    QTest::newRow("dropped CR joins a UTF-8 sequence")
        << QByteArray("\xD0\r\x94") << QStringList{u"Д"_s};

    // UTF-16 with its byte-order mark: the same rules on 16-bit units.
    QTest::newRow("UTF-16 LE with CR LF")
        << Utf16Le(u"Сколько будет 2+2?\r\n-3\r\n+4\r\n"_s) << QStringList{u"Сколько будет 2+2?"_s, "-3", "+4"};
    QTest::newRow("UTF-16 BE with LF") << Utf16Be(u"Вопрос\n+Ответ\nёЁ"_s) << QStringList{u"Вопрос"_s, u"+Ответ"_s, u"ёЁ"_s};
    QTest::newRow("UTF-16 LE: lone CR dropped") << Utf16Le(u"a\rb\r\nc"_s) << QStringList{"ab", "c"};
    QTest::newRow("UTF-16 BE: lone CRs only, one long line") << Utf16Be(u"q1\rq2\r"_s) << QStringList{"q1q2"};
    QTest::newRow("UTF-16 LE: Ctrl-Z skips to the next LF")
        << Utf16Le(u"ab\x1a" "cd\r\nnext\n"_s) << QStringList{"ab", "next"};
    QTest::newRow("UTF-16 BE: Ctrl-Z in the last line") << Utf16Be(u"a\nb\x1azzz"_s) << QStringList{"a", "b"};
    // Units whose bytes are LF, CR or Ctrl-Z are characters like any other.
    QTest::newRow("UTF-16 LE: units holding the bytes of LF, CR and Ctrl-Z")
        << Utf16Le(u"\u0A0D\u0D0A\u1A0A\n\u0A1A"_s) << QStringList{u"\u0A0D\u0D0A\u1A0A"_s, u"\u0A1A"_s};
    QTest::newRow("UTF-16 BE: units holding the bytes of LF, CR and Ctrl-Z")
        << Utf16Be(u"\u0A0D\u0D0A\u0A1A\n\u1A0A"_s) << QStringList{u"\u0A0D\u0D0A\u0A1A"_s, u"\u1A0A"_s};
    QTest::newRow("UTF-16 LE: a character beyond the BMP") << Utf16Le(u"😀Да\n+😀"_s) << QStringList{u"😀Да"_s, u"+😀"_s};
    // The mark only settles the encoding and opens no line.
    QTest::newRow("UTF-16 LE: the mark alone") << QByteArray("\xFF\xFE") << QStringList{};
    QTest::newRow("UTF-16 BE: a second mark is a character")
        << Utf16Be(u"\uFEFFa"_s) << QStringList{u"\uFEFFa"_s};
    QTest::newRow("UTF-16 LE: lines after the 125th ignored")
        << Utf16Le(QString::fromLatin1(Lines(126, "\r\n"))) << LineNames(125);
    // What follows the 125th line is not read, so it cannot spoil the file.
    QTest::newRow("UTF-16 LE: a lone surrogate past line 125")
        << Utf16Le(QString::fromLatin1(Lines(125))) + QByteArray("\x00\xDC", 2) << LineNames(125);
    QTest::newRow("UTF-16 BE: an odd byte past line 125")
        << Utf16Be(QString::fromLatin1(Lines(125))) + "x" << LineNames(125);
    // Damaged, still UTF-16: a replacement mark where the damage is, and
    // every other line as written.
    const QString mark(QChar::ReplacementCharacter);
    // After the mark come 14 04, which is «Д», then 0A 00, which is LF, then a single byte with no
    // partner. That byte makes a second line holding only the replacement mark. Sizes are spelled
    // out in these rows because the bytes include NULs.
    QTest::newRow("UTF-16 LE with an odd last byte")
        << QByteArray("\xFF\xFE\x14\x04\n\x00x", 7) << QStringList{u"Д"_s, mark};
    // D8 00 has no low surrogate after it and is replaced alone; the «a» that follows keeps its
    // own unit.
    QTest::newRow("UTF-16 BE with a lone high surrogate")
        << QByteArray("\xFE\xFF\xD8\x00\x00" "a\x00\n", 8) << QStringList{mark + u"a"_s};
    QTest::newRow("UTF-16 LE with a lone low surrogate")
        << QByteArray("\xFF\xFEq\x00\x00\xDC\n\x00", 8) << QStringList{u"q"_s + mark};
    QTest::newRow("UTF-16 LE, a high surrogate ending the file")
        << QByteArray("\xFF\xFE\x3D\xD8", 4) << QStringList{mark};
    // The CR LF after the surrogate must still end the line rather than be taken as the missing
    // half of a pair.
    QTest::newRow("UTF-16 LE, a high surrogate before a line's end")
        << Utf16Le(u"a\xD83D\r\nb"_s) << QStringList{u"a"_s + mark, u"b"_s};
    QByteArray dropped = Utf16Le(u"Вопрос\r\n+Да\r\n-Нет\r\n"_s);
    // The offset is 2 bytes of mark, 8 units for the first line with its CR LF, then 3 bytes into
    // the second line. The units after «+» now pair up as 14 30, giving U+3014, and a 04 is left
    // over before the CR LF, which has moved to an odd place. That leftover becomes the mark, and
    // the third line is read in step again.
    dropped.remove(2 + 2 * 8 + 3, 1);   // the high byte of «Д»
    // What lies between the damage and the line's end is garbled; the
    // mark stands where the line end shows it.
    QTest::newRow("UTF-16 LE with a byte dropped")
        << dropped << QStringList{u"Вопрос"_s, u"+\u3014"_s + mark, u"-Нет"_s};
    QByteArray added = Utf16Be(u"Вопрос\r\n+Да\r\n-Нет\r\n"_s);
    // The extra byte goes in after the three units of «Воп». From there the pairs are 04 04, 40 04
    // and 3E 04, and 41 is left without a partner before 00 0D 00 0A, where the line ends and the
    // pairing recovers.
    added.insert(2 + 2 * 3, '\x04');
    QTest::newRow("UTF-16 BE with a byte added")
        << added << QStringList{u"Воп\u0404\u4004\u3E04"_s + mark, u"+Да"_s, u"-Нет"_s};
    QByteArray twice = Utf16Le(u"a\r\nb\r\nc\r\nd\r\n"_s);
    // The later byte is removed first, so that the offset of the earlier one still holds. With two
    // bytes gone the length is even again, so the damage can be seen only from the lines
    // themselves, not from an odd byte at the end.
    twice.remove(2 + 2 * 6, 1);   // of «c»
    twice.remove(2, 1);           // of «a»
    QTest::newRow("UTF-16 LE with two bytes dropped, in two lines")
        << twice << QStringList{mark, u"b"_s, mark, u"d"_s};
    QTest::newRow("one byte of a mark") << QByteArray("\xFF") << QStringList{u"я"_s};
    // FF can never occur in UTF-8, so these bytes make the file Windows-1251, and the NUL after
    // «b» stays a character.
    QTest::newRow("the mark not at the start is bytes")
        << QByteArray("a\n\xFF\xFE" "b\x00", 6) << QStringList{"a", FromCp1251(QByteArray("\xFF\xFE" "b\x00", 4))};

    // Every byte and long lines, in both encodings; one line that is not
    // UTF-8, however far into the file, makes the whole file Windows-1251.
    const QByteArray everyByte = EveryTextByte(0, 255);
    const QByteArray russian = Cp1251(u"Ёлка, съешь же ещё этих мягких булок! "_s);
    // The expected cells come from FromCp1251 itself: the row checks that the parser agrees with
    // that decoder over every byte value it passes on, not that the decoder's table is right.
    QTest::newRow("every byte as the Windows-1251 decoder reads it")
        << Repeated("\xC0\xFF", 64) + everyByte + EveryTextByte(0x80, 0xBF) + Repeated("Zz\xE0", 70) + "\n"
               + everyByte
        << QStringList{FromCp1251(Repeated("\xC0\xFF", 64) + everyByte + EveryTextByte(0x80, 0xBF)
                                  + Repeated("Zz\xE0", 70)),
                       FromCp1251(everyByte)};
    const QByteArray longCp1251 = Repeated(russian, 5 << 20);
    QTest::newRow("five-megabyte Windows-1251 line")
        << longCp1251 + "\r\n+" + russian << QStringList{FromCp1251(longCp1251), FromCp1251("+" + russian)};
    const QByteArray longUtf8 = Repeated(u"Съешь ещё 😀 "_s.toUtf8(), 5 << 20);
    QTest::newRow("five-megabyte UTF-8 line")
        << longUtf8 + "\n-" << QStringList{QString::fromUtf8(longUtf8), "-"};
    // 3000 whole letters, then a lead byte without its second half. The fault shows only at the
    // very end, when all before it has proved valid.
    QTest::newRow("UTF-8 broken far into a long line: Windows-1251")
        << Repeated("\xD0\x94", 6000) + "\xD0" << QStringList{FromCp1251(Repeated("\xD0\x94", 6000) + "\xD0")};
    QTest::newRow("a short line that is not UTF-8 makes a long one Windows-1251")
        << Repeated("\xD0\x94", 6000) + "\n\xC0" << QStringList{FromCp1251(Repeated("\xD0\x94", 6000)), u"А"_s};
}

// Compares all 125 cells, then splits the same bytes again in small pieces.
void QuestionLinesSuite::lineRules()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, leadingCells);

    const QuestionLineTexts cells = ParseQuestionFile(bytes);
    QCOMPARE(int(cells.size()), kQuestionLineCount);
    for (int i = 0; i < kQuestionLineCount; ++i) {
        // A null QString equals an empty one, so cells past the listed ones are required to be
        // empty.
        const QString expected = i < leadingCells.size() ? leadingCells.at(i) : QString();
        // Both texts are cut to 80 characters, as some rows have lines of five megabytes.
        if (cells[i] != expected)
            QFAIL(qPrintable(QStringLiteral("line %1: got \"%2\", expected \"%3\"")
                                 .arg(i + 1).arg(cells[i].left(80), expected.left(80))));
    }

    // The file arrives in read-sized pieces: where they are cut must not
    // matter, to the lines or to what is noted of them.
    const SplitLines whole = SplitQuestionLines(bytes);
    // Pieces of one byte part every CR LF, UTF-8 sequence, UTF-16 unit and byte-order mark. Pieces
    // of three also start at odd offsets, out of step with 16-bit units.
    QCOMPARE(SplitInChunks(bytes, 1), whole);
    QCOMPARE(SplitInChunks(bytes, 3), whole);
}

void QuestionLinesSuite::marker_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("correct");
    QTest::addColumn<QString>("shown");

    QTest::newRow("plus marks a correct answer") << "+4" << true << "4";
    QTest::newRow("minus is a wrong one") << "-22" << false << "22";
    QTest::newRow("any other marker is wrong") << "x+" << false << "+";
    QTest::newRow("only the first character is the marker") << "++1" << true << "+1";
    QTest::newRow("marker only") << "+" << true << "";
    QTest::newRow("empty line can never be correct") << "" << false << "";
    QTest::newRow("a blank is a marker") << " +5" << false << "+5";
    QTest::newRow("Cyrillic marker") << u"жОтвет"_s << false << u"Ответ"_s;
    // The emoji is two UTF-16 units, a surrogate pair. Taking off just one unit would leave half a
    // character in front of the answer.
    QTest::newRow("marker outside the BMP is one character") << u"😀Ответ"_s << false << u"Ответ"_s;
}

void QuestionLinesSuite::marker()
{
    QFETCH(QString, line);
    QFETCH(bool, correct);
    QFETCH(QString, shown);
    QCOMPARE(IsMarkedCorrect(line), correct);
    QCOMPARE(AnswerText(line), shown);
}


void QuestionLinesSuite::stopsAfterLine125()
{
    // A megabyte of lines: far more than 125 of them, and an end to stop at
    // should the reader go on to it.
    const QByteArray line = "0123456789\r\n";
    // At 12 bytes a line this is over 87,000 lines, so a reader that went on past the 125th would
    // show clearly in the count of bytes served.
    RepeatedLines device(line, 1 << 20);
    QuestionTable table;

    const LoadResult result = ReadQuestions(device, table);

    QCOMPARE(result.status, LoadResult::Status::Loaded);
    QCOMPARE(table(kQuestionCount, kLinesPerQuestion), "0123456789");
    const qint64 upToLine125 = kQuestionLineCount * line.size();
    // The allowance for reading ahead: 1500 bytes of lines plus 65,536 make 67,036, against the
    // 1,048,576 the device could give.
    const qint64 oneReadBuffer = 64 * 1024;
    QVERIFY2(device.served <= upToLine125 + oneReadBuffer,
             qPrintable(QStringLiteral("read %1 bytes").arg(device.served)));
}

void QuestionLinesSuite::byteLimit_data()
{
    QTest::addColumn<QByteArray>("line");   // repeated to make up the file
    QTest::addColumn<qint64>("size");
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<bool>("cut");          // reported as a read error

    QTest::newRow("endless first line") << QByteArray("x") << (qint64(1) << 40) << qint64(1000) << true;
    QTest::newRow("125 lines end at the limit, more follows")
        << QByteArray("abc\n") << qint64(10000) << qint64(500) << false;
    QTest::newRow("125 lines end one byte past the limit")
        << QByteArray("abc\n") << qint64(10000) << qint64(499) << true;
    QTest::newRow("short file ends at the limit") << QByteArray("abc\n") << qint64(40) << qint64(40) << false;
    QTest::newRow("short file ends one byte past the limit")
        << QByteArray("abc\n") << qint64(41) << qint64(40) << true;
    // The bound counts bytes, two a unit: 125 lines of "abc" take 1000 bytes.
    const QByteArray utf16Line("\xFF\xFE" "a\0b\0c\0\n\0", 10);   // a mark opens every line
    QTest::newRow("UTF-16: 125 lines end at the limit") << utf16Line << qint64(10000) << qint64(1250) << false;
    QTest::newRow("UTF-16: 125 lines end a unit past the limit")
        << utf16Line << qint64(10000) << qint64(1248) << true;
}

void QuestionLinesSuite::byteLimit()
{
    QFETCH(QByteArray, line);
    QFETCH(qint64, size);
    QFETCH(qint64, limit);
    QFETCH(bool, cut);
    RepeatedLines device(line, size);
    QuestionTable table;

    const LoadResult result = ReadQuestions(device, table, limit);

    QCOMPARE(result.status, cut ? LoadResult::Status::ReadError : LoadResult::Status::Loaded);
    // The reason must name the limit in whole mebibytes; for limits as small as these the division
    // gives 0.
    if (cut)
        QVERIFY2(result.reason.contains(QString::number(limit / (1024 * 1024))), qPrintable(result.reason));
    // One byte over the limit may be read, since only that byte tells a file of 41 bytes from one
    // of 40 when the limit is 40.
    QVERIFY2(device.served <= limit + 1, qPrintable(QString::number(device.served)));
    // What was kept is exactly what lies within the limit, but for the line
    // the limit cuts: that one is left empty.
    QByteArray kept;
    // Rebuilds the start of the file from the repeated line. The bound is the smaller of the two
    // sizes, so the row with 1 << 40 bytes takes 1000 steps.
    for (qint64 i = 0; i < std::min(size, limit); ++i)
        kept += line.at(i % line.size());
    QuestionLineTexts expected = ParseQuestionFile(kept);
    if (cut && kept.count('\n') < kQuestionLineCount)
        expected[std::size_t(kept.count('\n'))].clear();
    // This line is a number from 1 and hides the byte array of the same name; expected is indexed
    // from 0.
    for (int line = 1; line <= kQuestionLineCount; ++line)
        QCOMPARE(table(QuestionOfLine(line), PlaceOfLine(line)), expected[line - 1]);
}

void QuestionLinesSuite::readErrorKeepsWhatWasRead()
{
    // Seven whole lines and half of the eighth, then the device fails.
    RepeatedLines device("line\n", 7 * 5 + 2, RepeatedLines::After::Error);
    QuestionTable table;

    const LoadResult result = ReadQuestions(device, table);

    QCOMPARE(result.status, LoadResult::Status::ReadError);
    QCOMPARE(result.reason, u"Input/output error"_s);
    QCOMPARE(table(1, 1), "line");
    QCOMPARE(table(2, 2), "line");   // line 7
    // The half line before a device failure is kept, unlike a line cut by the byte limit, which is
    // emptied.
    QCOMPARE(table(2, 3), "li");
    QCOMPARE(table(2, 4), "");
}

QTEST_APPLESS_MAIN(QuestionLinesSuite)
#include "tst_question_lines.moc"
