// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// What the program says when the question file fails it. The checker for
// question files says the same, so that an author meets one wording.
QString MissingQuestionFileMessage();
QString QuestionFileReadErrorMessage(const QString &fileName, const QString &reason);

// The line under «Нет файла с вопросами!»: the folder looked in, and the
// files there whose names come close, to be renamed.
QString QuestionFileSearchedMessage(const QString &fileName, const QString &folder,
                                    const QStringList &misnamed);

// Both lines for a file that could not be opened, its folder looked into.
QString MissingQuestionFileReport(const QString &filePath);

// Why reading stopped at the byte bound, `byteLimit` bytes into the file.
QString QuestionFileTooLongMessage(qint64 byteLimit);
