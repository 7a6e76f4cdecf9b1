// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "window_texts.h"

#include "captions.h"
#include "design_fonts.h"
#include "form11_places.h"

#include <QFontMetrics>

namespace {

// More characters than the controls can show of any text that takes room:
// Label1 has room for some 24 lines of 921 pixels at its smallest font, an
// option for one line of 801 pixels, and a visible character takes a pixel
// or more. Characters that take none (zero-width spaces, combining marks)
// count too, so a line that starts with tens of thousands of them shows
// less than the label could hold; laying out a hundred megabytes to find
// out is what the cut is there to avoid.
constexpr qsizetype kLabel1TextLimit = 32 * 1024;
constexpr qsizetype kOptionTextLimit = 2 * 1024;

} // namespace

QString Label1Caption(const QString &caption)
{
    return LabelLines(VisiblePart(caption, kLabel1TextLimit));
}

QString OptionCaption(const QString &answerText)
{
    return VisiblePart(answerText, kOptionTextLimit);
}

QRect OptionGeometry(QRect design)
{
    const int height = QFontMetrics(SansSerifFont(kQuestionTextPixels)).height();
    // Twice the middle line, to stay in whole pixels.
    const int top = (2 * design.top() + design.height() - height) / 2;
    return {design.left(), top, design.width(), height};
}

FittedText FitQuestion(const QString &question, int pixels)
{
    const QSize room(kLabel1Geometry.width(),
                     OptionGeometry(kRadioButton1Geometry).top() - kLabel1Geometry.top());
    return FitText(question, SansSerifFont(pixels), room, TextFlow::Wrapped);
}

FittedText FitAnswer(const QString &answer, QRect option)
{
    const QSize room(option.width() - kOptionTextIndent, option.height());
    return FitText(answer, SansSerifFont(kQuestionTextPixels), room, TextFlow::OneLine);
}
