// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
// A program that imports a function of Windows 11, QueueUserAPC2, for the
// check of imported functions to fail on.
#define NTDDI_VERSION 0x0A00000B
#include <windows.h>

static void CALLBACK Nothing(ULONG_PTR) {}

int main()
{
    return QueueUserAPC2(Nothing, GetCurrentThread(), 0, QUEUE_USER_APC_FLAGS_NONE) ? 0 : 1;
}
