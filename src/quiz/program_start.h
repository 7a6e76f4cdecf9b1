// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

#include "question_table.h"

#include <QString>
#include <QStringList>

// What the program has before any window is built: its command line read
// and the question file loaded, or the reason it cannot go on.
struct ProgramStart
{
    QString questionFile;     // given on the command line, or Query.txt
    QuestionTable questions;  // what was read of it

    // When not empty: the program says this in a box and ends with
    // `exitStatus`; its window is never built.
    QString refusal;
    int exitStatus = 0;

    // When not empty: reading broke off after the file was opened. The
    // program says so, then gives the test with what was read.
    QString readError;

    bool Runs() const { return refusal.isEmpty(); }
};

// The arguments after the program's own name, Qt's options already taken out.
ProgramStart PrepareStart(const QStringList &arguments);
