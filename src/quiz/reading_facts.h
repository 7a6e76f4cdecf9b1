// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

#include "question_lines.h"

#include <QtGlobal>

// What reading a question file met on the way: facts for those who write
// question files, which the loader gathers only when asked. Gathering them
// changes nothing of what is loaded. The line facts are the splitter's own
// notes; the rest says how the lines were decoded.
struct ReadingFacts : LineNotes
{
    LineUnits units = LineUnits::Bytes;
    int firstLineNotUtf8 = 0;        // the line that made a file of bytes Windows-1251; 0: none
    int firstMultiByteUtf8Line = 0;  // a line in valid UTF-8 with characters beyond ASCII; 0: none

    bool ReadAsUtf8() const { return units == LineUnits::Bytes && firstLineNotUtf8 == 0; }
    bool ReadAsWindows1251() const { return units == LineUnits::Bytes && firstLineNotUtf8 != 0; }

    bool lineCountWhole = true;   // false when counting stopped at the byte bound or a read error
};

// The facts of a file that was split so, and whose bytes the decoder found
// not to be UTF-8 from `firstLineNotUtf8` on (0: all UTF-8).
ReadingFacts ReadingFactsOf(const SplitLines &split, int firstLineNotUtf8);
