// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

#include <QFont>
#include <QList>
#include <QString>

// The characters of `text`, each once and in the order they first come,
// that neither `font`'s faces nor any face Qt falls back on has a glyph
// for: drawn in that font they show as empty boxes. Found by laying them out
// as the window's controls do, so the answer is the window's own on this
// system. Line breaks are no characters here.
QList<char32_t> CharactersShownAsBoxes(const QString &text, const QFont &font);
