#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/base/Type.h"

namespace engine {

/// A set of the 32 layers. Content gives a list of layer names, or "all".
struct LayerMask {
    uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(std::initializer_list<int> layers) {
        LayerMask mask;
        for (const int layer : layers) mask.bits |= 1u << layer;
        return mask;
    }

    constexpr bool Contains(int layer) const { return (bits >> layer & 1) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    constexpr bool operator==(const LayerMask&) const = default;
};

/// A layer as a field: content gives its name or number.
struct LayerField {
    int number = 0;
};

DECLARE_CODEC(LayerMask);
DECLARE_CODEC(LayerField);

/// The names of the layers. Layer 0 is "Default"; the game names the others before `main`.
namespace Layers {

inline constexpr int kCount = 32;

/// The name must outlive the run.
void Define(int layer, std::string_view name);
/// -1 for an unknown name.
int Find(std::string_view name);
std::string_view NameOf(int layer);

}  // namespace Layers
}  // namespace engine
