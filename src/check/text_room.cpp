// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "text_room.h"

#include "form11_places.h"
#include "question_text.h"
#include "window_texts.h"

namespace {

TextRoom RoomOf(const FittedText &fitted, int designPixels)
{
    if (fitted.cut)
        return TextRoom::Cut;
    return fitted.pixelSize < designPixels ? TextRoom::Smaller : TextRoom::AsDesigned;
}

FittedText FittedQuestion(const QString &questionLine)
{
    return FitQuestion(Label1Caption(questionLine));
}

FittedText FittedAnswer(const QString &answerLine)
{
    return FitAnswer(OptionCaption(AnswerText(answerLine)), kRadioButton1Geometry);
}

} // namespace

TextRoom RoomOfQuestion(const QString &questionLine)
{
    return RoomOf(FittedQuestion(questionLine), kQuestionTextPixels);
}

TextRoom RoomOfAnswer(const QString &answerLine)
{
    return RoomOf(FittedAnswer(answerLine), kQuestionTextPixels);
}

QString ShownStartOfQuestion(const QString &questionLine)
{
    return FittedQuestion(questionLine).shown;
}

QString ShownStartOfAnswer(const QString &answerLine)
{
    return FittedAnswer(answerLine).shown;
}
