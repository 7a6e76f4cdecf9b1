// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

#include <QString>

// A button or option caption that shows every "&" as it is, where Qt would
// take it for the mark of a shortcut key.
QString LiteralButtonCaption(const QString &text);

// A label caption with every line break the test writes (LF CR, CR LF, a lone
// LF or CR) turned into one line break of the label.
QString LabelLines(const QString &text);

// The start of a text, at most `limit` UTF-16 units long and never cut
// inside a surrogate pair. A control lays out all the text it is given, even
// what it can never show; a stored line may run to a hundred megabytes.
QString VisiblePart(const QString &text, qsizetype limit);
