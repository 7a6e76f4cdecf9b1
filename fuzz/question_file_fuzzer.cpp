// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
// Any bytes at all as a question file, as they are and behind each UTF-16
// byte-order mark. Beyond "no crash", every input must give 125 lines free
// of line ends, and together they must be the file's first 125 lines with
// nothing but CRs and Ctrl-Z tails taken out, whether or not the facts of
// the reading are asked for: lines of UTF-16 units when what is read of the
// file is valid UTF-16 behind its mark, each the very text of its units;
// otherwise lines of bytes, each decoded so that encoding it again gives
// back its bytes.

#include "load_questions.h"
#include "question_lines.h"
#include "question_decoding.h"

#include <QBuffer>
#include <QByteArrayList>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

void Fail(const char *what, int line)
{
    std::fprintf(stderr, "question file oracle: %s (line %d)\n", what, line + 1);
    std::abort();
}

// The first 125 lines as the rules put them, written as plainly as can be:
// cut at every LF, keep each line up to its first Ctrl-Z, drop its CRs.
QByteArrayList ExpectedLines(QByteArrayView input)
{
    QByteArrayList lines = input.toByteArray().split('\n');
    while (lines.size() > kQuestionLineCount)
        lines.removeLast();
    for (QByteArray &line : lines) {
        const qsizetype ctrlZ = line.indexOf('\x1a');
        if (ctrlZ >= 0)
            line.truncate(ctrlZ);
        line.replace("\r", "");
    }
    while (lines.size() < kQuestionLineCount)
        lines.append(QByteArray());
    return lines;
}

// The units behind a UTF-16 mark, a last odd byte left out.
QString Utf16Units(QByteArrayView input)
{
    const bool bigEndian = input.startsWith("\xFE\xFF");
    QString units;
    for (qsizetype i = 2; i + 1 < input.size(); i += 2) {
        const uchar a = uchar(input[i]), b = uchar(input[i + 1]);
        units += QChar(char16_t(bigEndian ? a << 8 | b : b << 8 | a));
    }
    return units;
}

bool HasUtf16Mark(QByteArrayView input)
{
    return input.startsWith("\xFF\xFE") || input.startsWith("\xFE\xFF");
}

// How many units make up the first 125 lines, their LFs included.
qsizetype UnitsOf125Lines(const QString &units)
{
    int lineFeeds = 0;
    for (qsizetype i = 0; i < units.size(); ++i) {
        if (units[i] == u'\n' && ++lineFeeds == kQuestionLineCount)
            return i + 1;
    }
    return units.size();
}

// Whether a surrogate stands alone; one at the very end may yet be followed.
bool HasLoneSurrogate(QStringView units, bool atTheEnd)
{
    for (qsizetype i = 0; i < units.size(); ++i) {
        if (units[i].isLowSurrogate())
            return true;
        if (units[i].isHighSurrogate()) {
            if (i + 1 == units.size())
                return atTheEnd;
            if (!units[i + 1].isLowSurrogate())
                return true;
            ++i;
        }
    }
    return false;
}

// The first 125 lines of a file that reads as UTF-16, or nothing.
std::optional<QStringList> ExpectedUtf16Lines(QByteArrayView input)
{
    if (!HasUtf16Mark(input))
        return std::nullopt;
    const QString units = Utf16Units(input);
    const qsizetype read = UnitsOf125Lines(units);
    // A file that ends before its 125th line must end on a whole unit.
    const bool endsInsideAUnit = input.size() % 2 != 0 && units.first(read).count(u'\n') < kQuestionLineCount;
    if (endsInsideAUnit || HasLoneSurrogate(QStringView(units).first(read), true))
        return std::nullopt;
    QStringList lines = units.first(read).split(u'\n');
    while (lines.size() > kQuestionLineCount)
        lines.removeLast();
    for (QString &line : lines) {
        const qsizetype ctrlZ = line.indexOf(u'\x1a');
        if (ctrlZ >= 0)
            line.truncate(ctrlZ);
        line.remove(u'\r');
    }
    while (lines.size() < kQuestionLineCount)
        lines.append(QString());
    return lines;
}

// Whether the first bytes of a file already settle its 125 lines, so that a
// reader may stop there.
bool SettledWithin(QByteArrayView prefix)
{
    if (HasUtf16Mark(prefix)) {
        const QString units = Utf16Units(prefix);
        const qsizetype read = UnitsOf125Lines(units);
        if (!HasLoneSurrogate(QStringView(units).first(read), false))
            return units.first(read).count(u'\n') == kQuestionLineCount;
    }
    return std::count(prefix.begin(), prefix.end(), '\n') >= kQuestionLineCount;
}

bool IsUtf8(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(bytes);
    return !decoder.hasError();
}

SplitLines SplitInChunks(QByteArrayView input, qsizetype chunk)
{
    QuestionLineSplitter splitter;
    for (qsizetype pos = 0; pos < input.size(); pos += chunk)
        splitter.Feed(input.sliced(pos, std::min(chunk, input.size() - pos)));
    return splitter.Finish();
}

const QString &Cell(const QuestionTable &table, int index)
{
    return table(index / kLinesPerQuestion + 1, index % kLinesPerQuestion + 1);
}

