// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

#include "text_fit.h"

#include <QList>
#include <QMargins>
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
    QMargins margins;   // pixels of the control left blank around the text: above
                        // it for accents that reach above the face's ascent over
                        // a capital, and Label1's hair beyond the client area
    QFont font;         // the font it is drawn in, at its height
};

// Label1 showing `text` (a question line, or the result) drawn at `pixels`,
// in the room above the first option. `shrink`: the window laid out that
// much smaller than designed (design_scale.h), its texts and their room too.
ShownText ShownInLabel1(const QString &text, int pixels = kQuestionTextPixels, qreal shrink = 1);

// Option `option` (1 to 4) showing an answer's text, its marker gone.
ShownText ShownInOption(const QString &answerText, int option, qreal shrink = 1);

// The characters of a shown text, each once, that no font of the window
// draws, with Qt's fallback as the window gets it: each shows as an empty box.
QList<char32_t> ShownAsBoxes(const ShownText &shown);

// Whether the shown text puts any ink on the screen, in its font with
// Qt's fallback as the window gets it.
bool DrawsNothing(const ShownText &shown);

// The shown text's characters, left to right, as the control draws them.
QString DrawnOrder(const ShownText &shown);

// An answer may land on any option; this one has the least room, so what
// it shows is the least the answer may show.
inline constexpr int kNarrowestOption = 1;

// The caption a button is given so that it shows `text` as it stands: every
// "&" shown, where Qt would take it for the mark of a shortcut key.
QString LiteralButtonCaption(const QString &text);

// An option at its design place, made as tall as the line of its font and
// the accents above capitals so that no letter or accent is cut, and
// centred on the design's middle line.
QRect OptionGeometry(QRect design, qreal shrink = 1);
