// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

#include "program_start.h"

#include <QTest>

// The questions that the program's start reads from Query.txt in the
// current folder, for a window to be built on, as main builds it. Whatever
// the start would say instead fails the test.
inline QuestionTable QuestionsHere()
{
    const ProgramStart start = PrepareStart({});
    if (!start.Runs() || !start.readError.isEmpty())
        QTest::qFail(qPrintable(QStringLiteral("the start says: ") + start.refusal + start.readError), __FILE__, __LINE__);
    return start.questions;
}
