// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

#include <cstdint>
#include <optional>
#include <random>

// The one source of chance in a test: which question comes next and how its
// answers are ordered. A fixed seed makes a whole run repeatable.
class RandomSource
{
public:
    // Reseeds from the clock and the system's entropy source.
    RandomSource() = default;
    // Reseeds with the same number every time.
    explicit RandomSource(std::uint64_t fixedSeed) : fixedSeed_(fixedSeed) {}

    void Reseed();

    // A uniform draw in 0 .. n - 1; n must be positive.
    int Below(int n);

private:
    static std::uint64_t FreshSeed();

    std::optional<std::uint64_t> fixedSeed_;
    std::mt19937_64 engine_;
};
