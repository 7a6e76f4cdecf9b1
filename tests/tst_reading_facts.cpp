// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
// What the loader reports of reading a file, beside what it loads: line
// ends, lone CRs, Ctrl-Z, the line count and the encoding it chose.

#include "load_questions.h"
#include "question_lines.h"
#include "reading_facts.h"
#include "utf16_file.h"

#include <QBuffer>
#include <QTest>

using namespace Qt::StringLiterals;

using CtrlZs = QList<ReadingFacts::CtrlZ>;

namespace {

QByteArray Lines(int count, const char *lineEnd = "\n")
{
    QByteArray bytes;
    for (int i = 1; i <= count; ++i)
        bytes += "L" + QByteArray::number(i) + lineEnd;
    return bytes;
}

// What one call of Read gives back. The facts keep their initial values when they were not asked
// for.
struct Loaded
{
    LoadResult result;
    QuestionTable table;
    ReadingFacts facts;
};

// Loads the bytes through a QBuffer, as from a file. A null pointer in place of the facts is how a
// caller does without them, so the same bytes can be loaded both ways and compared.
Loaded Read(const QByteArray &bytes, qint64 limit, bool withFacts)
{
    QBuffer device;
    // The data must be set before opening: QBuffer ignores setData() while it is open.
    device.setData(bytes);
    device.open(QIODevice::ReadOnly);
    Loaded loaded;
    loaded.result = ReadQuestions(device, loaded.table, limit, withFacts ? &loaded.facts : nullptr);
    return loaded;
}

} // namespace

// Qt Test calls this to print a CtrlZ when a comparison fails. It stands outside the unnamed
// namespace so that lookup by argument type finds it, and it returns a qstrdup copy because Qt
// Test frees the text with delete[].
char *toString(const ReadingFacts::CtrlZ &ctrlZ)
{
    return qstrdup(QByteArray("Ctrl-Z in line ") + QByteArray::number(ctrlZ.line)
                   + (ctrlZ.cutText ? " cutting text" : " cutting nothing"));
}

class ReadingFactsSuite : public QObject
{
    Q_OBJECT

private slots:
    void lineFacts_data();
    void lineFacts();
    void lineFactsAnyChunks();
    void encoding_data();
    void encoding();
    void utf16Damage_data();
    void utf16Damage();
    void countingStopsAtTheByteBound_data();
    void countingStopsAtTheByteBound();
};

