// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

#include <QString>

// Names in the order of a Russian class list, the same on every system
// (a build without ICU has no Russian collation of its own): letters by the
// Russian alphabet, Ё with Е, capitals with small letters; Cyrillic before
// Latin; a space before any letter, so that «Иванов» comes before
// «Иванова». Names alike in all that are told apart by Ё after Е, then by
// small letters before capitals, then character by character.
bool RussianBefore(const QString &a, const QString &b);

// The same student however the name was typed: spaces at the ends and
// between words, letter case and Ё for Е make no difference.
QString SameStudentKey(const QString &name, const QString &schoolClass);
