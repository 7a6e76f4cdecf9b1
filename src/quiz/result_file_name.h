// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

#include <QDateTime>
#include <QString>

// What a result's file is named by, so that the teacher reads the class in
// the folder's list: «Иванов Иван, 8А — оценка 4 (14 из 25) — 2026-12-19 10.45.txt».
struct ResultNaming
{
    QString name;        // as the student typed it
    QString className;   // may be empty
    int correct = 0;
    int grade = 0;
    QDateTime finished;  // local time, to the minute
};

// The file's name; `counter` above 1 is added as « (2)» where a file of the
// plain name exists already. Whatever the student typed, the name is one a
// file can have on Windows and on Linux: no character either forbids, no
// device name, no leading dot, no trailing dot or space, and short enough
// for either (at most kMaxResultFileNameBytes bytes of UTF-8).
QString ResultFileName(const ResultNaming &naming, int counter = 1);

// A student's text made fit to stand inside a file name, at most
// `maxUtf8Bytes` long (cut between whole characters, with «…» at the cut);
// empty when nothing of it is left.
QString FileNamePart(const QString &text, int maxUtf8Bytes);

// Whether Windows takes a file of this name for a device (CON, NUL, COM1 …).
bool IsWindowsDeviceName(const QString &fileName);

inline constexpr int kMaxResultFileNameBytes = 200;
