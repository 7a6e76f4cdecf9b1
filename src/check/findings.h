// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

#include "question_table.h"
#include "reading_facts.h"

#include <QList>
#include <QObject>

// One thing in a question file that its author should know of. Plain data:
// the words for it are chosen where the report is written.
struct Finding
{
    Q_GADGET

public:
    enum class Kind {
        NotUtf8,                  // line: not UTF-8, so the file's UTF-8 lines show garbled
        ByteOrderMarkShown,       // read as Windows-1251, the byte-order mark shows as «п»ї»
        LoneCarriageReturn,       // line: holds a CR that ends no line
        CtrlZCutsLine,            // line: a Ctrl-Z hides the rest of it
        LinesMissing,             // line: the first of the 125 that the file lacks
        LinesIgnored,             // line: 126, the first that is not read
        ShiftedByEmptyLine,       // line: an empty line after which the records look shifted
        ShiftedByMissingLine,     // line: the first out of place after a line that seems missing
        EmptyQuestion,
        QuestionLooksLikeAnswer,  // a question line that begins with "+" or "-"
        EmptyAnswer,
        MarkerOnly,               // an answer line with nothing shown after its marker
        UnmarkedAnswer,           // an answer line whose first character is neither "+" nor "-"
        NoCorrectAnswer,          // line: the question's first
        SeveralCorrectAnswers,    // line: the question's first
        QuestionDrawnSmaller,     // too long for its room at the design size, whole when smaller
        QuestionCut,              // too long for its room even at the smallest size
        AnswerDrawnSmaller,
        AnswerCut,
        DosText,                  // line: the first whose words read as Russian in the DOS code page
        EmptyBoxes,               // line: holds characters that no font of the window can draw
        DirectionControls,        // line: controls of writing direction reorder what it shows
        DamagedUtf16,             // line: of a UTF-16 file, holds bytes that were no UTF-16
    };
    Q_ENUM(Kind)

    Kind kind = Kind::NotUtf8;
    int question = 0;   // 1 to 25; 0 for the file as a whole
    int line = 0;       // line of the file, from 1

    friend bool operator==(const Finding &, const Finding &) = default;
};

// Whether a finding keeps the file from being ready; the others are notes.
bool NeedsAttention(Finding::Kind kind);

// Everything in a loaded file that needs its author's attention or is worth
// a note, in the order of the questions they concern, those that concern
// the file as a whole first.
QList<Finding> CheckQuestionFile(const QuestionTable &Questions, const ReadingFacts &facts);

// A question line as the window shows it: a byte-order mark before it
// shows as nothing.
QString ShownQuestion(const QString &questionLine);

// The controls of writing direction in a text, each once, in the order
// they first come.
QList<char32_t> DirectionControlsIn(const QString &text);
