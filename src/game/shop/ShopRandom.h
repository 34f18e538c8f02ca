#pragma once

#include "game/Prelude.h"

namespace game {

/// The shop's own series of chance: discounts and draws of offers, which must not shift what battles draw from the
/// game's shared series. It starts from the date of the run, so one date and seed give one shop.
namespace ShopRandom {

/// Excludes `top`; [a, a) gives a.
int Range(int bottom, int top);

template <class Items>
auto Pick(const Items& items) {
    return items[Range(0, static_cast<int>(std::size(items)))];
}

}  // namespace ShopRandom

}  // namespace game
