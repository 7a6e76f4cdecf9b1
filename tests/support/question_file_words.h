// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

// What the program says of a question file it cannot use, written out once
// as a teacher reads it. The window's and the checker's suites, and the
// desktop checks (through tests/desktop/design_values.cpp), compare what the
// program says with these words, never with words put together the way the
// program puts them together: a fault there shows instead of being copied.
// %1 and %2 stand for a file's name and the folder it is in.

#include <QString>

inline constexpr char16_t kNoQuestionFileWords[] = u"Нет файла с вопросами!";
inline constexpr char16_t kSearchedInWords[] = u"Файл «%1» искали в папке «%2»";
inline constexpr char16_t kNotPlainTextWords[] = u"Файл с вопросами — не простой текст!";
inline constexpr char16_t kNotTextFileWords[] = u"Файл «%1» в папке «%2» — ";
inline constexpr char16_t kWordDocumentWords[] =
    u"это документ Word (или другой программы, формат DOCX или ODT), а не простой текст.";
// How to save a document as plain text, under the name %1: three lines. The
// words of each menu and choice are held together by no-break spaces, so
// that the box never wraps within them.
inline constexpr char16_t kSaveAsTextWords[] = u"Сохраните его как простой текст с именем «%1»:";
inline constexpr char16_t kSaveInWordWords[] =
    u"в Word — «Файл» → «Сохранить\u00A0как», тип файла «Обычный\u00A0текст», затем кодировка "
    u"«Windows\u00A0(по\u00A0умолчанию)» или «Юникод\u00A0(UTF-8)»;";
inline constexpr char16_t kSaveInWriterWords[] =
    u"в LibreOffice Writer — «Файл» → «Сохранить\u00A0как», тип файла «Текст\u00A0(.txt)».";

// The first two lines for the file `name` that is not in `folder`, the
// second without its end: a point, or what is said of a file of a name
// close to it.
inline QString NoQuestionFileSaid(const QString &name, const QString &folder)
{
    return QString::fromUtf16(kNoQuestionFileWords) + u'\n' + QString::fromUtf16(kSearchedInWords).arg(name, folder);
}

// The first line and the start of the second for the file `name` in
// `folder` that is a document or a shortcut; what it is follows.
inline QString NotPlainTextSaid(const QString &name, const QString &folder)
{
    return QString::fromUtf16(kNotPlainTextWords) + u'\n' + QString::fromUtf16(kNotTextFileWords).arg(name, folder);
}

// The three lines on saving a document as plain text named `name`.
inline QString SaveAsTextSaid(const QString &name)
{
    return QString::fromUtf16(kSaveAsTextWords).arg(name) + u'\n' + QString::fromUtf16(kSaveInWordWords) + u'\n'
           + QString::fromUtf16(kSaveInWriterWords);
}
