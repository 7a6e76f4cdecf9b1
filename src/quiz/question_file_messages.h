// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

#include <QString>

// What the program says when the question file fails it. The checker for
// question files says the same, so that an author meets one wording.
QString MissingQuestionFileMessage();
QString QuestionFileReadErrorMessage(const QString &fileName, const QString &reason);
