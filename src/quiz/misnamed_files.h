// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

#include <QString>
#include <QStringList>

// The files in `folder` whose names come close to `fileName` by a slip an
// editor or a careless click makes easily: another letter case
// ("query.txt"), or an extension added to the whole name ("Query.txt.txt",
// which Windows shows as "Query.txt" while it hides extensions). Sorted;
// none when `fileName` itself is there. Nothing is opened but the folder.
QStringList MisnamedFiles(const QString &folder, const QString &fileName);
