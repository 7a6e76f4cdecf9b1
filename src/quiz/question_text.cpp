// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "question_text.h"

// Takes a stored answer line apart into its leading marker and its text. An empty line is not
// marked correct and has an empty text.
bool IsMarkedCorrect(const QString &answerLine)
{
    return answerLine.startsWith(u'+');
}

QString AnswerText(const QString &answerLine)
{
    if (answerLine.isEmpty())
        return {};
    const bool markerIsPair = answerLine.size() > 1 && answerLine.at(0).isHighSurrogate()
                              && answerLine.at(1).isLowSurrogate();
    return answerLine.mid(markerIsPair ? 2 : 1);
}
