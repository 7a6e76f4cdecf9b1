// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "findings.h"

#include "dos_text.h"
#include "empty_boxes.h"
#include "question_text.h"
#include "shown_text.h"

#include <algorithm>

namespace {

constexpr char16_t kByteOrderMark = u'\uFEFF';
// How many lines after a run of empty lines show whether the records go on
// shifted: two records.
constexpr int kShiftWindow = 2 * kLinesPerQuestion;

bool StartsWithMarker(const QString &line)
{
    return line.startsWith(u'+') || line.startsWith(u'-');
}

bool IsBlank(const QString &text)
{
    return text.trimmed().isEmpty();
}

// Whether a line reads like something other than what its place in a record
// asks for: a question that begins with a marker, an answer without one.
bool Misfits(const QString &line, int place)
{
    if (line.isEmpty())
        return false;
    return place == 1 ? StartsWithMarker(ShownQuestion(line)) : !StartsWithMarker(line);
}

class Checker
{
public:
    Checker(const QuestionTable &questions, const ReadingFacts &facts)
        : questions_(questions), facts_(facts),
          linesRead_(int(std::min<qint64>(facts.lineCount, kQuestionLineCount)))
    {
    }

    QList<Finding> Run()
    {
        CheckFile();
        const int shiftedFrom = CheckShift();
        for (int q = 1; q <= kQuestionCount && q < shiftedFrom; ++q)
            CheckQuestion(q);
        // The shift is found before the questions are gone through, and
        // belongs among them.
        std::stable_sort(findings_.begin(), findings_.end(),
                         [](const Finding &a, const Finding &b) { return a.question < b.question; });
        return std::move(findings_);
    }

private:
    const QString &Line(int line) const { return questions_(QuestionOfLine(line), PlaceOfLine(line)); }
    bool InFile(int line) const { return line <= linesRead_; }

    void Add(Finding::Kind kind, int line)
    {
        findings_.append({kind, line <= kQuestionLineCount ? QuestionOfLine(line) : 0, line});
    }

    void CheckFile()
    {
        if (facts_.ReadAsWindows1251() && facts_.firstMultiByteUtf8Line != 0)
            Add(Finding::Kind::NotUtf8, facts_.firstLineNotUtf8);
        if (facts_.ReadAsWindows1251() && facts_.utf8ByteOrderMark)
            Add(Finding::Kind::ByteOrderMarkShown, 1);
        if (facts_.ReadAsWindows1251()) {
            // The whole file is in the wrong code page: a finding of the
            // file, whichever line shows it first.
            if (const int line = FirstDosTextLine(questions_))
                findings_.append({Finding::Kind::DosText, 0, line});
        }
        // Read in the wrong code page, the text holds signs no font has
        // (0x98 in Windows-1251 is none); the file is to be saved anew.
        garbled_ = std::any_of(findings_.begin(), findings_.end(), [](const Finding &f) {
            return f.kind == Finding::Kind::NotUtf8 || f.kind == Finding::Kind::DosText;
        });
        for (int line : facts_.utf16DamagedLines)
            Add(Finding::Kind::DamagedUtf16, line);
        for (int line : facts_.loneCrLines)
            Add(Finding::Kind::LoneCarriageReturn, line);
        for (const ReadingFacts::CtrlZ &ctrlZ : facts_.ctrlZs) {
            if (ctrlZ.cutText)
                Add(Finding::Kind::CtrlZCutsLine, ctrlZ.line);
        }
        if (facts_.lineCount < kQuestionLineCount)
            Add(Finding::Kind::LinesMissing, int(facts_.lineCount) + 1);
        else if (facts_.lineCount > kQuestionLineCount)
            Add(Finding::Kind::LinesIgnored, kQuestionLineCount + 1);
    }

    // How many of the lines from `first` on, over two records, misfit the
    // places they would have if `offset` lines before them were taken out
    // (a negative offset) or put in (a positive one).
    int MisfitsFrom(int first, int offset) const
    {
        int count = 0;
        for (int k = first; k <= std::min(first + kShiftWindow - 1, linesRead_); ++k)
            count += Misfits(Line(k), PlaceOfLine(k + offset));
        return count;
    }

    // Whether the lines from `first` on fit their places clearly better with
    // one of the offsets than as they stand.
    bool FitsBetterShifted(int first, int fromOffset, int toOffset) const
    {
        const int asRead = MisfitsFrom(first, 0);
        int best = asRead;
        for (int offset = fromOffset; offset <= toOffset; ++offset)
            best = std::min(best, MisfitsFrom(first, offset));
        return asRead - best >= 2;
    }

