// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

#include "class_results.h"

#include <QByteArray>
#include <QString>

// The class's table in the checker's Russian words: one line a result,
// sorted by name, then the questions most often missed, then what needs
// the teacher's attention, and a last line that says whether it does.
QString ClassTableText(const QString &folderName, const ClassResults &results);

// The same as CSV that a spreadsheet opens as it is: UTF-8 with a
// byte-order mark, semicolons, CR LF. The class, a row a result with a
// column a question, and a row for each file not read; then every question
// with its misses. Long remarks stay out of the first columns, which a
// spreadsheet would widen to them.
QByteArray ClassTableCsv(const ClassResults &results);

// Why a file of the folder is not in the table: the reason, and the
// sentence that names the file.
QString UnreadableReason(const ResultFileRead &file);
QString UnreadableText(const ResultFileRead &file);
QString FolderProblemText(const QString &folderName, FolderProblem problem);
QString CsvWrittenText(const QString &fileName);
QString CsvNotWrittenText(const QString &fileName, const QString &reason);
QString CsvWouldReplaceResultText(const QString &fileName);

// The questions the text names as most missed: this many at most (the CSV
// has every question).
inline constexpr int kMostMissedShown = 5;
// A name longer than this is cut in the text's column (the CSV has it whole).
inline constexpr qsizetype kNameColumnWidth = 30;
// Checksums are shown by their first digits: enough to tell versions apart.
inline constexpr qsizetype kChecksumShown = 12;
