// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "report_words.h"

#include "question_table.h"
#include "question_text.h"

#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

// Builds the phrases that the checker's Russian sentences share, each returned as a new string.
// Text from the file goes through Printable before it is put in quotes, and empty text gets a word
// of its own so that the sentence shows no gap. Numbers choose their noun form, and long line
// lists stop at kListedLines.
QString Quoted(const QString &text)
{
    return text.isEmpty() ? u"(пусто)"_s : u"«"_s + Printable(text) + u"»"_s;
}

QString MarkerName(const QString &answerLine)
{
    // The marker is what AnswerText leaves off the front, found by length: «+Да» has 3 characters
    // and its text 2, so the marker is the first one.
    const QString marker = answerLine.left(answerLine.size() - AnswerText(answerLine).size());
    if (marker == u" ")
        return u"пробел"_s;
    if (marker == u"\t")
        return u"табуляция"_s;
    // Quotes around a control or format character would look empty, so its code is given instead,
    // as in U+200B.
    if (marker.size() == 1 && (marker.at(0).category() == QChar::Other_Format || marker.at(0).unicode() < 0x20))
        return u"невидимый знак U+%1"_s.arg(QString::number(marker.at(0).unicode(), 16).toUpper().rightJustified(4, u'0'));
    return u"«"_s + Printable(marker) + u"»"_s;
}

// Russian nouns take one of three forms after a number.
QString Counted(qint64 n, const char16_t *one, const char16_t *few, const char16_t *many)
{
    // The teens are tested first: 11 and 112 take the last form, though 21 takes the first and 22
    // the second.
    const qint64 lastTwo = n % 100;
    const qint64 last = n % 10;
    const char16_t *form = (lastTwo >= 11 && lastTwo <= 14) ? many
                           : last == 1                       ? one
                           : (last >= 2 && last <= 4)        ? few
                                                             : many;
    return u"%1 %2"_s.arg(n).arg(QString::fromUtf16(form));
}

QString InLines(const QList<int> &lines)
{
    QStringList numbers;
    for (qsizetype i = 0; i < std::min(lines.size(), kListedLines); ++i)
        numbers << QString::number(lines.at(i));
    QString list = (lines.size() == 1 ? u"в строке "_s : u"в строках "_s) + numbers.join(u", "_s);
    if (lines.size() > kListedLines)
        list += u" и ещё в %1"_s.arg(lines.size() - kListedLines);
    return list;
}

QString LineRange(int first, int last)
{
    return first == last ? u"строка %1"_s.arg(first) : u"строки %1–%2"_s.arg(first).arg(last);
}

QString QuestionPlace(int question)
{
    const int first = FirstLineOf(question);
    return u"Вопрос %1 (%2)"_s.arg(question).arg(LineRange(first, first + kLinesPerQuestion - 1));
}
