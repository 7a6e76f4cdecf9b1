// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "text_room.h"

#include "form11_places.h"
#include "question_text.h"
#include "window_texts.h"

FittedText FitQuestionLine(const QString &questionLine)
{
    return FitQuestion(Label1Caption(questionLine));
}

FittedText FitAnswerLine(const QString &answerLine)
{
    return FitAnswer(OptionCaption(AnswerText(answerLine)), kRadioButton1Geometry);
}

TextRoom RoomOf(const FittedText &fitted)
{
    if (fitted.cut)
        return TextRoom::Cut;
    return fitted.pixelSize < kQuestionTextPixels ? TextRoom::Smaller : TextRoom::AsDesigned;
}
