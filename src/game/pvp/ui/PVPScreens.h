#pragma once

#include "game/Prelude.h"

/// What the arena's screens share.
namespace game::PVPScreens {

/// Shows or hides a node, or the node of a component; a missing one is left alone.
template <class T>
void SetShown(const Weak<T>& part, bool shown) {
    if (!part) return;
    if constexpr (std::derived_from<T, Entity>) {
        part->SetActive(shown);
    } else {
        part->entity->SetActive(shown);
    }
}

}  // namespace game::PVPScreens
