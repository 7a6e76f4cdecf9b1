// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "question_lines.h"

#include <QString>
#include <QStringView>

#include <algorithm>
#include <vector>

namespace {

constexpr char16_t kLineFeed = u'\n';
constexpr char16_t kCarriageReturn = u'\r';
constexpr char16_t kCtrlZ = u'\x1a';

constexpr QByteArrayView kUtf8Mark("\xEF\xBB\xBF");
constexpr QByteArrayView kUtf16LeMark("\xFF\xFE");
constexpr QByteArrayView kUtf16BeMark("\xFE\xFF");

template <typename Line> struct UnitsOf;
template <> struct UnitsOf<QByteArray>
{
    using View = QByteArrayView;
    static char Unit(char16_t unit) { return char(unit); }
};
template <> struct UnitsOf<QString>
{
    using View = QStringView;
    static QChar Unit(char16_t unit) { return QChar(unit); }
};

// The line rules on one kind of code unit. They are written once for bytes
// and for UTF-16 alike, so that the two cannot come to differ.
template <typename Line>
class UnitSplitter
{
public:
    using View = typename UnitsOf<Line>::View;

    bool countAll = false;
    std::array<Line, kQuestionLineCount> lines;
    LineNotes notes;

    bool Complete() const { return ended_ == kQuestionLineCount; }

    // Returns how many of `units` went to the 125 lines, their line ends
    // included; the rest are past the 125th line.
    qsizetype Feed(View units)
    {
        const qsizetype size = units.size();
        qsizetype taken = Complete() ? 0 : size;
        while (!units.isEmpty()) {
            const bool storing = !Complete();
            if (!storing && !countAll)
                break;
            const qsizetype lineFeed = units.indexOf(U(kLineFeed));
            const View part = lineFeed < 0 ? units : units.first(lineFeed);
            if (!part.isEmpty()) {
                if (crAtPieceEnd_)
                    NoteLoneCr();   // something other than LF followed it
                lineHasUnits_ = true;
                lastWasCr_ = part.back() == U(kCarriageReturn);
            }
            crAtPieceEnd_ = false;
            if (storing)
                TakeText(part, lineFeed >= 0);
            if (lineFeed < 0)
                break;   // the line goes on in the next units
            EndLine();
            units = units.sliced(lineFeed + 1);
            if (storing && Complete())
                taken = size - units.size();
        }
        return taken;
    }

    // The end of the file.
    void Finish()
    {
        if (crAtPieceEnd_)
            NoteLoneCr();
        crAtPieceEnd_ = false;
        if (lineHasUnits_)
            ++notes.lineCount;   // the last line, without its LF
        lineHasUnits_ = false;
    }

private:
    static auto U(char16_t unit) { return UnitsOf<Line>::Unit(unit); }

    // Units of the line under way, up to its LF or to the end of the piece.
    void TakeText(View part, bool lineEnds)
    {
        if (skipping_) {
            NoteTail(part);
            return;
        }
        const qsizetype ctrlZ = part.indexOf(U(kCtrlZ));
        View text = ctrlZ < 0 ? part : part.first(ctrlZ);
        Line &line = lines[std::size_t(ended_)];
        for (qsizetype cr = text.indexOf(U(kCarriageReturn)); cr >= 0;
             cr = text.indexOf(U(kCarriageReturn))) {
            line += text.first(cr);
            if (cr + 1 < text.size() || ctrlZ >= 0)
                NoteLoneCr();
            else if (!lineEnds)
                crAtPieceEnd_ = true;   // lone unless the next piece begins with LF
            text = text.sliced(cr + 1);
        }
        line += text;
        if (ctrlZ >= 0) {
            skipping_ = true;
            notes.ctrlZs.append({ended_ + 1, false});
            NoteTail(part.sliced(ctrlZ + 1));
        }
    }

    // The skipped rest of a line: whether it held anything but CRs and Ctrl-Z.
    void NoteTail(View tail)
    {
        if (notes.ctrlZs.last().cutText)
            return;
        notes.ctrlZs.last().cutText = std::any_of(tail.begin(), tail.end(), [](auto unit) {
            return unit != U(kCarriageReturn) && unit != U(kCtrlZ);
        });
    }

    void NoteLoneCr()
    {
        const int line = ended_ + 1;
        if (notes.loneCrLines.isEmpty() || notes.loneCrLines.last() != line)
            notes.loneCrLines.append(line);
    }

    void EndLine()
    {
        ++(lastWasCr_ ? notes.crLfEnds : notes.lfEnds);
        ++notes.lineCount;
        if (!Complete())
            ++ended_;
        lastWasCr_ = false;
        lineHasUnits_ = false;
        skipping_ = false;
    }

