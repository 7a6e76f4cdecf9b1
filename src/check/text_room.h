// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

#include "text_fit.h"

#include <QList>
#include <QString>

// How the window will draw a text of the file, decided with the window's own
// fonts and places.
FittedText FitQuestionLine(const QString &questionLine);
// An answer may land on any of the four options; the first is the narrowest.
FittedText FitAnswerLine(const QString &answerLine);

// The characters of a question line or an answer line that the window
// will show as empty boxes, each once.
QList<char32_t> EmptyBoxesInQuestionLine(const QString &questionLine);
QList<char32_t> EmptyBoxesInAnswerLine(const QString &answerLine);

// Whether such a text is drawn as designed, in a smaller size, or cut short.
enum class TextRoom { AsDesigned, Smaller, Cut };
TextRoom RoomOf(const FittedText &fitted);
