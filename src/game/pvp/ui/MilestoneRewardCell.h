#pragma once

#include "engine/ui/Forward.h"
#include "game/ui/framework/UIViewBase.h"

namespace game {

class UIBtnBase;

/// One currency reward of an activity's milestone: what it gives and how much, which of the milestone's two it is and
/// whether it was claimed. It shows only where it gives something; its button answers until the reward is claimed,
/// and its mark shows while the reward waits to be claimed.
class MilestoneRewardCell : public WidgetComponent {
public:
    /// "diamond", "pvpGold" or "gold".
    std::string rewarditem;
    int num = 0;
    /// The milestone's first cell, or its second.
    int index = 1;
    bool Received = false;
    Weak<Image> Icon;
    Weak<Label> Num;
    Weak<Entity> CanReceived, ShiPin;
    Weak<UIBtnBase> button;

protected:
    /// Takes the reward, and shows the cell only where it gives something; false where it gives nothing.
    bool Take(const std::string& reward, int count, int which, bool received);
    /// The count, the button and the mark.
    void ShowClaim();
    /// The player has come as far as the milestone.
    virtual bool Reached() const = 0;
};

}  // namespace game
