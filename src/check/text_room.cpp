// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "text_room.h"

#include "design_fonts.h"
#include "empty_boxes.h"
#include "findings.h"
#include "form11_places.h"
#include "question_text.h"
#include "window_texts.h"

// Prepares a line of the file as the window's caption and measures it with the window's fonts and
// places. Answers lose their marker first, since it is never drawn. The fit functions give a
// FittedText, which RoomOf sorts into three cases.
FittedText FitQuestionLine(const QString &questionLine)
{
    return FitQuestion(Label1Caption(questionLine));
}

FittedText FitAnswerLine(const QString &answerLine)
{
    return FitAnswer(OptionCaption(AnswerText(answerLine)), kRadioButton1Geometry);
}

QList<char32_t> EmptyBoxesInQuestionLine(const QString &questionLine)
{
    return CharactersShownAsBoxes(Label1Caption(ShownQuestion(questionLine)),
                                  SansSerifFont(kQuestionTextPixels));
}

QList<char32_t> EmptyBoxesInAnswerLine(const QString &answerLine)
{
    return CharactersShownAsBoxes(OptionCaption(AnswerText(answerLine)),
                                  SansSerifFont(kQuestionTextPixels));
}

TextRoom RoomOf(const FittedText &fitted)
{
    // A cut text counts as Cut whatever its size, so this comes before the size is compared.
    if (fitted.cut)
        return TextRoom::Cut;
    return fitted.pixelSize < kQuestionTextPixels ? TextRoom::Smaller : TextRoom::AsDesigned;
}
