// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
// Any bytes at all as a question file. Beyond "no crash", every input must
// give 125 lines free of line ends, each decoded so that encoding it again
// gives back its bytes, and together they must be the file's first 125 lines
// with nothing but CRs and Ctrl-Z tails taken out, whether or not the facts
// of the reading are asked for.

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

bool IsUtf8(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(bytes);
    return !decoder.hasError();
}

QuestionLines SplitInChunks(QByteArrayView input, qsizetype chunk)
{
    QuestionLineSplitter splitter;
    for (qsizetype pos = 0; pos < input.size(); pos += chunk)
        splitter.Feed(input.sliced(pos, std::min(chunk, input.size() - pos)));
    return splitter.TakeLines();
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView input(reinterpret_cast<const char *>(data), qsizetype(size));

    const QuestionLines lines = SplitQuestionLines(input);
    const QByteArrayList expected = ExpectedLines(input);
    if (lines.size() != std::size_t(kQuestionLineCount))
        Fail("not 125 lines", 0);
    bool allUtf8 = true;
    for (int i = 0; i < kQuestionLineCount; ++i) {
        if (lines[i].contains('\n') || lines[i].contains('\r'))
            Fail("a line end is left in a line", i);
        if (lines[i] != expected[i])
            Fail("the line is not the file's line less its CRs and Ctrl-Z tail", i);
        allUtf8 = allUtf8 && IsUtf8(lines[i]);
    }

    // Where the file is cut into reads must not matter.
    const qsizetype chunk = 1 + (size > 0 ? data[0] % 61 : 0);
    if (SplitInChunks(input, chunk) != lines)
        Fail("lines differ when the file comes in pieces", 0);

    const QuestionCells cells = DecodeQuestionLines(lines);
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

    // The loader's own read loop, over the same bytes as a device.
    const QuestionTable table = Read(input, kQuestionFileByteLimit, LoadResult::Status::Loaded);
    for (int i = 0; i < kQuestionLineCount; ++i) {
        if (Cell(table, i) != cells[i])
            Fail("the loader's table differs from the decoded lines", i);
    }

    // Asking for the facts of the reading changes nothing of what is
    // loaded, and they count the file's lines by its LFs.
    ReadingFacts facts;
    const QuestionTable withFacts = Read(input, kQuestionFileByteLimit, LoadResult::Status::Loaded, &facts);
    for (int i = 0; i < kQuestionLineCount; ++i) {
        if (Cell(withFacts, i) != cells[i])
            Fail("asking for the reading facts changed the table", i);
    }
    const qint64 lineFeeds = std::count(input.begin(), input.end(), '\n');
    if (facts.lfEnds + facts.crLfEnds != lineFeeds
        || facts.lineCount != lineFeeds + (size > 0 && input.back() != '\n'))
        Fail("the reading facts miscount the file's lines", 0);

    // With a limit inside the file: whatever does not end its 125 lines
    // within the limit is cut there and reported.
    const qint64 limit = qint64(size / 2);
    qsizetype needed = 0;   // bytes up to the end of the 125th line
    for (int ended = 0; needed < input.size() && ended < kQuestionLineCount; ++needed)
        ended += input[needed] == '\n';
    const bool fits = needed <= limit;
    const QuestionTable cut = Read(input, limit, fits ? LoadResult::Status::Loaded
                                                      : LoadResult::Status::ReadError);
    const QuestionCells cutCells = fits ? cells : ParseQuestionFile(input.first(limit));
    for (int i = 0; i < kQuestionLineCount; ++i) {
        if (Cell(cut, i) != cutCells[i])
            Fail("a limited read kept other lines than the bytes within the limit", i);
    }
    return 0;
}
