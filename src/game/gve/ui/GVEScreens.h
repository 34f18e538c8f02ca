#pragma once

#include "game/pvp/ui/PVPScreens.h"

/// What the defence's screens share with the arena's, and one helper of their own.
namespace game::GVEScreens {

using PVPScreens::SetShown;

/// Writes a label; a missing one is left alone.
template <class L>
void SetText(const Weak<L>& label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace game::GVEScreens
