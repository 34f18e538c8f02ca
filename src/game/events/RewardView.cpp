/*
 * Fills one reward cell; RewardLines chooses picture and caption, so new kinds are added there.
 */
#include "game/events/RewardView.h"

#include "game/core/util/Entities.h"

namespace game {

REGISTER_CLASS(RewardView);

void RewardView::Show(const RewardLine& line) {
    Util::LoadSprite(Icon, RewardLines::IconOf(line));
    Count->SetText(RewardLines::CaptionOf(line));
}

}  // namespace game