    int ended_ = 0;
    bool skipping_ = false;       // after a Ctrl-Z
    bool lastWasCr_ = false;      // the unit before the next LF would be a CR
    bool crAtPieceEnd_ = false;   // a CR of the text ended the last piece
    bool lineHasUnits_ = false;
};

} // namespace

class QuestionLineSplitter::Bytes : public UnitSplitter<QByteArray>
{
};

// The file's bytes as UTF-16 units, and whether they are valid UTF-16 so far.
class QuestionLineSplitter::Utf16 : public UnitSplitter<QString>
{
public:
    explicit Utf16(bool bigEndian) : bigEndian_(bigEndian) {}

    bool valid = true;

    void FeedBytes(QByteArrayView bytes)
    {
        units_.resize((pendingByte_ >= 0) + bytes.size());
        qsizetype count = 0;
        for (const char byte : bytes) {
            if (pendingByte_ < 0) {
                pendingByte_ = uchar(byte);
                continue;
            }
            const uchar first = uchar(pendingByte_);
            const uchar second = uchar(byte);
            units_[count++] = bigEndian_ ? char16_t(first << 8 | second) : char16_t(second << 8 | first);
            pendingByte_ = -1;
        }
        const QStringView units(units_.data(), count);
        const bool wasComplete = Complete();
        const qsizetype taken = Feed(units);
        if (!wasComplete)
            Validate(units.first(taken));
    }

    void FinishBytes()
    {
        // An odd byte or a high surrogate at the end of a file that ends
        // before its 125th line does: not UTF-16 after all.
        if (!Complete() && (pendingByte_ >= 0 || highSurrogatePending_))
            valid = false;
        Finish();
    }

private:
    void Validate(QStringView units)
    {
        for (const QChar unit : units) {
            if (highSurrogatePending_) {
                highSurrogatePending_ = false;
                if (unit.isLowSurrogate())
                    continue;
                valid = false;
                return;
            }
            if (unit.isHighSurrogate())
                highSurrogatePending_ = true;
            else if (unit.isLowSurrogate())
                valid = false;
            if (!valid)
                return;
        }
    }

    bool bigEndian_;
    int pendingByte_ = -1;   // the first byte of a unit that the last bytes cut in two
    bool highSurrogatePending_ = false;
    std::vector<char16_t> units_;
};

QuestionLineSplitter::QuestionLineSplitter() : bytes_(std::make_unique<Bytes>()) {}

QuestionLineSplitter::~QuestionLineSplitter() = default;

void QuestionLineSplitter::CountAllLines()
{
    countAll_ = true;
    bytes_->countAll = true;
    if (utf16_)
        utf16_->countAll = true;
}

void QuestionLineSplitter::Feed(QByteArrayView bytes)
{
    const qsizetype headBefore = head_.size();
    if (headBefore < kUtf8Mark.size())
        head_ += bytes.first(std::min(bytes.size(), kUtf8Mark.size() - headBefore));
    QByteArrayView units = bytes;
    if (headBefore < 2 && head_.size() >= 2
        && (head_.startsWith(kUtf16LeMark) || head_.startsWith(kUtf16BeMark))) {
        utf16_ = std::make_unique<Utf16>(head_.startsWith(kUtf16BeMark));
        utf16_->countAll = countAll_;
        units = bytes.sliced(2 - headBefore);   // the mark is no part of the text
    }
    if (utf16_) {
        const bool decided = utf16_->Complete();
        utf16_->FeedBytes(units);
        if (!utf16_->valid)
            utf16_.reset();
        else if (decided)
            return;   // a UTF-16 file: its bytes as bytes no longer matter
    }
    bytes_->Feed(bytes);
}

bool QuestionLineSplitter::Complete() const
{
    if (utf16_)
        return utf16_->Complete();
    return bytes_->Complete();
}

SplitLines QuestionLineSplitter::Finish()
{
    SplitLines split;
    if (utf16_) {
        utf16_->FinishBytes();
        if (utf16_->valid) {
            split.units = head_.startsWith(kUtf16BeMark) ? LineUnits::Utf16Be : LineUnits::Utf16Le;
            auto &text = split.lines.emplace<QuestionLineTexts>();
            std::move(utf16_->lines.begin(), utf16_->lines.end(), text.begin());
            split.notes = std::move(utf16_->notes);
            return split;
        }
    }
    bytes_->Finish();
    auto &bytes = std::get<QuestionLineBytes>(split.lines);
    std::move(bytes_->lines.begin(), bytes_->lines.end(), bytes.begin());
    split.notes = std::move(bytes_->notes);
    split.notes.utf8ByteOrderMark = head_.startsWith(kUtf8Mark);
    return split;
}

SplitLines SplitQuestionLines(QByteArrayView fileBytes)
{
    QuestionLineSplitter splitter;
    splitter.Feed(fileBytes);
    return splitter.Finish();
}
