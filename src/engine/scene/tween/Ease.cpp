#include "engine/scene/tween/Ease.h"

#include "engine/base/Math.h"

namespace engine {
namespace {

/// The "in" form of a family of eases; its other two forms are mirror images.
using Shape = float (*)(float t);

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return Quad(t) * Quad(t); }
float Quint(float t) { return Quad(t) * Cubic(t); }
float Expo(float t) { return t == 0 ? 0 : std::exp2(10 * (t - 1)); }
float Circ(float t) { return 1 - std::sqrt(1 - t * t); }

float Elastic(float t) {
    constexpr float kPeriod = 0.3f;
    return Expo(t) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

float Back(float t) {
    constexpr float kOvershoot = 1.70158f;  // Goes a tenth too far.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

/// Arcs of one parabola, each half as wide as the next; the last peaks at t = 1.
float Bounce(float t) {
    constexpr float kLastHalfWidth = 1 / 2.75f;
    float peak = 1;
    float halfWidth = kLastHalfWidth;
    for (int arc = 0; arc < 3 && t < peak - halfWidth; ++arc) {
        peak -= 1.5f * halfWidth;
        halfWidth /= 2;
    }
    return (Quad(halfWidth) - Quad(t - peak)) / Quad(kLastHalfWidth);
}

constexpr Shape kFamilies[] = {Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce};

/// The order in which Ease lists each family.
enum Form { In, Out, InOut, FormCount };

float Shaped(Shape shape, int form, float t) {
    if (form == In) return shape(t);
    if (form == Out) return 1 - shape(1 - t);
    return t < 0.5f ? shape(2 * t) / 2 : 1 - shape(2 - 2 * t) / 2;
}

/// Arrives early, falls back and arrives again.
float Flicker(float t) { return PingPong(3 * t, 1); }

int Offset(Ease ease, Ease first) { return static_cast<int>(ease) - static_cast<int>(first); }

}  // namespace

float Evaluate(Ease ease, float t) {
    if (t >= 1 || ease == Ease::Zero) return 1;
    if (t <= 0) return 0;
    if (ease == Ease::Linear) return t;
    if (ease == Ease::Flash) return Flicker(t);
    if (ease >= Ease::InFlash && ease <= Ease::InOutFlash) return Shaped(Quad, Offset(ease, Ease::InFlash), Flicker(t));
    if (ease < Ease::InSine || ease > Ease::InOutBounce) return Shaped(Quad, Out, t);
    const int index = Offset(ease, Ease::InSine);
    return Shaped(kFamilies[index / FormCount], index % FormCount, t);
}

}  // namespace engine