// The two counts of ends cover each ended line once, and lineCount adds one for a last line that
// has bytes but no end.
void ReadingFactsSuite::lineFacts_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("lfEnds");
    QTest::addColumn<qint64>("crLfEnds");
    QTest::addColumn<QList<int>>("loneCrLines");
    QTest::addColumn<CtrlZs>("ctrlZs");
    QTest::addColumn<qint64>("lineCount");

    QTest::newRow("empty file") << QByteArray() << 0LL << 0LL << QList<int>{} << CtrlZs{} << 0LL;
    QTest::newRow("one line without its end") << QByteArray("a") << 0LL << 0LL << QList<int>{} << CtrlZs{} << 1LL;
    // One LF and two CR LF end three lines, and the unended «d» makes the fourth.
    QTest::newRow("LF and CR LF mixed, last line unended")
        << QByteArray("a\nb\r\nc\r\nd") << 1LL << 2LL << QList<int>{} << CtrlZs{} << 4LL;
    QTest::newRow("empty lines count") << QByteArray("\n\n\r\n") << 2LL << 1LL << QList<int>{} << CtrlZs{} << 3LL;
    QTest::newRow("old Mac line ends: one line")
        << QByteArray("q\r-a\r+b\r") << 0LL << 0LL << QList<int>{1} << CtrlZs{} << 1LL;
    QTest::newRow("lone CRs named once per line")
        << QByteArray("a\rb\rc\nd\n\re\r\r\n") << 2LL << 1LL << QList<int>{1, 3} << CtrlZs{} << 3LL;
    QTest::newRow("CR before CR LF is lone") << QByteArray("a\r\r\n") << 0LL << 1LL << QList<int>{1} << CtrlZs{} << 1LL;
    QTest::newRow("Ctrl-Z cuts text") << QByteArray("ok\nab\x1a" "cd\r\n")
                                      << 1LL << 1LL << QList<int>{} << CtrlZs{{2, true}} << 2LL;
    // The CR of a CR LF is part of the line end, so a Ctrl-Z right before it has cut no text.
    QTest::newRow("Ctrl-Z at a line's end cuts nothing")
        << QByteArray("ab\x1a\r\ncd\x1a") << 0LL << 1LL << QList<int>{} << CtrlZs{{1, false}, {2, false}} << 2LL;
    // The «b» behind the skipped CR is text, hence a cutting Ctrl-Z.
    QTest::newRow("a CR after a Ctrl-Z is skipped, not lone")
        << QByteArray("a\x1a\rb\n") << 1LL << 0LL << QList<int>{} << CtrlZs{{1, true}} << 1LL;
    QTest::newRow("Ctrl-Z alone on a line after the file's end")
        << Lines(3, "\r\n") + "\x1a" << 0LL << 3LL << QList<int>{} << CtrlZs{{4, false}} << 4LL;
    QTest::newRow("lines after the 125th counted, their CRs and Ctrl-Z not listed")
        << Lines(125) + "x\ry\x1az\r\n" + Lines(3) + "tail" << 128LL << 1LL << QList<int>{} << CtrlZs{} << 130LL;
    QTest::newRow("125 lines exactly, the last unended")
        << Lines(124, "\r\n") + "L125" << 0LL << 124LL << QList<int>{} << CtrlZs{} << 125LL;

    // UTF-16: the same facts of its units, never of its bytes.
    QTest::newRow("UTF-16 LE: LF and CR LF mixed, last line unended")
        << Utf16Le(u"a\nb\r\nc\r\nd"_s) << 1LL << 2LL << QList<int>{} << CtrlZs{} << 4LL;
    QTest::newRow("UTF-16 BE: lone CRs and a Ctrl-Z")
        << Utf16Be(u"a\rb\nok\ncd\x1a" "ef\r\n\x1a"_s) << 2LL << 1LL << QList<int>{1} << CtrlZs{{3, true}, {4, false}} << 4LL;
    QTest::newRow("UTF-16 LE: units holding the bytes of line ends")
        << Utf16Le(u"\u0A0D\u1A0A"_s) << 0LL << 0LL << QList<int>{} << CtrlZs{} << 1LL;
    QTest::newRow("UTF-16 LE: lines after the 125th counted")
        << Utf16Le(QString::fromLatin1(Lines(130, "\r\n"))) << 0LL << 130LL << QList<int>{} << CtrlZs{} << 130LL;
}

void ReadingFactsSuite::lineFacts()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, lfEnds);
    QFETCH(qint64, crLfEnds);
    QFETCH(QList<int>, loneCrLines);
    QFETCH(CtrlZs, ctrlZs);
    QFETCH(qint64, lineCount);

    const Loaded loaded = Read(bytes, kQuestionFileByteLimit, true);
    QCOMPARE(loaded.result.status, LoadResult::Status::Loaded);
    QCOMPARE(loaded.facts.lfEnds, lfEnds);
    QCOMPARE(loaded.facts.crLfEnds, crLfEnds);
    QCOMPARE(loaded.facts.loneCrLines, loneCrLines);
    QCOMPARE(loaded.facts.ctrlZs, ctrlZs);
    QCOMPARE(loaded.facts.lineCount, lineCount);
    // The bytes are far below the limit, so the count must have reached the end of the file.
    QVERIFY(loaded.facts.lineCountWhole);

    // Asking for the facts changes nothing of what is loaded.
    const Loaded plain = Read(bytes, kQuestionFileByteLimit, false);
    QCOMPARE(plain.result.status, loaded.result.status);
    for (int q = 1; q <= kQuestionCount; ++q) {
        for (int j = 1; j <= kLinesPerQuestion; ++j)
            QCOMPARE(loaded.table(q, j), plain.table(q, j));
    }
}

