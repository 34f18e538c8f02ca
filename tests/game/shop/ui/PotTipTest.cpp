#include "apps/drive/Sight.h"
#include "engine/scene/Assets.h"
#include "engine/ui/Canvas.h"
#include "game/shop/SavingPotController.h"
#include "game/shop/ui/SavingPotTips.h"
#include "game/ui/framework/CompleteMissionTipController.h"
#include "game/ui/framework/UICommpont.h"
#include "game/ui/framework/UIController.h"
#include "support/Battle.h"
#include "support/Frames.h"

namespace game {
namespace {

/// The pot's tip as the screens at a mission's end hold it.
class PotTip : public support::BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        Enter(100101);
        pot.IsUnlock = true;
        // Later in the day than the hub's own look at the pot.
        SavingPotController::isPopPig = false;
        tip = Instantiate(Assets::Load<Entity>("Shop/GoldPigTip"), UICommpont::Instance()->UICanvas->entity)
                  ->Get<GoldPigTip>();
        tip->OnChildStart();
        UIController::Instance().SwichUIGameStation(GameStation::Battle);
    }

    /// The pot as a mission leaves it, with `added` of it put in by the mission.
    void Fill(float share, float addedShare) {
        pot.currentValue = static_cast<int64_t>(share * static_cast<float>(pot.max()));
        SavingPotController::Instance().lastAddMoeny = static_cast<int64_t>(addedShare * static_cast<float>(pot.max()));
    }

    bool PotWindowComesUp() {
        CompleteMissionTipController::Instance().ShowTip();
        support::RunSeconds(1);
        return UIController::Instance().IsOpen(WinName::GoldPigTipWindowUI);
    }

    SavingPotInfo& pot = *SavingPotController::Instance().goldPig;
    Ref<GoldPigTip> tip;
};

TEST_F(PotTip, CrossingTheHalfMarkAnnouncesItButGoingOnFromThereDoesNot) {
    Fill(0.7f, 0.15f);
    tip->Refresh({});
    EXPECT_FALSE(PotWindowComesUp());

    Fill(0.6f, 0.2f);
    tip->Refresh({});
    ASSERT_TRUE(PotWindowComesUp());
    EXPECT_TRUE(drive::IsVisible("GoldPigTipWindowUI/progressObj"));
}

TEST_F(PotTip, AFullPotIsAnnouncedOnce) {
    Fill(1, 0);
    ASSERT_FALSE(pot.showFull);
    tip->Refresh({});
    EXPECT_TRUE(pot.showFull);
    ASSERT_TRUE(PotWindowComesUp());
    EXPECT_TRUE(drive::IsVisible("GoldPigTipWindowUI/fullObj"));
    UIController::Instance().CloseWin(WinName::GoldPigTipWindowUI);
    support::RunSeconds(1);

    tip->Refresh({});
    EXPECT_FALSE(PotWindowComesUp());
}

}  // namespace
}  // namespace game
