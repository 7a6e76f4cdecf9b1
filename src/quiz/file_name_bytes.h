// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

// On Linux a file's name is bytes, most often UTF-8 and sometimes not (an
// old zip's Windows-1251 names): such a name must still open. Each byte that
// is no part of valid UTF-8 is carried in the text as the lone surrogate
// U+DC80 + its value, 0x80 to 0xFF, which valid UTF-8 never gives, and goes
// back to the system as that byte. Shown to a person it is a replacement
// mark (Printable).

// A name from the system as text, its stray bytes carried.
QString FileNameFromBytes(QByteArrayView bytes);

// The bytes to hand the system for a name made by FileNameFromBytes (or
// typed as text), its carried bytes restored.
QByteArray FileNameBytes(const QString &name);

// The program's arguments after its own name, as the system passed them,
// once the application object has taken out those it handles itself. On
// Linux a name in them that is not UTF-8 keeps its bytes.
QStringList ArgumentsAsGiven(int argc, char *argv[]);
