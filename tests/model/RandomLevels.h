/*
 * Builds a level text from a seed by scattering numbers, then endpoints, then bridges over an
 * empty field. Later pieces overwrite earlier ones on the same cell, so a level can end up with
 * fewer pieces than were drawn, even with no number, and need not have a solution.
 */
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "model/Difficulty.h"

namespace corvela::testing {

// Small random level texts for comparing two ways of computing one answer. Numbers stay
// short so that even an exhaustive reference runs in milliseconds.
inline std::string RandomLevelText(Difficulty diff, std::uint32_t seed) {
    // A seed repeats its level within one build; the standard library decides how the distribution
    // maps the engine's output.
    std::mt19937 rng(seed);
    const std::int32_t size = GetFieldSize(diff);
    std::vector<std::string> cells(static_cast<std::size_t>(size * size), "0");
    auto pick = [&](std::int32_t lo, std::int32_t hi) {
        return std::uniform_int_distribution<std::int32_t>(lo, hi)(rng);
    };
    auto at = [&](std::int32_t r, std::int32_t c) -> std::string& {
        return cells[static_cast<std::size_t>(r) * static_cast<std::size_t>(size) +
                     static_cast<std::size_t>(c)];
    };
    const std::int32_t numbers = pick(1, 5);
    for (std::int32_t i = 0; i < numbers; ++i) {
        at(pick(0, size - 1), pick(0, size - 1)) = std::to_string(pick(2, 5));
    }
    const std::int32_t ends = pick(1, 6);
    for (std::int32_t i = 0; i < ends; ++i) {
        const std::int32_t capacity = IsGreedy(diff) ? pick(1, 3) : 1;
        at(pick(0, size - 1), pick(0, size - 1)) = "+" + std::to_string(capacity);
    }
    // Bridges are drawn for each difficulty and keep off the border, so they have neighbours on
    // all four sides.
    const std::int32_t bridges = pick(0, 4);
    for (std::int32_t i = 0; i < bridges; ++i) {
        at(pick(1, size - 2), pick(1, size - 2)) = pick(0, 1) ? "bh" : "bv";
    }
    std::string text;
    for (std::int32_t r = 0; r < size; ++r) {
        for (std::int32_t c = 0; c < size; ++c) {
            text += at(r, c);
            text += c + 1 < size ? " " : "\n";
        }
    }
    return text;
}

}  // namespace corvela::testing
