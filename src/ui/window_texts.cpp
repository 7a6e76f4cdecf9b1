// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "window_texts.h"

#include "design_fonts.h"
#include "form11_places.h"

#include <QFontMetrics>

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
