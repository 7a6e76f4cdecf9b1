// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "reading_facts.h"

#include "question_table.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr char kLineFeed = '\n';
constexpr char kCarriageReturn = '\r';
constexpr char kCtrlZ = '\x1a';
constexpr QByteArrayView kByteOrderMark("\xEF\xBB\xBF");

// A byte that the line rules do not act on.
bool IsOrdinary(char byte)
{
    return byte != kLineFeed && byte != kCarriageReturn && byte != kCtrlZ;
}

} // namespace

void ReadingFactsScanner::Feed(QByteArrayView bytes)
{
    if (head_.size() < kByteOrderMark.size())
        head_ += bytes.first(std::min(bytes.size(), kByteOrderMark.size() - head_.size()));

    const char *pos = bytes.data();
    const char *const end = pos + bytes.size();
    while (pos != end) {
        if (line_ <= kQuestionLineCount) {
            const bool ordinary = IsOrdinary(*pos);
            NoteByte(*pos++);
            // The rest of a run of ordinary bytes, the bulk of any line,
            // changes nothing: it is passed over in a tight loop.
            while (ordinary && pos != end && IsOrdinary(*pos))
                ++pos;
            continue;
        }
        // Past the lines that are loaded only the count and the line ends
        // matter, and a long tail is passed over quickly.
        const void *hit = std::memchr(pos, kLineFeed, std::size_t(end - pos));
        const char *lf = hit ? static_cast<const char *>(hit) : end;
        if (lf != pos) {
            lineHasBytes_ = true;
            pendingCr_ = lf[-1] == kCarriageReturn;
        }
        if (lf == end)
            return;
        EndLine();
        pos = lf + 1;
    }
}

void ReadingFactsScanner::NoteByte(char byte)
{
    if (byte == kLineFeed) {
        EndLine();
        return;
    }
    if (pendingCr_)
        NoteLoneCr();
    lineHasBytes_ = true;
    if (byte == kCarriageReturn) {
        pendingCr_ = true;
        pendingCrInText_ = !afterCtrlZ_;
    } else if (byte == kCtrlZ) {
        if (!afterCtrlZ_)
            facts_.ctrlZs.append({line_, false});
        afterCtrlZ_ = true;
    } else if (afterCtrlZ_) {
        facts_.ctrlZs.last().cutText = true;
    }
}

void ReadingFactsScanner::NoteLoneCr()
{
    pendingCr_ = false;
    // A CR in the skipped rest of a line changes nothing that is shown.
    if (pendingCrInText_ && line_ <= kQuestionLineCount
        && (facts_.loneCrLines.isEmpty() || facts_.loneCrLines.last() != line_))
        facts_.loneCrLines.append(line_);
}

void ReadingFactsScanner::EndLine()
{
    ++(pendingCr_ ? facts_.crLfEnds : facts_.lfEnds);
    pendingCr_ = false;
    ++facts_.lineCount;
    ++line_;
    lineHasBytes_ = false;
    afterCtrlZ_ = false;
}

ReadingFacts ReadingFactsScanner::Finish(const QuestionLines &lines, int firstLineNotUtf8)
{
    if (pendingCr_)
        NoteLoneCr();
    if (lineHasBytes_)
        ++facts_.lineCount;   // the last line, without its LF
    facts_.byteOrderMark = head_ == kByteOrderMark;
    facts_.firstLineNotUtf8 = firstLineNotUtf8;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const QByteArrayView line(lines[i]);
        const bool beyondAscii = std::any_of(line.begin(), line.end(), [](char c) { return uchar(c) >= 0x80; });
        if (beyondAscii && line.isValidUtf8()) {
            facts_.firstMultiByteUtf8Line = int(i) + 1;
            break;
        }
    }
    return std::move(facts_);
}