QuestionTable Read(QByteArrayView input, qint64 limit, LoadResult::Status expected,
                   ReadingFacts *facts = nullptr)
{
    QByteArray file = input.toByteArray();
    QBuffer device(&file);
    device.open(QIODevice::ReadOnly);
    QuestionTable table;
    if (ReadQuestions(device, table, limit, facts).status != expected)
        Fail(expected == LoadResult::Status::Loaded ? "a readable device did not load"
                                                    : "a read past the limit was not reported", 0);
    return table;
}

void CheckFile(QByteArrayView input, qsizetype chunk)
{
    const SplitLines split = SplitQuestionLines(input);
    const std::optional<QStringList> utf16 = ExpectedUtf16Lines(input);
    if ((split.units != LineUnits::Bytes) != utf16.has_value())
        Fail(utf16 ? "a file of valid UTF-16 was not read as UTF-16" : "a file was read as UTF-16 that is none", 0);

    QuestionLineTexts cells;
    if (utf16) {
        for (int i = 0; i < kQuestionLineCount; ++i) {
            if (std::get<QuestionLineTexts>(split.lines)[i] != utf16->at(i))
                Fail("the line is not the file's UTF-16 line less its CRs and Ctrl-Z tail", i);
        }
        cells = DecodeQuestionLines(split);
        for (int i = 0; i < kQuestionLineCount; ++i) {
            if (cells[i] != utf16->at(i))
                Fail("a UTF-16 cell is not the text of its line", i);
        }
    } else {
        const QuestionLineBytes &lines = std::get<QuestionLineBytes>(split.lines);
        const QByteArrayList expected = ExpectedLines(input);
        bool allUtf8 = true;
        for (int i = 0; i < kQuestionLineCount; ++i) {
            if (lines[i].contains('\n') || lines[i].contains('\r'))
                Fail("a line end is left in a line", i);
            if (lines[i] != expected[i])
                Fail("the line is not the file's line less its CRs and Ctrl-Z tail", i);
            allUtf8 = allUtf8 && IsUtf8(lines[i]);
        }
        cells = DecodeQuestionLines(split);
        QStringEncoder encoder = allUtf8 ? QStringEncoder(QStringEncoder::Utf8)
                                         : QStringEncoder("windows-1251");
        for (int i = 0; i < kQuestionLineCount; ++i) {
            if (cells[i].contains(u'\n') || cells[i].contains(u'\r'))
                Fail("a line end is left in a cell", i);
            const QByteArray again = encoder(cells[i]);
            if (encoder.hasError() || again != lines[i])
                Fail(allUtf8 ? "a cell does not encode back to its line as UTF-8"
                             : "a cell does not encode back to its line as Windows-1251", i);
        }
    }

    // Where the file is cut into reads must not matter, to the lines or to
    // the notes made of them.
    if (SplitInChunks(input, chunk) != split)
        Fail("lines differ when the file comes in pieces", 0);

    // The loader's own read loop, over the same bytes as a device.
    const QuestionTable table = Read(input, kQuestionFileByteLimit, LoadResult::Status::Loaded);
    for (int i = 0; i < kQuestionLineCount; ++i) {
        if (Cell(table, i) != cells[i])
            Fail("the loader's table differs from the decoded lines", i);
    }

    // Asking for the facts of the reading changes nothing of what is
    // loaded, and they count the file's lines by its LFs, in the units it
    // is read in.
    ReadingFacts facts;
    const QuestionTable withFacts = Read(input, kQuestionFileByteLimit, LoadResult::Status::Loaded, &facts);
    for (int i = 0; i < kQuestionLineCount; ++i) {
        if (Cell(withFacts, i) != cells[i])
            Fail("asking for the reading facts changed the table", i);
    }
    qint64 lineFeeds = 0;
    bool lastLineUnended = false;
    if (utf16) {
        const QString units = Utf16Units(input);
        lineFeeds = units.count(u'\n');
        lastLineUnended = !units.isEmpty() && !units.endsWith(u'\n');
    } else {
        lineFeeds = std::count(input.begin(), input.end(), '\n');
        lastLineUnended = !input.isEmpty() && input.back() != '\n';
    }
    if (facts.units != split.units || facts.lfEnds + facts.crLfEnds != lineFeeds
        || facts.lineCount != lineFeeds + lastLineUnended)
        Fail("the reading facts miscount the file's lines", 0);

    // With a limit inside the file: whatever does not settle its 125 lines
    // within the limit is cut there and reported.
    const qint64 limit = qint64(input.size() / 2);
    const bool fits = input.size() <= limit || SettledWithin(input.first(limit));
    const QuestionTable cut = Read(input, limit, fits ? LoadResult::Status::Loaded
                                                      : LoadResult::Status::ReadError);
    const QuestionLineTexts cutCells = fits ? cells : ParseQuestionFile(input.first(limit));
    for (int i = 0; i < kQuestionLineCount; ++i) {
        if (Cell(cut, i) != cutCells[i])
            Fail("a limited read kept other lines than the bytes within the limit", i);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView input(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype chunk = 1 + (size > 0 ? data[0] % 61 : 0);
    CheckFile(input, chunk);
    // Each UTF-16 mark in front: most inputs then read as UTF-16, those
    // with a lone surrogate or an odd length by the rules for bytes.
    for (const char *mark : {"\xFF\xFE", "\xFE\xFF"})
        CheckFile(QByteArray(mark) + input.toByteArray(), chunk);
    return 0;
}
