#pragma once

#include <vector>

#include "engine/base/Type.h"

namespace engine {

/// A point of a curve, with the slopes at which the curve arrives and leaves. An infinite slope makes a step.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inSlope = 0;
    float outSlope = 0;

    bool operator==(const Keyframe&) const = default;
};

/// A function of time through keyframes. It is level beyond its first and last key, and 0 without any.
class Curve {
public:
    Curve() = default;
    explicit Curve(const std::vector<Keyframe>& keys);
    static Curve Constant(float value);
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    float Evaluate(float time) const;
    void AddKey(Keyframe key);
    const std::vector<Keyframe>& Keys() const { return keys_; }
    bool IsEmpty() const { return keys_.empty(); }
    /// The time of the last key.
    float EndTime() const { return keys_.empty() ? 0 : keys_.back().time; }

    bool operator==(const Curve&) const = default;

private:
    std::vector<Keyframe> keys_;
};

/// Reads one number for a constant, or a list of keys in order of time: [time, value], [time, value, slope] or
/// [time, value, inSlope, outSlope], where a slope may be "step". A key without slopes gets smooth ones that never
/// overshoot, so two such keys make a straight line.
DECLARE_CODEC(Curve);

}  // namespace engine
