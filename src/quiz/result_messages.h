// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

#include "new_file.h"

#include <QString>

// Why a result cannot be saved in `folder`, in words for the teacher.
QString ResultFailureReason(const QString &folder, const FileFailure &failure);

// On the start screen, before the test begins.
QString ResultsWillNotBeSavedMessage(const QString &folder, const FileFailure &failure);

// Under the result, once saving has been given up.
QString ResultNotSavedMessage(const QString &folder, const FileFailure &failure);
