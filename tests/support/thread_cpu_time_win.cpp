// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "thread_cpu_time.h"

#include <windows.h>

namespace {

// Adds the time the thread spent in the kernel to that spent in user code, after joining the two
// 32-bit halves of either.
std::chrono::microseconds FromFileTime(const FILETIME &time)
{
    // In units of 100 ns.
    const auto units = (static_cast<unsigned long long>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
    // The division drops the remainder: 25 units give 2 microseconds.
    return std::chrono::microseconds(units / 10);
}

} // namespace

std::chrono::microseconds ThreadCpuTime()
{
    FILETIME created{}, ended{}, kernel{}, user{};
    GetThreadTimes(GetCurrentThread(), &created, &ended, &kernel, &user);
    return FromFileTime(kernel) + FromFileTime(user);
}
