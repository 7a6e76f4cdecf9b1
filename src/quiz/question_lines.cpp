#include "question_lines.h"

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
        line.append(begin, cr - begin);
        begin = (cr == textEnd) ? textEnd : cr + 1;
    }
}

QuestionLines SplitQuestionLines(QByteArrayView fileBytes)
{
    QuestionLineSplitter splitter;
    splitter.Feed(fileBytes);
    return splitter.TakeLines();
}
