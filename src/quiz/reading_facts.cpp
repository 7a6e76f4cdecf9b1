// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "reading_facts.h"

#include <algorithm>

// Carries the splitter's notes over and adds how the lines were decoded, which is known only when
// they are held as bytes.
ReadingFacts ReadingFactsOf(const SplitLines &split, int firstLineNotUtf8)
{
    ReadingFacts facts;
    static_cast<LineNotes &>(facts) = split.notes;
    facts.units = split.units;
    const auto *bytes = std::get_if<QuestionLineBytes>(&split.lines);
    if (!bytes)
        return facts;
    facts.firstLineNotUtf8 = firstLineNotUtf8;
    for (std::size_t i = 0; i < bytes->size(); ++i) {
        const QByteArrayView line((*bytes)[i]);
        // Plain ASCII is valid UTF-8 as well and tells nothing of the encoding, so a byte of 0x80
        // or more is required.
        const bool beyondAscii = std::any_of(line.begin(), line.end(), [](char c) { return uchar(c) >= 0x80; });
        if (beyondAscii && line.isValidUtf8()) {
            facts.firstMultiByteUtf8Line = int(i) + 1;
            break;
        }
    }
    return facts;
}
