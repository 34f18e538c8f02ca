/*
 * Turns a shake or a punch into a list of timed offsets, worked out in full before the tween is
 * launched, and plays it by easing from one offset to the next. Plan must run before the first
 * Show, which needs at least one turn after the initial zero. Offsets are added to the value read
 * in Begin, so later loops swing about the same rest value.
 */
#include <algorithm>

#include "engine/base/Random.h"
#include "engine/scene/tween/TweenPlayback.h"

namespace engine {
namespace {

/// Swings a vector through a series of offsets and back to where it began. The ease shapes each swing.
class SwingPlayback : public TweenPlayback {
public:
    using OffsetOfSwing = std::function<Vec3(int swing, float remaining)>;

    SwingPlayback(const Ref<Object>& target, std::function<Vec3()> get, std::function<void(Vec3)> set, float seconds)
        : TweenPlayback(target, seconds), get_(std::move(get)), set_(std::move(set)) {}

    /// Swings that die away also slow down: each lasts longer than the one before by the length of the first.
    void Plan(int vibrato, bool diesAway, const OffsetOfSwing& offsetOf) {
        // A short tween still gets two swings, one out and one back. A vibrato of 10 over 0.5
        // seconds gives five.
        const int count = Max(TruncateToInt(vibrato * static_cast<float>(loopSeconds_)), 2);
        float time = 0;
        for (int swing = 0; swing < count; ++swing) {
            // These times are only proportions, which Show scales to the loop: five swings that
            // die away end at 1, 3, 6, 10 and 15.
            time += diesAway ? static_cast<float>(swing + 1) : 1;
            const float remaining = diesAway ? 1 - static_cast<float>(swing) / static_cast<float>(count) : 1;
            turns_.push_back({time, swing + 1 < count ? offsetOf(swing, remaining) : Vec3(0)});
        }
    }

private:
    struct Turn {
        float time;
        Vec3 offset;
    };

    void Begin() override { rest_ = get_(); }

    void Show(double seconds, int, Notify) override {
        const float time = Fraction(seconds) * turns_.back().time;
        // The last turn is left out of the search and serves as its fallback, so both neighbours
        // exist at either end. In that example half-way is time 7.5, which is 0.375 of the way
        // from the turn at 6 to the one at 10.
        const auto to = std::ranges::lower_bound(turns_.begin() + 1, turns_.end() - 1, time, {}, &Turn::time);
        const auto from = to - 1;
        set_(rest_ + LerpUnclamped(from->offset, to->offset, Eased(InverseLerp(from->time, to->time, time))));
    }

    std::function<Vec3()> get_;
    std::function<void(Vec3)> set_;
    std::vector<Turn> turns_{{0, Vec3(0)}};
    Vec3 rest_{0};
};

}  // namespace

Tween Tween::ShakeValue(const Ref<Object>& target, std::function<Vec3()> get, std::function<void(Vec3)> set,
                        const ShakeOptions& shake, float seconds) {
    // Shakes are only for show, so they leave the game's own series of random numbers alone.
    static RandomStream random(0);
    const auto stray = [&] { return random.Range(-shake.randomness, shake.randomness); };
    float heading = random.Range(0.0f, 360.0f);

    const auto playback = New<SwingPlayback>(target, std::move(get), std::move(set), seconds);
    playback->Plan(shake.vibrato, shake.fadeOut, [&](int, float remaining) {
        heading = Repeat(heading + 180 + stray(), 360);
        const Vec3 flat(std::cos(heading * kDegToRad), std::sin(heading * kDegToRad), 0);
        // Without strength along z, a tilt would only shorten the x offset.
        const float tilt = shake.strength.z == 0 ? 0 : stray();
        return AngleAxis(tilt, {0, 1, 0}) * flat * shake.strength * remaining;
    });
    return TweenPlayback::Launch(playback).SetEase(Ease::Linear);
}

Tween Tween::PunchValue(const Ref<Object>& target, std::function<Vec3()> get, std::function<void(Vec3)> set,
                        const PunchOptions& punch, float seconds) {
    const auto playback = New<SwingPlayback>(target, std::move(get), std::move(set), seconds);
    playback->Plan(punch.vibrato, true, [&](int swing, float remaining) {
        // With 10 along one axis, an elasticity of 0.5 and five swings, the turns are 10, -4, 6,
        // -2 and 0.
        return punch.offset * remaining * (swing % 2 == 0 ? 1 : -Clamp01(punch.elasticity));
    });
    return TweenPlayback::Launch(playback);
}

}  // namespace engine
