// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

#include <QFont>
#include <QList>
#include <QString>
#include <QStringView>

// The characters of `text`, each once and in the order they first come,
// that neither `font`'s faces nor any face Qt falls back on has a glyph
// for: drawn in that font they show as empty boxes. Found by laying them out
// as the window's controls do, so the answer is the window's own on this
// system. Line breaks are no characters here.
QList<char32_t> CharactersShownAsBoxes(const QString &text, const QFont &font);

// Whether `text` drawn in `font`, with the same fallback, puts any ink on
// the screen: a text of spaces, zero-width spaces, fillers and blank signs
// does not, and shows as nothing. An empty box is ink.
bool DrawsInk(const QString &text, const QFont &font);

// The characters of `text` from left to right as they are drawn in `font`
// in a left-to-right window, the controls of writing direction gone: what
// a reader sees, where the stored order may differ. Each line break starts
// a paragraph of its own and stays.
QString InDrawnOrder(const QString &text, const QFont &font);

// Whether any character of `text` may be drawn elsewhere than in its stored
// order: a right-to-left letter, or a control of writing direction.
bool MayBeReordered(QStringView text);

// Whether `code` is one of the invisible controls that change the order in
// which text is drawn: embeddings, overrides, isolates and marks.
bool IsDirectionControl(char32_t code);
