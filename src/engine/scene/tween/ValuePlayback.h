/*
 * Interpolates from a start read through the getter when playback begins to an end given up front.
 */
#pragma once

#include "engine/scene/tween/TweenPlayback.h"

namespace engine {

/// Moves a value along a straight line through its getter and setter.
template <class T>
class ValuePlayback : public TweenPlayback {
public:
    ValuePlayback(const Ref<Object>& target, std::function<T()> get, std::function<void(T)> set, T end, float seconds)
        : TweenPlayback(target, seconds), end_(end), get_(std::move(get)), set_(std::move(set)) {}

    void Reverse() override {
        // The swap needs the start that Begin reads.
        EnsureBegun();
        std::swap(start_, end_);
        set_(start_);
    }

protected:
    void Begin() override {
        start_ = get_();
        if (relative) end_ = start_ + end_;
    }

    T start_{};
    T end_;

private:
    void Show(double seconds, int loop, Notify) override {
        // Loop 2, half way through, gives progress 2.5, so an incremental 0 to 10 shows 25.
        const float loopsBehind = loopType == LoopType::Incremental ? static_cast<float>(loop) : 0;
        set_(At(loopsBehind + Eased(Fraction(seconds))));
    }

    T At(float progress) const {
        // Lands on the end exactly, free of rounding.
        if (progress == 1) return end_;
        if constexpr (std::is_integral_v<T>) {
            // Widening before the subtraction keeps two far-apart ints from overflowing, and
            // llrint rounds to nearest instead of cutting off.
            return start_ + static_cast<T>(std::llrint((static_cast<long double>(end_) - start_) * progress));
        } else {
            return start_ + (end_ - start_) * progress;
        }
    }

    std::function<T()> get_;
    std::function<void(T)> set_;
};

}  // namespace engine
