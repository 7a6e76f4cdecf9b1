// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

// Windows-1251 for building and reading test fixtures. The system library's
// codec (ICU) where Qt has it, which is independent of the program's code.
// Qt for Windows has none; there the compiled-in code page is used, turned
// round for encoding. tst_windows1251 checks that code page against ICU on
// Linux, so on Windows these helpers are as good as that check.

#include "windows1251.h"

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>

inline QByteArray Cp1251(const QString &text)
{
    QStringEncoder library("windows-1251");
    if (library.isValid())
        return library(text);
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text) {
        int byte = 0;
        while (byte < 256 && Windows1251Character(uchar(byte)) != c.unicode())
            ++byte;
        bytes += byte < 256 ? char(byte) : '?';   // what ICU gives for an unmapped character
    }
    return bytes;
}

inline QString FromCp1251(const QByteArray &bytes)
{
    QStringDecoder library("windows-1251");
    if (library.isValid())
        return library(bytes);
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes)
        text += QChar(Windows1251Character(uchar(byte)));
    return text;
}
