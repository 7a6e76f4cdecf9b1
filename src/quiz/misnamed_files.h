// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

#include "file_kind.h"

#include <QList>
#include <QString>
#include <QStringList>

// The files in `folder` whose names come close to `fileName` by a slip an
// editor or a careless click makes easily: another letter case
// ("query.txt"), or an extension added to the whole name ("Query.txt.txt",
// which Windows shows as "Query.txt" while it hides extensions). Sorted;
// none when `fileName` itself is there. Nothing is opened but the folder.
QStringList MisnamedFiles(const QString &folder, const QString &fileName);

struct MisnamedFile
{
    QString name;
    FileKind kind = FileKind::Text;   // a document or a shortcut is no slip of its name
};

// The same, each with what its first bytes show it to be: those bytes are
// all that is read of it.
QList<MisnamedFile> MisnamedFilesAndKinds(const QString &folder, const QString &fileName);
