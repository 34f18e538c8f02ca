#pragma once

#include <array>

#include "game/data/store/SqlData.h"

namespace game {

/// The values of all magicka curves at one level. Curve N is the column "propertyN", and other tables name it by N.
/// Asking for a curve that does not exist throws.
struct MagickaUpData : SqlData {
    static constexpr int kCurveCount = 70;

    int level = 0;

    /// Curves 4 and 34 hold 64-bit integers, which this rounds to a float.
    float GetProperty(int index) const;
    /// These round halves to the even neighbour.
    int GetPropertyToInt(int index) const;
    int64_t GetPropertyToLong(int index) const;

    void Describe(Fields& fields) override;

private:
    /// A curve uses one of the two.
    struct Value {
        float real = 0;
        int64_t whole = 0;
    };

    const Value& Curve(int index) const;

    std::array<Value, kCurveCount> curves_;
};

}  // namespace game
