/*
 * Turns fractions from 0 to 1 into integers, floats, points, directions and rotations. The
 * functions of `Random` take their fractions from `Draw`, which asks the injected source if one is
 * set and the shared stream otherwise, so both are state common to every caller. A `RandomStream`
 * advances only its own state and pays no heed to an injected source. The shapes are built from
 * several draws, so their order is part of the result that a seed gives.
 */
#include "engine/base/Random.h"

#include "engine/base/Math.h"
#include "engine/base/SplitMix.h"

namespace engine {
namespace {

RandomStream sharedStream{0};
std::function<double()> injectedSource;

double Draw() { return injectedSource ? injectedSource() : sharedStream.Fraction(); }

// Counts down when `top` lies below `bottom`: from 5 to 2 the results are 5, 4 and 3.
int IntAt(double fraction, int bottom, int top) {
    // In 64 bits, since the distance between two ints may not fit in an int.
    const int64_t span = int64_t{top} - bottom;
    // Without this the cap below would be -1 and the result would miss `bottom`.
    if (span == 0) return bottom;
    // The cap matters for an injected fraction of 1: from 0 to 6 it would give 6 steps, and is
    // held to 5.
    const int64_t steps = Min(static_cast<int64_t>(fraction * static_cast<double>(Abs(span))), Abs(span) - 1);
    return static_cast<int>(span > 0 ? bottom + steps : bottom - steps);
}

float FloatAt(double fraction, float bottom, float top) { return splitmix::Between(fraction, bottom, top); }

Vec2 OnUnitCircle() {
    const float radians = Random::Range(0.0f, 2 * kPi);
    return {std::cos(radians), std::sin(radians)};
}

}  // namespace

double RandomStream::Fraction() { return splitmix::NextFraction(state_); }

int RandomStream::Range(int bottom, int top) { return IntAt(Fraction(), bottom, top); }
float RandomStream::Range(float bottom, float top) { return splitmix::Range(state_, bottom, top); }

void Random::Seed(uint64_t seed) { sharedStream = RandomStream(seed); }
void Random::SetSource(std::function<double()> fraction) { injectedSource = std::move(fraction); }
int Random::Range(int bottom, int top) { return IntAt(Draw(), bottom, top); }
float Random::Range(float bottom, float top) { return FloatAt(Draw(), bottom, top); }
float Random::Value() { return static_cast<float>(Draw()); }

// Each draw below is a statement of its own: the order in which operands are evaluated differs between compilers.

Vec2 Random::InsideUnitCircle() {
    // Area grows with the square of the radius, so the root spreads points evenly: a quarter of
    // the draws fall within radius 0.5.
    const float radius = std::sqrt(Value());
    return OnUnitCircle() * radius;
}

Vec3 Random::InsideUnitSphere() {
    const float radius = std::cbrt(Value());
    return OnUnitSphere() * radius;
}

Vec3 Random::OnUnitSphere() {
    // Slices of equal height cut equal areas from a sphere, so an even height gives even
    // directions.
    const float z = Range(-1.0f, 1.0f);
    return {OnUnitCircle() * std::sqrt(1 - z * z), z};
}

Quat Random::Rotation() {
    // The squared lengths of the two pairs are `share` and 1 - `share`, so the quaternion has
    // length 1.
    const float share = Value();
    const Vec2 first = OnUnitCircle() * std::sqrt(share);
    const Vec2 second = OnUnitCircle() * std::sqrt(1 - share);
    return {first.x, first.y, second.x, second.y};
}

}  // namespace engine
