// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "question_lines.h"

#include <QString>
#include <QStringView>

#include <algorithm>
#include <optional>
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
    qsizetype mostUnits = -1;   // no line ever holds more; -1: no bound
    std::array<Line, kQuestionLineCount> lines;
    LineNotes notes;

    bool Complete() const { return ended_ == kQuestionLineCount; }
    // The line (from 1) that the next units go to.
    int LineUnderWay() const { return ended_ + 1; }

    // Gives up the text of the line under way, which no line end will end,
    // and what was noted of its damage.
    void DropLineUnderWay()
    {
        if (Complete())
            return;
        lines[std::size_t(ended_)] = Line();
        if (!notes.utf16DamagedLines.isEmpty() && notes.utf16DamagedLines.last() == LineUnderWay())
            notes.utf16DamagedLines.removeLast();
    }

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

    // A line that grows past its room is copied into twice the room: near
    // the bound that would be three times the bound at once, for the old
    // copy and the new. It gets no more room than the bound allows.
    void Append(Line &line, View text)
    {
        const qsizetype needed = line.size() + text.size();
        if (mostUnits >= 0 && needed > line.capacity())
            line.reserve(std::max(needed, std::min(2 * line.capacity(), mostUnits)));
        line += text;
    }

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
            Append(line, text.first(cr));
            if (cr + 1 < text.size() || ctrlZ >= 0)
                NoteLoneCr();
            else if (!lineEnds)
                crAtPieceEnd_ = true;   // lone unless the next piece begins with LF
            text = text.sliced(cr + 1);
        }
        Append(line, text);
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

// The file's bytes as UTF-16 units. A file that begins with the mark stays
// UTF-16 whatever damage it holds: a unit cut in two at the end of the
// file, or half a surrogate pair, is read as a replacement mark, and so is
// a byte lost or added inside a line, which the CR LF of that line shows
// standing a byte off the units (Notepad ends every line so). The lines
// after it are read right again.
class QuestionLineSplitter::Utf16 : public UnitSplitter<QString>
{
public:
    explicit Utf16(bool bigEndian) : bigEndian_(bigEndian) {}

    void FeedBytes(QByteArrayView bytes)
    {
        carried_.append(bytes.data(), bytes.size());
        Take(false);
    }

    void FinishBytes()
    {
        Take(true);
        Room(2);
        if (highSurrogate_) {
            highSurrogate_.reset();
            Damage();
        }
        if (!carried_.isEmpty()) {
            carried_.clear();
            Damage();   // the first byte of a unit that the file's end cut off
        }
        Emit();
        Finish();
    }

private:
    // Whether the `count` bytes after `at`, the byte that would stand alone,
    // begin a CR LF that stands one byte off the units (all of it: 4).
    bool CrLfOneByteOff(const char *at, qsizetype count) const
    {
        constexpr char kLe[] = {'\r', '\0', '\n', '\0'};
        constexpr char kBe[] = {'\0', '\r', '\0', '\n'};
        return std::equal(at + 1, at + 1 + count, bigEndian_ ? kBe : kLe);
    }

    // Turns the bytes carried so far into units; a few at the end that may
    // begin a CR LF one byte off wait for the next bytes, which tell.
    void Take(bool atEnd)
    {
        const char *data = carried_.constData();
        const qsizetype size = carried_.size();
        Room(size / 2 + 1);
        // The first byte of a CR LF one byte off, after the lone byte.
        const char crLfStart = bigEndian_ ? '\0' : '\r';
        qsizetype i = 0;
        for (; i + 1 < size; i += 2) {
            if (data[i + 1] == crLfStart) {
                const qsizetype after = std::min<qsizetype>(size - i - 1, 4);
                if (after < 4 && !atEnd && CrLfOneByteOff(data + i, after))
                    break;   // the next bytes tell
                if (after == 4 && CrLfOneByteOff(data + i, 4)) {
                    Damage();
                    Unit(u'\r');
                    Unit(u'\n');
                    i += 3;   // the loop's step makes it five bytes
                    continue;
                }
            }
            const uchar first = uchar(data[i]);
            const uchar second = uchar(data[i + 1]);
            const char16_t unit = bigEndian_ ? char16_t(first << 8 | second) : char16_t(second << 8 | first);
            if (!highSurrogate_ && !QChar::isSurrogate(unit))
                units_[made_++] = unit;   // by far the most of them
            else
                Unit(unit);
        }
        carried_.remove(0, i);
        Emit();
    }

    void Unit(char16_t unit)
    {
        if (highSurrogate_) {
            const char16_t high = *highSurrogate_;
            highSurrogate_.reset();
            if (QChar::isLowSurrogate(unit)) {
                units_[made_++] = high;
                units_[made_++] = unit;
                return;
            }
            Damage();
        }
        if (QChar::isHighSurrogate(unit))
            highSurrogate_ = unit;
        else if (QChar::isLowSurrogate(unit))
            Damage();
        else
            units_[made_++] = unit;
    }

    // A replacement mark where the damage is, and its line noted.
    void Damage()
    {
        Emit();
        if (!Complete() && (notes.utf16DamagedLines.isEmpty() || notes.utf16DamagedLines.last() != LineUnderWay()))
            notes.utf16DamagedLines.append(LineUnderWay());
        units_[made_++] = QChar::ReplacementCharacter;
    }

    // Room for `count` more units, and a few marks and line ends.
    void Room(qsizetype count)
    {
        const std::size_t needed = std::size_t(made_ + count + 8);
        if (units_.size() < needed)
            units_.resize(needed);
    }

    void Emit()
    {
        Feed(QStringView(units_.data(), made_));
        made_ = 0;
    }

    bool bigEndian_;
    QByteArray carried_;                     // bytes not yet made units
    std::optional<char16_t> highSurrogate_;  // waiting for its low half
    std::vector<char16_t> units_;            // made, the first made_ of them
    qsizetype made_ = 0;                     // not yet cut into lines
};

QuestionLineSplitter::QuestionLineSplitter() : bytes_(std::make_unique<Bytes>()) {}

QuestionLineSplitter::~QuestionLineSplitter() = default;

void QuestionLineSplitter::BoundLines(qint64 byteLimit)
{
    byteLimit_ = byteLimit;
    bytes_->mostUnits = qsizetype(byteLimit);
    if (utf16_)
        utf16_->mostUnits = qsizetype(byteLimit / 2);
}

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
        if (byteLimit_ >= 0)
            utf16_->mostUnits = qsizetype(byteLimit_ / 2);
        units = bytes.sliced(2 - headBefore);   // the mark is no part of the text
    }
    if (utf16_) {
        utf16_->FeedBytes(units);
        return;   // a UTF-16 file: its bytes as bytes do not matter
    }
    bytes_->Feed(bytes);
}

void QuestionLineSplitter::DropLineUnderWay()
{
    // At the end, once the last bytes held back are made units too.
    dropLineUnderWay_ = true;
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
        if (dropLineUnderWay_)
            utf16_->DropLineUnderWay();
        split.units = head_.startsWith(kUtf16BeMark) ? LineUnits::Utf16Be : LineUnits::Utf16Le;
        auto &text = split.lines.emplace<QuestionLineTexts>();
        std::move(utf16_->lines.begin(), utf16_->lines.end(), text.begin());
        split.notes = std::move(utf16_->notes);
        return split;
    }
    bytes_->Finish();
    if (dropLineUnderWay_)
        bytes_->DropLineUnderWay();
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
