// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

#include <QFont>
#include <QSize>
#include <QString>

// The smallest text the window draws a file's text in: the height of its
// own small text, below which Russian letters lose their shapes.
inline constexpr int kSmallestTextPixels = 13;

enum class TextFlow {
    OneLine,   // an answer: one line, left-aligned
    Wrapped,   // the question: wrapped at word breaks, centred, from the top;
               // a word longer than a line broken at the line's edge
};

// How a text is drawn in a room: at which height, and how much of it.
struct FittedText
{
    int pixelSize = 0;
    QString shown;      // the text itself, or its start followed by "…"; wrapped,
                        // with a line break put into each word too long for a line
    bool cut = false;

    friend bool operator==(const FittedText &, const FittedText &) = default;
};

// Draws `text` in `font` at the font's own pixel size when it fits in
// `room`, else at the largest smaller size that fits, down to `smallest`;
// what does not fit even then is cut, and ends with "…" where it is cut.
// The one decision for the window and the checker.
FittedText FitText(const QString &text, const QFont &font, QSize room, TextFlow flow,
                   int smallest = kSmallestTextPixels);
