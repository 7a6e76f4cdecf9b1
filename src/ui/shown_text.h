// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

#include "text_fit.h"

#include <QRect>
#include <QString>

// What the window's controls show of a text: the one decision, worked out
// from the window's design and fonts alone, that the window draws by and
// the checker reports by, so that the two cannot come to differ.

// The design height of the question and answer texts.
inline constexpr int kQuestionTextPixels = 19;

// A text as a control shows it.
struct ShownText
{
    QString whole;      // what the control is given: the text with the label's
                        // line breaks, no longer than the control could ever show
    FittedText fitted;  // how that is drawn: at which height, and how much of it
};

// Label1 showing `text` (a question line, or the result) drawn at `pixels`,
// in the room above the first option.
ShownText ShownInLabel1(const QString &text, int pixels = kQuestionTextPixels);

// Option `option` (1 to 4) showing an answer's text, its marker gone.
ShownText ShownInOption(const QString &answerText, int option);

// An answer may land on any option; this one has the least room, so what
// it shows is the least the answer may show.
inline constexpr int kNarrowestOption = 1;

// The caption a button is given so that it shows `text` as it stands: every
// "&" shown, where Qt would take it for the mark of a shortcut key.
QString LiteralButtonCaption(const QString &text);

// An option at its design place, made as tall as the line of its font so
// that no letter is cut, and centred on the design's middle line.
QRect OptionGeometry(QRect design);
