// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

#include <QString>
#include <QStringList>

// What the program's command line asks for. A file given there (typed, or
// dropped onto the program, or handed by "Open with") is the question file;
// without one it is Query.txt in the current folder.
struct StartArguments
{
    QString questionFile;
    // When not empty: say this, with the usage, and end with `exitStatus`
    // without showing the window.
    QString message;
    int exitStatus = 0;

    bool Runs() const { return message.isEmpty(); }
};

// The arguments after the program's own name, Qt's options already taken out.
StartArguments ReadStartArguments(const QStringList &arguments);
