#pragma once

#include "game/Prelude.h"

namespace game::UIParts {

/// Shows or hides a part of a window, an entity or a component's entity; a part that the layout lacks is left alone,
/// since windows bind many of theirs as optional.
template <class T>
void SetShown(const Weak<T>& part, bool shown) {
    if (!part) return;
    if constexpr (std::derived_from<T, Entity>) {
        part->SetActive(shown);
    } else {
        part->entity->SetActive(shown);
    }
}

/// The same for an entity, under the name the entity itself gives it.
inline void SetActive(const Weak<Entity>& part, bool active) { SetShown(part, active); }

/// Writes a label; a missing one is left alone.
template <class L>
void SetText(const Weak<L>& label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace game::UIParts
