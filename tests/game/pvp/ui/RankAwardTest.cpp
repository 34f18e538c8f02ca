/*
 * Opens the season award window, takes one reward cell from it and refreshes that cell with a run
 * of different rewards, reading back which effects are active and how opaque the icon is. The same
 * cell serves throughout, so what one refresh leaves behind is the starting point of the next
 * check.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "game/pvp/ui/RankAwardWeaponEffect.h"
#include "game/pvp/ui/RankAwards.h"
#include "game/ui/framework/UIController.h"
#include "support/Game.h"

namespace game {
namespace {

class RankAwardCells : public support::GameTest {};

// The special weapons show their glow in place of the picture; any other reward clears it again.
TEST_F(RankAwardCells, ASpecialWeaponShowsItsOwnEffectInPlaceOfItsPicture) {
    Open(WinName::PVPSeasonAwardPopWin);
    const Ref<UIViewBase> view = Windows().ViewOf<UIViewBase>(WinName::PVPSeasonAwardPopWin);
    ASSERT_TRUE(view);
    const Ref<RankAward> cell = view->entity->GetInChildren<RankAward>();
    ASSERT_TRUE(cell && cell->weaponEffect);
    const Ref<RankAwardWeaponEffect> effects = cell->weaponEffect.Lock();
    const auto shown = [&] {
        List<int> ids;
        for (const auto& [id, effect] : effects->effects)
            if (effect->IsActiveSelf()) ids.Add(id);
        return ids;
    };

    cell->Refresh(CheakPassRewardType::weapon, 140112, 0);
    EXPECT_EQ(shown(), List<int>{140112});
    EXPECT_EQ(cell->UI_AwardIcon->color.a, 0.f);
    Shot("reward-cell-weapon-glow");

    cell->Refresh(CheakPassRewardType::weapon, 130101, 0);
    EXPECT_TRUE(shown().IsEmpty()) << "a plain weapon has no effect";
    EXPECT_EQ(cell->UI_AwardIcon->color.a, 1.f);
    EXPECT_TRUE(cell->UI_AwardIcon->entity->IsActiveSelf());

    cell->Refresh(CheakPassRewardType::weapon, 340109, 0);
    // The weapon refresh just before matters: after the plain weapon the list was already empty,
    // so going straight to diamonds would not show that anything gets hidden.
    cell->Refresh(CheakPassRewardType::diamond, 30, 0);
    EXPECT_TRUE(shown().IsEmpty()) << "another kind of reward hides the last weapon's effect";
    EXPECT_FALSE(effects->ShowEffect(999999));
}

}  // namespace
}  // namespace game
