#pragma once

#include <cstdint>
#include <functional>
#include <iterator>
#include <utility>

#include "engine/base/Vector.h"

namespace engine {

/// A private series of random numbers. One seed gives the same series on every platform.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed) : state_(seed) {}

    /// In [0, 1).
    double Fraction();
    /// Excludes `top`; [a, a) gives a.
    int Range(int bottom, int top);
    /// Includes `top`.
    float Range(float bottom, float top);

private:
    uint64_t state_;
};

/// The game's shared source of chance, for the main thread. Until it is seeded, every run draws the same series.
class Random {
public:
    static void Seed(uint64_t seed);
    /// Takes every draw from `fraction` instead: 0 gives the lowest result and 1 the highest. Empty ends that.
    static void SetSource(std::function<double()> fraction);

    /// Excludes `top`; [a, a) gives a.
    static int Range(int bottom, int top);
    /// Includes `top`.
    static float Range(float bottom, float top);
    /// In [0, 1].
    static float Value();
    static Vec2 InsideUnitCircle();
    static Vec3 InsideUnitSphere();
    static Vec3 OnUnitSphere();
    static Quat Rotation();

    /// One element of a list. An empty `List` throws.
    template <class Items>
    static auto Pick(const Items& items) {
        return items[Range(0, static_cast<int>(std::size(items)))];
    }

    template <class Items>
    static void Shuffle(Items& items) {
        for (int last = static_cast<int>(std::size(items)) - 1; last > 0; --last) {
            std::swap(items[last], items[Range(0, last + 1)]);
        }
    }
};

}  // namespace engine
