// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "question_file_messages.h"

QString MissingQuestionFileMessage()
{
    return QStringLiteral("Нет файла с вопросами!");
}

QString QuestionFileReadErrorMessage(const QString &fileName, const QString &reason)
{
    return QStringLiteral("Ошибка чтения файла «%1»:\n%2").arg(fileName, reason);
}
