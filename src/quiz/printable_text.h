// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

#include <QString>
#include <QtGlobal>

// Enough of a line to know it by; a line of megabytes is not printed whole.
inline constexpr qsizetype kShownLength = 200;
// No cut: a file's or a folder's name is said whole.
inline constexpr qsizetype kWhole = -1;

// Text from a file, or a file's or folder's name, as it may safely be shown
// to a person, in a terminal as in a box: control characters (a stray escape
// sequence could change the terminal itself) are shown by their pictures, a
// C1 control and half a surrogate pair (a name that is not UTF-8) by the
// replacement mark, and a text longer than `limit` is cut, with its length.
QString Printable(const QString &text, qsizetype limit = kShownLength);

// A name in the quotes every message puts it in: «name», whole and printable.
QString QuotedName(const QString &name);
