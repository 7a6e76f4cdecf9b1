// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

#include <QString>
#include <QTemporaryDir>

// An empty folder of its own that is the current folder while this lives,
// for code that reads "Query.txt" from where it is started. At the end the
// folder before is current again and the scratch one is removed, with all
// that a test left in it, so that no test sees another's files.
class ScratchFolder
{
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder &) = delete;
    ScratchFolder &operator=(const ScratchFolder &) = delete;

    // False when the folder could not be made or entered: QVERIFY it.
    bool IsCurrent() const { return entered_; }
    QString Path() const { return dir_.path(); }
    QString FilePath(const QString &name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
    QString previous_;
    bool entered_ = false;
};
