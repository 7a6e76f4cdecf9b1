// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "misnamed_files.h"

#include <QDir>
#include <QFileInfo>

namespace {

bool ComesClose(const QString &name, const QString &fileName)
{
    if (name == fileName)
        return false;
    if (name.compare(fileName, Qt::CaseInsensitive) == 0)
        return true;
    // One extension more, and only one: "Query.txt.txt", not "Query.txt.bak.txt".
    const QString extension = name.mid(fileName.size());
    return name.startsWith(fileName, Qt::CaseInsensitive) && extension.size() > 1
           && extension.startsWith(u'.') && extension.count(u'.') == 1;
}

} // namespace

QStringList MisnamedFiles(const QString &folder, const QString &fileName)
{
    const QDir dir(folder);
    // A file that is there but cannot be opened is no slip of its name; and
    // where names ignore letter case, "query.txt" would have been opened.
    if (QFileInfo::exists(dir.filePath(fileName)))
        return {};
    QStringList close;
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name)) {
        if (ComesClose(name, fileName))
            close << name;
    }
    return close;
}

QList<MisnamedFile> MisnamedFilesAndKinds(const QString &folder, const QString &fileName)
{
    const QDir dir(folder);
    QList<MisnamedFile> files;
    for (const QString &name : MisnamedFiles(folder, fileName))
        files.append({name, KindOfFile(dir.filePath(name))});
    return files;
}
