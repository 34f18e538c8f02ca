/*
 * Fills a reward cell in two steps: a subclass calls Take, and then ShowClaim if Take returned
 * true, since ShowClaim and Reached work on what was stored before. A count of zero hides the
 * cell.
 */
#include "game/pvp/ui/MilestoneRewardCell.h"

#include "engine/ui/Label.h"
#include "game/core/util/Formatting.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIParts.h"

namespace game {

bool MilestoneRewardCell::Take(const std::string& reward, int count, int which, bool received) {
    rewarditem = reward;
    num = count;
    index = which;
    Received = received;
    entity->SetActive(num != 0);
    return num != 0;
}

void MilestoneRewardCell::ShowClaim() {
    UIParts::SetText(Num, Util::SpiteDot(num));
    if (button) button->SetInteractable(!Received);
    UIParts::SetShown(CanReceived, !Received && Reached());
}

}  // namespace game
