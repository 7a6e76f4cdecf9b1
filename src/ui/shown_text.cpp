// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "shown_text.h"

#include "design_fonts.h"
#include "form11_places.h"

#include <QFontMetrics>

#include <array>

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

// The start of a text, at most `limit` UTF-16 units long and never cut
// inside a surrogate pair. A control lays out all the text it is given, even
// what it can never show; a stored line may run to a hundred megabytes.
QString VisiblePart(const QString &text, qsizetype limit)
{
    if (text.size() <= limit)
        return text;
    if (limit > 0 && text.at(limit - 1).isHighSurrogate())
        --limit;
    return text.left(limit);
}

// Every line break the test writes (LF CR, CR LF, a lone LF or CR) as one
// line break of the label.
QString LabelLines(const QString &text)
{
    QString lines;
    lines.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != u'\n' && c != u'\r') {
            lines.append(c);
            continue;
        }
        lines.append(u'\n');
        const bool pair = i + 1 < text.size() && text.at(i + 1) != c
                          && (text.at(i + 1) == u'\n' || text.at(i + 1) == u'\r');
        if (pair)
            ++i;
    }
    return lines;
}

constexpr QRect OptionDesign(int option)
{
    return std::array{kRadioButton1Geometry, kRadioButton2Geometry, kRadioButton3Geometry,
                      kRadioButton4Geometry}
        .at(option - 1);
}

static_assert([] {
    for (int option = 1; option <= 4; ++option)
        if (OptionDesign(option).width() < OptionDesign(kNarrowestOption).width())
            return false;
    return true;
}());

} // namespace

ShownText ShownInLabel1(const QString &text, int pixels)
{
    const QString whole = LabelLines(VisiblePart(text, kLabel1TextLimit));
    const QSize room(kLabel1Geometry.width(),
                     OptionGeometry(kRadioButton1Geometry).top() - kLabel1Geometry.top());
    return {whole, FitText(whole, SansSerifFont(pixels), room, TextFlow::Wrapped)};
}

ShownText ShownInOption(const QString &answerText, int option)
{
    const QString whole = VisiblePart(answerText, kOptionTextLimit);
    const QRect design = OptionDesign(option);
    // One line: only the width past the round mark counts.
    const QSize room(design.width() - kOptionTextIndent, design.height());
    return {whole, FitText(whole, SansSerifFont(kQuestionTextPixels), room, TextFlow::OneLine)};
}

QString LiteralButtonCaption(const QString &text)
{
    QString caption = text;
    return caption.replace(u'&', QStringLiteral("&&"));
}

QRect OptionGeometry(QRect design)
{
    const int height = QFontMetrics(SansSerifFont(kQuestionTextPixels)).height();
    // Twice the middle line, to stay in whole pixels.
    const int top = (2 * design.top() + design.height() - height) / 2;
    return {design.left(), top, design.width(), height};
}
