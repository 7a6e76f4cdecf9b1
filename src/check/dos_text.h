// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

#include "question_table.h"

#include <QString>

// DOS text (code page 866), as Word's "MS-DOS" plain text saves it, is read
// by the program as Windows-1251 and shows as nonsense. The two code pages
// put Russian letters on different bytes: most of those DOS uses are
// punctuation and rare letters in Windows-1251, and most Windows-1251 uses
// are frames and signs in DOS. So the file's words are counted both ways,
// a word being a run of bytes beyond ASCII that, but for punctuation at its
// ends, is two or more Russian letters; a file is DOS text when three or
// more of its words are Russian in DOS and over twice as many as in
// Windows-1251.
//
// Takes a table read as Windows-1251. Returns the first line (from 1) with
// a word that is Russian only in DOS, or 0 when the file is no DOS text.
int FirstDosTextLine(const QuestionTable &Questions);

// What the bytes of a line read as Windows-1251 say in DOS.
QString AsDosText(const QString &windows1251Text);

// The character that a byte stands for in code page 866.
char16_t Cp866Character(uchar byte);
