// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

#include <QByteArray>
#include <QString>

// Text as Notepad saves it as "Unicode" (little-endian) and "Unicode big
// endian": the byte-order mark, then two bytes a code unit.
inline QByteArray Utf16(const QString &text, bool bigEndian)
{
    QByteArray bytes = bigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
    for (const QChar unit : text) {
        const char high = char(unit.unicode() >> 8);
        const char low = char(unit.unicode() & 0xFF);
        bytes.append(bigEndian ? high : low).append(bigEndian ? low : high);
    }
    return bytes;
}

inline QByteArray Utf16Le(const QString &text) { return Utf16(text, false); }
inline QByteArray Utf16Be(const QString &text) { return Utf16(text, true); }
