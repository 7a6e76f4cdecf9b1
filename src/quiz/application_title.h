// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

#include <QString>

// The application's title as message boxes show it: the executable's file
// name without its folder and without everything from its first dot on, with
// every letter after the first in lower case.
QString ApplicationTitle(const QString &executablePath);
