#include "question_lines.h"

#include "huge_pages.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr char kLineFeed = '\n';
constexpr char kCarriageReturn = '\r';
constexpr char kCtrlZ = '\x1a';

const char *Find(const char *begin, const char *end, char byte)
{
    const void *hit = std::memchr(begin, byte, static_cast<std::size_t>(end - begin));
    return hit ? static_cast<const char *>(hit) : end;
}

// A line that outgrows a megabyte moves to a new buffer of at least 64 MiB,
// then of twice the size each time it is full, in huge pages before a byte
// of it is written: growing in place through realloc() left much of it in
// small pages, filled one fault at a time. Pages never written cost nothing.
constexpr qsizetype kLongLine = qsizetype(1) << 20;
constexpr qsizetype kOwnMapping = qsizetype(64) << 20;

void Append(QByteArray &line, const char *begin, const char *end)
{
    const qsizetype count = end - begin;
    if (count == 0)
        return;
    const qsizetype needed = line.size() + count;
    if (needed > line.capacity() && needed > kLongLine) {
        QByteArray grown;
        grown.reserve(std::max({needed, 2 * line.capacity(), kOwnMapping}));
        AdviseHugePages(grown.data(), std::size_t(grown.capacity()));
        grown.append(line.constData(), line.size());
        line.swap(grown);
    }
    line.append(begin, count);
}

// A line that ended well short of its buffer gives the rest back: 125 lines
// of just over a megabyte must not hold 64 MiB each until they are decoded.
// Shrinking a mapping that large moves no bytes.
void ReleaseSpareRoom(QByteArray &line)
{
    if (line.capacity() > kLongLine && line.capacity() > 2 * line.size())
        line.squeeze();
}

} // namespace

void QuestionLineSplitter::Feed(QByteArrayView bytes)
{
    const char *pos = bytes.data();
    const char *const end = pos + bytes.size();
    while (pos != end && !Complete()) {
        const char *lineEnd = Find(pos, end, kLineFeed);
        if (!skippingToLineEnd_)
            AppendText(lines_[endedLines_], pos, lineEnd);
        if (lineEnd == end) {
            pos = end;   // the line goes on in the next chunk
        } else {
            ReleaseSpareRoom(lines_[endedLines_]);
            ++endedLines_;
            skippingToLineEnd_ = false;
            pos = lineEnd + 1;
        }
    }
}

void QuestionLineSplitter::AppendText(QByteArray &line, const char *begin, const char *end)
{
    const char *textEnd = Find(begin, end, kCtrlZ);
    if (textEnd != end)
        skippingToLineEnd_ = true;
    while (begin != textEnd) {
        const char *cr = Find(begin, textEnd, kCarriageReturn);
        Append(line, begin, cr);
        begin = (cr == textEnd) ? textEnd : cr + 1;
    }
}

QuestionLines SplitQuestionLines(QByteArrayView fileBytes)
{
    QuestionLineSplitter splitter;
    splitter.Feed(fileBytes);
    return splitter.TakeLines();
}
