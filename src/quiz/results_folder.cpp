// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "results_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// Ends in .tmp and starts with a dot, so that neither the teacher nor the
// checker takes it for a result, should a computer be switched off while it
// is being written.
QString TemporaryName(int attempt)
{
    return QStringLiteral(".testirovanie-%1-%2.tmp").arg(QCoreApplication::applicationPid()).arg(attempt);
}

constexpr int kTemporaryAttempts = 100;

// The bytes under a hidden name of their own in `folder`; thirty computers
// may share the folder and one process number.
FileFailure WriteTemporary(const QDir &folder, const QByteArray &bytes, QString *path)
{
    FileFailure failure;
    for (int attempt = 1; attempt <= kTemporaryAttempts; ++attempt) {
        *path = folder.filePath(TemporaryName(attempt));
        failure = WriteNewFile(*path, bytes);
        if (failure.kind != FileFailure::Kind::Exists)
            return failure;
    }
    return failure;
}

// As large as a result of long questions and answers, so that a disk with
// room for the trial has room for the result.
constexpr qsizetype kTrialBytes = 16 * 1024;

} // namespace

QString ResultsFolderFor(const QString &questionFile)
{
    const QFileInfo folder(QFileInfo(questionFile).absoluteDir(), QString::fromUtf16(kResultsFolderName));
    return folder.isDir() ? folder.absoluteFilePath() : QString();
}

FileFailure TryResultsFolder(const QString &folder)
{
    const QDir dir(folder);
    QString trial;
    if (const FileFailure failure = WriteTemporary(dir, QByteArray(kTrialBytes, ' '), &trial))
        return failure;
    QString renamed;
    FileFailure failure;
    for (int attempt = kTemporaryAttempts + 1; attempt <= 2 * kTemporaryAttempts; ++attempt) {
        renamed = dir.filePath(TemporaryName(attempt));
        failure = RenameWithoutReplacing(trial, renamed);
        if (failure.kind != FileFailure::Kind::Exists)
            break;
    }
    RemoveOwnFile(failure ? trial : renamed);
    return failure;
}

SavedResult SaveNewResult(const QString &folder, const std::function<QString(int counter)> &nameFor,
                          const QByteArray &bytes)
{
    const QDir dir(folder);
    QString temporary;
    if (const FileFailure failure = WriteTemporary(dir, bytes, &temporary))
        return {QString(), failure};
    FileFailure failure;
    for (int counter = 1; counter <= kMaxNameCounter; ++counter) {
        const QString name = nameFor(counter);
        failure = RenameWithoutReplacing(temporary, dir.filePath(name));
        if (!failure)
            return {name, {}};
        if (failure.kind != FileFailure::Kind::Exists)
            break;
    }
    RemoveOwnFile(temporary);
    return {QString(), failure};
}
