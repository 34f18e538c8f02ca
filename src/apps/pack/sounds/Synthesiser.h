#pragma once

#include "apps/pack/sounds/Recipe.h"

namespace pack {

inline constexpr int kSampleRate = 24'000;

/// The samples of a sound. One recipe always gives the same ones.
std::vector<int16_t> Synthesise(const Recipe& recipe);

}  // namespace pack
