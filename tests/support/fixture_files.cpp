// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "fixture_files.h"

#include <QDir>
#include <QFile>
#include <QtGlobal>

// Moves whole files between disk and memory and lists folders for the suites; a failed read ends
// the process through qFatal, while a failed write only warns and returns false.
QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot open %s: %s", qPrintable(path), qPrintable(file.errorString()));
    return file.readAll();
}

bool WriteFixture(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // The flush empties QFile's buffer, so an error such as a full disk is caught here instead of
    // passing unnoticed when the file closes.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()
        || !file.flush()) {
        qWarning("cannot write the fixture %s: %s", qPrintable(path), qPrintable(file.errorString()));
        return false;
    }
    return true;
}

QStringList EveryNameIn(const QString &folder)
{
    QStringList names =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}
