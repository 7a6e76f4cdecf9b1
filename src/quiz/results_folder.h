// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

#include "new_file.h"

#include <QByteArray>
#include <QString>

#include <functional>

// The teacher asks for the results by making a folder of this name beside
// the question file.
inline constexpr char16_t kResultsFolderName[] = u"Результаты";

// The results folder for this question file, or empty when the teacher has
// not asked for results: then the program stores nothing.
QString ResultsFolderFor(const QString &questionFile);

// Whether a result can be saved in `folder`, found out as a result is saved
// (a small file made, flushed, renamed and removed again), so that a folder
// that will not take the result is known before the test begins.
FileFailure TryResultsFolder(const QString &folder);

struct SavedResult
{
    QString fileName;      // the name it was saved under, when it was
    FileFailure failure;
};

// Saves `bytes` as a new file in `folder` under `nameFor(1)`, or where that
// is taken `nameFor(2)`, … A file of the final name appears only whole and
// on the disk: the bytes go into a hidden file of their own, are flushed
// there, and that file is then renamed without replacing any, so that no
// other result is ever overwritten and no half-written one is ever seen.
SavedResult SaveNewResult(const QString &folder, const std::function<QString(int counter)> &nameFor,
                          const QByteArray &bytes);

// How many names a result tries before it gives up.
inline constexpr int kMaxNameCounter = 99;
