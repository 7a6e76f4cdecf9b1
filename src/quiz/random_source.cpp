// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "random_source.h"

#include <QtGlobal>

#include <chrono>
#include <limits>

void RandomSource::Reseed()
{
    engine_.seed(fixedSeed_.value_or(FreshSeed()));
}

int RandomSource::Below(int n)
{
    Q_ASSERT(n > 0);
    // Plain modulo favours the low values; redrawing the few engine outputs
    // that make the last incomplete round keeps every value equally likely.
    const auto range = static_cast<std::uint64_t>(n);
    const std::uint64_t incomplete = (std::numeric_limits<std::uint64_t>::max() % range + 1) % range;
    std::uint64_t draw;
    do {
        draw = engine_();
    } while (draw < incomplete);
    return static_cast<int>(draw % range);
}

std::uint64_t RandomSource::FreshSeed()
{
    auto seed = static_cast<std::uint64_t>(
        std::chrono::system_clock::now().time_since_epoch().count());
    try {
        std::random_device device;
        seed ^= (static_cast<std::uint64_t>(device()) << 32) | device();
    } catch (const std::exception &) {
        // No entropy source here: the clock alone still differs from run to run.
    }
    return seed;
}
