// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

#include <QString>

// How the window will draw a text of the file, decided with the window's own
// fonts and places: as designed, in a smaller size, or cut short.
enum class TextRoom { AsDesigned, Smaller, Cut };

TextRoom RoomOfQuestion(const QString &questionLine);
// An answer may land on any of the four options; the first is the narrowest.
TextRoom RoomOfAnswer(const QString &answerLine);

// What of a question or an answer the window shows when it has to cut it.
QString ShownStartOfQuestion(const QString &questionLine);
QString ShownStartOfAnswer(const QString &answerLine);