void ReadingFactsSuite::lineFactsAnyChunks()
{
    // The file arrives in pieces of any size: a CR LF, a UTF-16 unit or a
    // byte-order mark cut in two must read the same, lines past the 125th
    // counted too.
    const QByteArray tail = "a\r\nb\rc\x1a" "d\r\n" + Lines(130, "\r\n") + "\r";
    // A byte lost from the first line of a UTF-16 file ends it all the same.
    const QByteArray damaged = Utf16Le(QString::fromLatin1(tail)).remove(3, 1);
    for (const QByteArray &bytes : {"\xEF\xBB\xBF" + tail, Utf16Le(QString::fromLatin1(tail)),
                                    Utf16Be(QString::fromLatin1(tail)), damaged}) {
        QuestionLineSplitter whole;
        // Asked for before any byte is fed; the expected 133 includes lines past the 125th.
        whole.CountAllLines();
        whole.Feed(bytes);
        const SplitLines expected = whole.Finish();
        QCOMPARE(expected.notes.loneCrLines, QList<int>{2});
        QCOMPARE(expected.notes.lineCount, 133);
        // Pieces of 2 keep UTF-16 units whole but part CR from LF; 1, 3 and 7 cut the units as
        // well.
        for (qsizetype chunk : {1, 2, 3, 7}) {
            QuestionLineSplitter splitter;
            splitter.CountAllLines();
            for (qsizetype pos = 0; pos < bytes.size(); pos += chunk)
                splitter.Feed(QByteArrayView(bytes).sliced(pos, std::min(chunk, bytes.size() - pos)));
            QCOMPARE(splitter.Finish(), expected);
        }
    }
}

// In the two columns of line numbers 0 means no such line. UTF-16 rows have 0 in both, since their
// lines are never tried as UTF-8.
void ReadingFactsSuite::encoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<LineUnits>("units");
    QTest::addColumn<bool>("utf8ByteOrderMark");
    QTest::addColumn<int>("firstLineNotUtf8");
    QTest::addColumn<int>("firstMultiByteUtf8Line");

    // A short name for the enumerator in the rows below; it is a kind of unit, not the data of the
    // column "bytes".
    const LineUnits bytes = LineUnits::Bytes;
    QTest::newRow("ASCII is UTF-8") << QByteArray("a\nb") << bytes << false << 0 << 0;
    QTest::newRow("UTF-8 Cyrillic") << u"a\nДа"_s.toUtf8() << bytes << false << 0 << 2;
    QTest::newRow("UTF-8 with a byte-order mark") << "\xEF\xBB\xBF" + u"Да"_s.toUtf8() << bytes << true << 0 << 1;
    QTest::newRow("Windows-1251") << QByteArray("a\n\xC4\xE0\n\xCD\xE5\xF2") << bytes << false << 2 << 0;
    QTest::newRow("UTF-8 with one line in Windows-1251")
        << u"Да\n-Нет\n"_s.toUtf8() + "\xCD\xE5\xF2" << bytes << false << 3 << 1;
    // The mark is reported although the bytes after it are not UTF-8, and the line, being invalid,
    // does not count as a multi-byte UTF-8 one.
    QTest::newRow("byte-order mark before Windows-1251")
        << QByteArray("\xEF\xBB\xBF\xC4\xE0") << bytes << true << 1 << 0;
    QTest::newRow("byte-order mark not at the start") << QByteArray("a\n\xEF\xBB\xBF") << bytes << false << 0 << 2;
    QTest::newRow("UTF-16 LE") << Utf16Le(u"Да\nНет"_s) << LineUnits::Utf16Le << false << 0 << 0;
    QTest::newRow("UTF-16 BE") << Utf16Be(u"Да\nНет"_s) << LineUnits::Utf16Be << false << 0 << 0;
    QTest::newRow("FF FE, then an odd byte: still UTF-16 LE")
        << Utf16Le(u"Да"_s) + "!" << LineUnits::Utf16Le << false << 0 << 0;
}

void ReadingFactsSuite::utf16Damage_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<int>>("damagedLines");

    const QString lines = QString::fromLatin1(Lines(125, "\r\n"));
    QTest::newRow("whole") << Utf16Le(lines) << QList<int>{};
    QTest::newRow("odd count") << Utf16Le(u"a\r\nb"_s) + "c" << QList<int>{2};
    QTest::newRow("dropped byte") << Utf16Le(lines).remove(2 + 2 * 10 + 1, 1) << QList<int>{3};
    QTest::newRow("lone surrogates in two lines")
        << Utf16Be(u"a\xDC00\r\nb\r\n\xD800" "c\xD800\r\n"_s) << QList<int>{1, 3};
    QTest::newRow("high surrogate at the end") << Utf16Le(u"a\r\nb\xD83D"_s) << QList<int>{2};
    // Past the 125th line nothing is read: the file reads as it did.
    QTest::newRow("125 whole lines and one odd byte") << Utf16Le(lines) + "x" << QList<int>{};
    QTest::newRow("a lone surrogate in line 126") << Utf16Le(lines + u"\xDC00"_s) << QList<int>{};
}

