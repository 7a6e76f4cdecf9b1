#include "question_lines.h"

namespace {

constexpr char kLineFeed = '\n';
constexpr char kCarriageReturn = '\r';
constexpr char kCtrlZ = '\x1a';

} // namespace

void QuestionLineSplitter::Feed(QByteArrayView bytes)
{
    for (const char byte : bytes) {
        if (Complete())
            return;
        if (byte == kLineFeed) {
            ++endedLines_;
            skippingToLineEnd_ = false;
        } else if (byte == kCtrlZ) {
            skippingToLineEnd_ = true;
        } else if (byte != kCarriageReturn && !skippingToLineEnd_) {
            lines_[endedLines_] += byte;
        }
    }
}

QuestionLines SplitQuestionLines(QByteArrayView fileBytes)
{
    QuestionLineSplitter splitter;
    splitter.Feed(fileBytes);
    return splitter.TakeLines();
}
