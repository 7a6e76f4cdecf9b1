// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

#include "text_fit.h"

#include <QRect>
#include <QString>

// The window's places and sizes for the texts of the question file, worked
// out from its design and fonts alone, so that the checker comes to the
// very same answer as the window.

// The design height of the question and answer texts.
inline constexpr int kQuestionTextPixels = 19;

// What the window hands its controls of a stored line: the question's own
// line breaks as the label's, and no more than a control could ever show.
QString Label1Caption(const QString &caption);
QString OptionCaption(const QString &answerText);

// An option at its design place, made as tall as the line of its font so
// that no letter is cut, and centred on the design's middle line.
QRect OptionGeometry(QRect design);

// How the window shows a question at a pixel size of `pixels`, in the room
// above the first option.
FittedText FitQuestion(const QString &question, int pixels = kQuestionTextPixels);

// How the option with the design geometry `option` shows an answer's text.
FittedText FitAnswer(const QString &answer, QRect option);