    // A line too many or too few shifts every record after it: a question's
    // last answer becomes the next question and that question an answer, or
    // the other way round. Such a place is found by the lines after it
    // fitting their places better with the shift undone. Returns the
    // question from which the records are shifted, past the last if none are.
    int CheckShift()
    {
        for (int line = 1; line <= linesRead_; ++line) {
            if (Line(line).isEmpty()) {
                int runEnd = line;
                while (runEnd < linesRead_ && Line(runEnd + 1).isEmpty())
                    ++runEnd;
                const int runLength = std::min(runEnd - line + 1, kLinesPerQuestion - 1);
                if (FitsBetterShifted(runEnd + 1, -runLength, -1)) {
                    Add(Finding::Kind::ShiftedByEmptyLine, line);
                    return QuestionOfLine(line);
                }
                line = runEnd;
            } else if (Misfits(Line(line), PlaceOfLine(line))
                       && FitsBetterShifted(line, 1, kLinesPerQuestion - 1)) {
                Add(Finding::Kind::ShiftedByMissingLine, line);
                return QuestionOfLine(line);
            }
        }
        return kQuestionCount + 1;
    }

    void CheckQuestion(int q)
    {
        const int first = FirstLineOf(q);
        if (!InFile(first))
            return;
        const QString question = ShownQuestion(questions_(q, 1));
        const ShownText shownQuestion = ShownInLabel1(questions_(q, 1));
        if (IsBlank(question) || DrawsNothing(shownQuestion))
            Add(Finding::Kind::EmptyQuestion, first);
        else if (StartsWithMarker(question))
            Add(Finding::Kind::QuestionLooksLikeAnswer, first);
        CheckRoom(shownQuestion, Finding::Kind::QuestionDrawnSmaller, Finding::Kind::QuestionCut, first);
        if (!garbled_ && !ShownAsBoxes(shownQuestion).isEmpty())
            Add(Finding::Kind::EmptyBoxes, first);
        if (!DirectionControlsIn(question).isEmpty())
            Add(Finding::Kind::DirectionControls, first);

        int correct = 0;
        for (int place = 2; place <= kLinesPerQuestion; ++place) {
            const QString &answer = questions_(q, place);
            correct += IsMarkedCorrect(answer);
            const int line = first + place - 1;
            if (!InFile(line))
                return;   // the lines the file lacks are a finding of their own
            const ShownText shown = ShownInOption(AnswerText(answer), kNarrowestOption);
            if (answer.isEmpty())
                Add(Finding::Kind::EmptyAnswer, line);
            else if (IsBlank(AnswerText(answer)) || DrawsNothing(shown))
                Add(Finding::Kind::MarkerOnly, line);
            else if (!StartsWithMarker(answer))
                Add(Finding::Kind::UnmarkedAnswer, line);
            CheckRoom(shown, Finding::Kind::AnswerDrawnSmaller, Finding::Kind::AnswerCut, line);
            if (!garbled_ && !ShownAsBoxes(shown).isEmpty())
                Add(Finding::Kind::EmptyBoxes, line);
            if (!DirectionControlsIn(AnswerText(answer)).isEmpty())
                Add(Finding::Kind::DirectionControls, line);
        }
        if (correct == 0)
            Add(Finding::Kind::NoCorrectAnswer, first);
        else if (correct > 1)
            Add(Finding::Kind::SeveralCorrectAnswers, first);
    }

    // A text the window draws smaller is still read whole; one it cuts is not.
    void CheckRoom(const ShownText &shown, Finding::Kind smaller, Finding::Kind cut, int line)
    {
        if (shown.fitted.cut)
            Add(cut, line);
        else if (shown.fitted.pixelSize < kQuestionTextPixels)
            Add(smaller, line);
    }

    const QuestionTable &questions_;
    const ReadingFacts &facts_;
    const int linesRead_;   // of the 125, those the file has
    bool garbled_ = false;  // read in a code page it was not written in
    QList<Finding> findings_;
};

} // namespace

bool NeedsAttention(Finding::Kind kind)
{
    switch (kind) {
    case Finding::Kind::LinesIgnored:
    case Finding::Kind::SeveralCorrectAnswers:
    case Finding::Kind::QuestionDrawnSmaller:
    case Finding::Kind::AnswerDrawnSmaller:
    case Finding::Kind::EmptyBoxes:
        return false;
    default:
        return true;
    }
}

QList<Finding> CheckQuestionFile(const QuestionTable &Questions, const ReadingFacts &facts)
{
    return Checker(Questions, facts).Run();
}

QString ShownQuestion(const QString &questionLine)
{
    return questionLine.startsWith(kByteOrderMark) ? questionLine.mid(1) : questionLine;
}

QList<char32_t> DirectionControlsIn(const QString &text)
{
    QList<char32_t> controls;
    for (const QChar c : text) {
        // Every one of them is in the Basic Multilingual Plane.
        if (IsDirectionControl(c.unicode()) && !controls.contains(c.unicode()))
            controls << c.unicode();
    }
    return controls;
}
