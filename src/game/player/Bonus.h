#pragma once

#include "game/Prelude.h"

namespace game {

/// The reward for one kind of kill. Arithmetic keeps only the value.
struct Bonus {
    std::string name{};
    float value = 0;
    std::string discription{};
    /// Its place among the bonuses that the HUD lists.
    int order = 0;

    Bonus operator+(const Bonus& other) const { return {.value = value + other.value}; }
    Bonus operator-(const Bonus& other) const { return {.value = value - other.value}; }
    Bonus operator*(int factor) const { return {.value = value * static_cast<float>(factor)}; }
    Bonus operator/(int divisor) const { return {.value = value / static_cast<float>(divisor)}; }
    friend Bonus operator*(int factor, const Bonus& bonus) { return bonus * factor; }
    bool operator<(const Bonus& other) const { return order < other.order; }
};

}  // namespace game