void ReadingFactsSuite::utf16Damage()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QList<int>, damagedLines);
    const Loaded loaded = Read(bytes, kQuestionFileByteLimit, true);
    QCOMPARE(loaded.result.status, LoadResult::Status::Loaded);
    QVERIFY(loaded.facts.units != LineUnits::Bytes);
    QCOMPARE(loaded.facts.utf16DamagedLines, damagedLines);
    for (int line = 1; line <= kQuestionLineCount; ++line) {
        const bool marked = loaded.table(QuestionOfLine(line), PlaceOfLine(line)).contains(QChar::ReplacementCharacter);
        // Checked both ways: each listed line shows a replacement mark, and no other line does.
        QCOMPARE(marked, damagedLines.contains(line));
    }
}

void ReadingFactsSuite::encoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(LineUnits, units);
    QFETCH(bool, utf8ByteOrderMark);
    QFETCH(int, firstLineNotUtf8);
    QFETCH(int, firstMultiByteUtf8Line);

    const Loaded loaded = Read(bytes, kQuestionFileByteLimit, true);
    QCOMPARE(loaded.facts.units, units);
    QCOMPARE(loaded.facts.utf8ByteOrderMark, utf8ByteOrderMark);
    QCOMPARE(loaded.facts.firstLineNotUtf8, firstLineNotUtf8);
    // The two answers exclude each other, and both are false for UTF-16: its units are not bytes,
    // and no line is noted as failing UTF-8.
    QCOMPARE(loaded.facts.ReadAsUtf8(), units == LineUnits::Bytes && firstLineNotUtf8 == 0);
    QCOMPARE(loaded.facts.ReadAsWindows1251(), firstLineNotUtf8 != 0);
    QCOMPARE(loaded.facts.firstMultiByteUtf8Line, firstMultiByteUtf8Line);
}

void ReadingFactsSuite::countingStopsAtTheByteBound_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<bool>("readError");   // of the loading itself
    QTest::addColumn<bool>("countWhole");
    QTest::addColumn<qint64>("lineCount");

    const QByteArray lines = Lines(200);   // lines 1 to 9 take 3 bytes, 10 to 99 four
    // 9 lines of 3 bytes, 90 of 4 and 26 of 5 make 517 bytes.
    const qint64 upTo125 = Lines(125).size();
    QTest::newRow("whole file within the bound") << lines << qint64(lines.size()) << false << true << 200LL;
    QTest::newRow("bound past line 125: loaded, count cut")
        << lines << upTo125 + 10 << false << false << 127LL;
    QTest::newRow("bound at the end of line 125: loaded, count cut")
        << lines << upTo125 << false << false << 125LL;
    QTest::newRow("bound before line 125: the loading's read error")
        << lines << upTo125 - 1 << true << false << 125LL;
}

void ReadingFactsSuite::countingStopsAtTheByteBound()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, limit);
    QFETCH(bool, readError);
    QFETCH(bool, countWhole);
    QFETCH(qint64, lineCount);

    const Loaded loaded = Read(bytes, limit, true);
    // Loaded again without the facts: reading on merely to count must neither turn a success into
    // a read error nor change the last cell.
    const Loaded plain = Read(bytes, limit, false);
    const auto status = readError ? LoadResult::Status::ReadError : LoadResult::Status::Loaded;
    QCOMPARE(loaded.result.status, status);
    QCOMPARE(plain.result.status, status);
    QCOMPARE(loaded.table(kQuestionCount, kLinesPerQuestion), plain.table(kQuestionCount, kLinesPerQuestion));
    QCOMPARE(loaded.facts.lineCountWhole, countWhole);
    QCOMPARE(loaded.facts.lineCount, lineCount);
}

QTEST_APPLESS_MAIN(ReadingFactsSuite)
#include "tst_reading_facts.moc"
