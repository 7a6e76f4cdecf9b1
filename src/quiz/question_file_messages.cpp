// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "question_file_messages.h"

#include "misnamed_files.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

QString MissingQuestionFileMessage()
{
    return u"Нет файла с вопросами!"_s;
}

QString QuestionFileReadErrorMessage(const QString &fileName, const QString &reason)
{
    return u"Ошибка чтения файла «%1»:\n%2"_s.arg(fileName, reason);
}

QString QuestionFileSearchedMessage(const QString &fileName, const QString &folder,
                                    const QStringList &misnamed)
{
    QString text = u"Файл «%1» искали в папке «%2»"_s.arg(fileName, QDir::toNativeSeparators(folder));
    if (misnamed.isEmpty())
        return text + u'.';
    QStringList quoted;
    for (const QString &name : misnamed)
        quoted << u"«"_s + name + u"»"_s;
    if (misnamed.size() == 1)
        return text + u"; там есть файл %1 — переименуйте его в «%2»."_s.arg(quoted.first(), fileName);
    return text + u"; там есть файлы %1 — переименуйте один из них в «%2»."_s.arg(quoted.join(u", "_s), fileName);
}

QString MissingQuestionFileReport(const QString &filePath)
{
    const QFileInfo file(filePath);
    const QString folder = file.absolutePath();
    return MissingQuestionFileMessage() + u'\n'
           + QuestionFileSearchedMessage(file.fileName(), folder, MisnamedFiles(folder, file.fileName()));
}

QString QuestionFileTooLongMessage(qint64 byteLimit)
{
    return u"В файле больше %1 МиБ до конца 125-й строки; прочитано только это начало."_s
        .arg(byteLimit / (1024 * 1024));
}
