// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

#include "file_kind.h"
#include "load_questions.h"
#include "misnamed_files.h"

#include <QList>
#include <QString>
#include <QtGlobal>

// What the program says when the question file fails it. The checker for
// question files says the same, so that an author meets one wording.
QString MissingQuestionFileMessage();
QString NotTextQuestionFileMessage();
QString QuestionFileReadErrorMessage(const QString &fileName, const QString &reason);

// The lines under «Нет файла с вопросами!»: the folder looked in, the files
// there whose names come close, to be renamed, and those of them that are
// documents or shortcuts, with what to do instead.
QString QuestionFileSearchedMessage(const QString &fileName, const QString &folder,
                                    const QList<MisnamedFile> &misnamed);

// The whole message for a file that could not be opened, its folder looked
// into and the first bytes of its look-alikes read.
QString MissingQuestionFileReport(const QString &filePath);

// The whole message for a question file that is a document or a shortcut.
QString NotTextQuestionFileReport(const QString &filePath, FileKind kind);

// The message for a loading that ends the program before its window shows
// (CannotOpen, NotText); empty for any other.
QString UnusableQuestionFileReport(const LoadResult &loaded);

// Why reading stopped at the byte bound, `byteLimit` bytes into the file.
QString QuestionFileTooLongMessage(qint64 byteLimit);
