#pragma once

#include "engine/physics/world/Shape.h"
#include "engine/physics/world/Slabs.h"

namespace engine::physics {

/// Where boxes begin along one path, its travel turned once into the factors that a box's slabs are measured by,
/// where each box would be divided by it again. An axis that the path does not travel along gets a factor so steep
/// that a box beside the path on that axis begins or ends far outside the travel, while one around the path sets no
/// limit; a box that only just misses may be taken as met, which costs a test and changes no hit.
class Along {
public:
    explicit Along(const SweptBox& path) {
        constexpr float kSteep = 1e30f;
        Vec3 inverse;
        for (int axis = 0; axis < 3; ++axis) inverse[axis] = path.travel[axis] == 0 ? kSteep : 1 / path.travel[axis];
#if defined(__SSE2__)
        // The fourth lane stands for the travel itself, from 0 to 1.
        start_ = _mm_setr_ps(path.center.x, path.center.y, path.center.z, 0);
        inverse_ = _mm_setr_ps(inverse.x, inverse.y, inverse.z, 1);
        extents_ = _mm_setr_ps(path.extents.x, path.extents.y, path.extents.z, 0);
#else
        start_ = path.center;
        inverse_ = inverse;
        extents_ = path.extents;
#endif
    }

    /// The fraction of the travel at which the path first meets the box, from 0 if it starts there; infinite if it
    /// misses.
    float EntryInto(Vec3 min, Vec3 max) const {
#if defined(__SSE2__)
        const __m128 atLow =
            _mm_mul_ps(_mm_sub_ps(_mm_sub_ps(_mm_setr_ps(min.x, min.y, min.z, 0), extents_), start_), inverse_);
        const __m128 atHigh =
            _mm_mul_ps(_mm_sub_ps(_mm_add_ps(_mm_setr_ps(max.x, max.y, max.z, 1), extents_), start_), inverse_);
        const Slabs slabs = Slabs::Of(atLow, atHigh);
        return slabs.enter <= slabs.leave ? slabs.enter : kInfinity;
#else
        float enter = 0;
        float leave = 1;
        for (int axis = 0; axis < 3; ++axis) {
            const float atLow = (min[axis] - extents_[axis] - start_[axis]) * inverse_[axis];
            const float atHigh = (max[axis] + extents_[axis] - start_[axis]) * inverse_[axis];
            enter = Max(enter, Min(atLow, atHigh));
            leave = Min(leave, Max(atLow, atHigh));
        }
        return enter <= leave ? enter : kInfinity;
#endif
    }

    /// The same for a part of a tree, whose corners are read in place.
    template <class Volume>
    float EntryInto(const Volume& volume) const {
#if defined(__SSE2__)
        // The library keeps a fourth lane of its own beside each corner; it is set to the travel's instead.
        const __m128 xyz = _mm_castsi128_ps(_mm_setr_epi32(-1, -1, -1, 0));
        const __m128 min = _mm_and_ps(_mm_loadu_ps(volume.Mins().m_floats), xyz);
        const __m128 max = _mm_or_ps(_mm_and_ps(_mm_loadu_ps(volume.Maxs().m_floats), xyz), _mm_setr_ps(0, 0, 0, 1));
        const __m128 atLow = _mm_mul_ps(_mm_sub_ps(_mm_sub_ps(min, extents_), start_), inverse_);
        const __m128 atHigh = _mm_mul_ps(_mm_sub_ps(_mm_add_ps(max, extents_), start_), inverse_);
        const Slabs slabs = Slabs::Of(atLow, atHigh);
        return slabs.enter <= slabs.leave ? slabs.enter : kInfinity;
#else
        const auto& min = volume.Mins();
        const auto& max = volume.Maxs();
        return EntryInto(Vec3(min.x(), min.y(), min.z()), Vec3(max.x(), max.y(), max.z()));
#endif
    }

    /// False only where the box, widened by far more than this way of measuring and a path's own test can differ by,
    /// lies off the path: it meets at least what that test meets.
    bool MayMeet(Vec3 min, Vec3 max) const { return EntryInto(min - kWidened, max + kWidened) < kInfinity; }

    /// The same for a part of a tree, read in place: the same operations on the same values, so the same answer.
    template <class Volume>
    bool MayMeet(const Volume& volume) const {
#if defined(__SSE2__)
        // The corners are widened in three lanes; the fourth stands for the travel, from 0 to 1, as above.
        const __m128 xyz = _mm_castsi128_ps(_mm_setr_epi32(-1, -1, -1, 0));
        const __m128 widened = _mm_setr_ps(kWidened.x, kWidened.y, kWidened.z, 0);
        const __m128 min = _mm_sub_ps(_mm_and_ps(_mm_loadu_ps(volume.Mins().m_floats), xyz), widened);
        const __m128 max = _mm_or_ps(_mm_add_ps(_mm_and_ps(_mm_loadu_ps(volume.Maxs().m_floats), xyz), widened),
                                     _mm_setr_ps(0, 0, 0, 1));
        const __m128 atLow = _mm_mul_ps(_mm_sub_ps(_mm_sub_ps(min, extents_), start_), inverse_);
        const __m128 atHigh = _mm_mul_ps(_mm_sub_ps(_mm_add_ps(max, extents_), start_), inverse_);
        const Slabs slabs = Slabs::Of(atLow, atHigh);
        return slabs.enter <= slabs.leave;
#else
        const auto& min = volume.Mins();
        const auto& max = volume.Maxs();
        return MayMeet(Vec3(min.x(), min.y(), min.z()), Vec3(max.x(), max.y(), max.z()));
#endif
    }

private:
    /// Far more than this way of measuring and a path's own test can differ by.
    static constexpr Vec3 kWidened{0.001f};

#if defined(__SSE2__)
    __m128 start_;
    __m128 inverse_;
    __m128 extents_;
#else
    Vec3 start_;
    Vec3 inverse_;
    Vec3 extents_;
#endif
};

}  // namespace engine::physics
