// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
// Any bytes at all as a question file, as they are and behind each UTF-16
// byte-order mark. Beyond "no crash", every input must give 125 lines free
// of line ends, and together they must be the file's first 125 lines with
// nothing but CRs and Ctrl-Z tails taken out, whether or not the facts of
// the reading are asked for: behind a UTF-16 mark, lines of the text its
// units make, a replacement mark for each damage; otherwise lines of
// bytes, each decoded so that encoding it again gives back its bytes. The
// loader refuses an input that begins as a document does, and loads every
// other; cut by a byte limit, it keeps the lines that ended within it.

#include "file_kind.h"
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

bool HasUtf16Mark(QByteArrayView input)
{
    return input.startsWith("\xFF\xFE") || input.startsWith("\xFE\xFF");
}

// The text behind a UTF-16 mark as the rules read it, written plainly over
// the whole file: two bytes a unit; a byte after which the next four are a
// CR LF standing one byte off the units is a replacement mark, and that CR
// LF ends its line; a surrogate without its other half, and a last odd
// byte, are a replacement mark each.
QString Utf16Text(QByteArrayView input)
{
    const bool bigEndian = input.startsWith("\xFE\xFF");
    const QByteArrayView crLfOff = bigEndian ? QByteArrayView("\0\r\0\n", 4) : QByteArrayView("\r\0\n\0", 4);
    QString units;
    qsizetype i = 2;
    for (; i + 1 < input.size(); i += 2) {
        if (i + 5 <= input.size() && input.sliced(i + 1, 4) == crLfOff) {
            units += QChar(QChar::ReplacementCharacter);
            units += u"\r\n";
            i += 3;
            continue;
        }
        const uchar a = uchar(input[i]), b = uchar(input[i + 1]);
        units += QChar(char16_t(bigEndian ? a << 8 | b : b << 8 | a));
    }
    const bool oddByte = i < input.size();
    QString text;
    for (qsizetype k = 0; k < units.size(); ++k) {
        if (units[k].isHighSurrogate() && k + 1 < units.size() && units[k + 1].isLowSurrogate()) {
            text += units[k];
            text += units[++k];
        } else {
            text += units[k].isSurrogate() ? QChar(QChar::ReplacementCharacter) : units[k];
        }
    }
    if (oddByte)
        text += QChar(QChar::ReplacementCharacter);
    return text;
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

// The first 125 lines of a file that reads as UTF-16, or nothing.
std::optional<QStringList> ExpectedUtf16Lines(QByteArrayView input)
{
    if (!HasUtf16Mark(input))
        return std::nullopt;
    const QString text = Utf16Text(input);
    QStringList lines = text.first(UnitsOf125Lines(text)).split(u'\n');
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
    if (HasUtf16Mark(prefix))
        return Utf16Text(prefix).count(u'\n') >= kQuestionLineCount;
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
        Fail(expected == LoadResult::Status::Loaded    ? "a readable device did not load"
             : expected == LoadResult::Status::NotText ? "a document was not refused"
                                                       : "a read past the limit was not reported", 0);
    return table;
}

void CheckFile(QByteArrayView input, qsizetype chunk)
{
    const SplitLines split = SplitQuestionLines(input);
    const std::optional<QStringList> utf16 = ExpectedUtf16Lines(input);
    if ((split.units != LineUnits::Bytes) != utf16.has_value())
        Fail(utf16 ? "a file with the UTF-16 mark was not read as UTF-16" : "a file was read as UTF-16 that is none", 0);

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

    // A document is refused by its first bytes, whatever follows them, with
    // or without the facts of the reading.
    if (!IsPlainText(KindOfFirstBytes(input.first(std::min(input.size(), kFileKindBytes))))) {
        Read(input, kQuestionFileByteLimit, LoadResult::Status::NotText);
        ReadingFacts facts;
        Read(input, kQuestionFileByteLimit, LoadResult::Status::NotText, &facts);
        return;
    }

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
        const QString text = Utf16Text(input);
        lineFeeds = text.count(u'\n');
        lastLineUnended = !text.isEmpty() && !text.endsWith(u'\n');
    } else {
        lineFeeds = std::count(input.begin(), input.end(), '\n');
        lastLineUnended = !input.isEmpty() && input.back() != '\n';
    }
    if (facts.units != split.units || facts.lfEnds + facts.crLfEnds != lineFeeds
        || facts.lineCount != lineFeeds + lastLineUnended)
        Fail("the reading facts miscount the file's lines", 0);

    // With a limit inside the file: whatever does not settle its 125 lines
    // within the limit is cut there and reported, the lines that ended
    // within it kept, the one it cuts left empty.
    const qint64 limit = qint64(input.size() / 2);
    const bool fits = input.size() <= limit || SettledWithin(input.first(limit));
    const QuestionTable cut = Read(input, limit, fits ? LoadResult::Status::Loaded
                                                      : LoadResult::Status::ReadError);
    QuestionLineTexts cutCells = cells;
    if (!fits) {
        const QByteArrayView within = input.first(limit);
        SplitLines kept = SplitQuestionLines(within);
        const qsizetype ended = HasUtf16Mark(within) ? Utf16Text(within).count(u'\n')
                                                     : std::count(within.begin(), within.end(), '\n');
        if (ended < kQuestionLineCount) {
            std::visit([ended](auto &lines) { lines[std::size_t(ended)] = {}; }, kept.lines);
        }
        cutCells = DecodeQuestionLines(kept);
    }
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
    // Each UTF-16 mark in front: every input then reads as UTF-16, its
    // damage as replacement marks.
    for (const char *mark : {"\xFF\xFE", "\xFE\xFF"})
        CheckFile(QByteArray(mark) + input.toByteArray(), chunk);
    return 0;
}
