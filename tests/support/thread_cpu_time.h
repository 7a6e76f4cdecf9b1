// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

#include <chrono>

// The processor time the calling thread has used so far: what a piece of
// work costs, which a busy neighbour on the machine does not change, where
// the time on the clock grows with every process that shares the cores.
std::chrono::microseconds ThreadCpuTime();
