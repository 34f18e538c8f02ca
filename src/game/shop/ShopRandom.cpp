/*
 * One stream, seeded from the clock at the first draw, serves every call.
 */
#include "game/shop/ShopRandom.h"

namespace game {

int ShopRandom::Range(int bottom, int top) {
    static RandomStream stream(static_cast<uint64_t>(DateTime::Now().Ticks()));
    return stream.Range(bottom, top);
}

}  // namespace game
