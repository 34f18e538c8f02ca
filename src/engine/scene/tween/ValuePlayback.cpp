/*
 * Launches tweens that read and write a value through callbacks, for a fixed list of types.
 */
#include "engine/scene/tween/ValuePlayback.h"

namespace engine {

template <class T>
Tween Tween::OfValue(const Ref<Object>& target, std::function<T()> get, std::function<void(T)> set, T end,
                     float seconds) {
    return TweenPlayback::Launch(New<ValuePlayback<T>>(target, std::move(get), std::move(set), end, seconds));
}

// The template body is visible only here, so a type without its own line below fails to link.
#define TWEENABLE(T) \
    template Tween Tween::OfValue(const Ref<Object>&, std::function<T()>, std::function<void(T)>, T, float)
TWEENABLE(float);
TWEENABLE(double);
TWEENABLE(int);
TWEENABLE(int64_t);
TWEENABLE(Vec2);
TWEENABLE(Vec3);
TWEENABLE(Color);

}  // namespace engine
