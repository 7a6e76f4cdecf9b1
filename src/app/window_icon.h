// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

// Gives the program's windows the program's own icon where the system does
// not take it from elsewhere. Needs the application object.
void UseProgramIcon();
