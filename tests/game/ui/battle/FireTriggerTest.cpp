// The fire button's trigger, as each battle's HUD places it: a held key draws the bow and the release looses it, and a
// press that finds the bow not yet ready draws as soon as it is.

#include "engine/input/Input.h"
#include "game/battle/BattleController.h"
#include "game/battle/BattleControllerBase.h"
#include "game/player/buffs/Buff.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/ui/battle/FireTrigger.h"
#include "game/ui/framework/UICommpont.h"
#include "game/ui/framework/UIController.h"
#include "support/Archer.h"
#include "support/Frames.h"

namespace game {
namespace {

using support::RunFrames;
using support::RunSeconds;
using support::RunUntil;

/// A battle that only answers whether the player's fire is muted.
class MutingBattle : public BattleControllerBase {
public:
    bool muted = false;
    BattleType GetBattleType() const override { return BattleType::PVE; }
    bool PlayerFireMuted() const override { return muted; }

private:
    void RestartAttempt() override {}
};

/// The fire button of each battle's HUD: the campaign's and the match's, the defence's and the range's.
class FireButtons : public support::ArcherTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        ArcherTest::SetUp();
        Arm(kBow);
        const Ref<Entity> placed = Assets::Load<Entity>(GetParam())->FindDescendant("fire");
        ASSERT_TRUE(placed) << GetParam() << " has a fire button";
        button = Instantiate(placed, UIController::commpont()->topParent.Lock());
        trigger = button->Get<FireTrigger>();
        ASSERT_TRUE(trigger) << "the one trigger, placed by the layout";
    }

    void TearDown() override {
        Input::ReleaseKey(Key::Space);
        BattleController::Instance().SetCurrentController(nullptr);
        ArcherTest::TearDown();
    }

    float FullDraw() const { return weapon->info->GetDrawFullTime(); }
    int Arrows() const { return weapon->ArrowContainer->ownerArrow; }

    /// Holds the key past a full draw, then lets go: true when that loosed one arrow.
    bool HoldAndLoose() {
        const int before = Arrows();
        Input::PressKey(Key::Space);
        RunSeconds(FullDraw() + 0.2f);
        EXPECT_TRUE(role->ContainBuff(BuffID::DrawFull)) << "every frame of the hold draws the bow on";
        Input::ReleaseKey(Key::Space);
        RunFrames(2);
        return Arrows() == before - 1;
    }

    Ref<Entity> button;
    Ref<FireTrigger> trigger;
};

TEST_P(FireButtons, AHeldKeyDrawsTheBowAndTheReleaseLoosesIt) {
    ASSERT_TRUE(AwaitReady());
    EXPECT_TRUE(HoldAndLoose());

    // Pressed while the next arrow goes on, the key is kept: the draw begins once the arrow is on, counted from then.
    ASSERT_TRUE(RunUntil([&] { return role->ContainBuff(BuffID::EquipArrow); }, 3));
    const int before = Arrows();
    Input::PressKey(Key::Space);
    RunFrames(2);
    EXPECT_FALSE(role->ContainBuff(BuffID::Draw));
    ASSERT_TRUE(RunUntil([&] { return !role->ContainBuff(BuffID::EquipArrow); }, 5));
    RunFrames(2);
    EXPECT_TRUE(role->ContainBuff(BuffID::Draw)) << "the held key draws once the arrow is on";
    EXPECT_FALSE(role->ContainBuff(BuffID::DrawFull)) << "the draw counts from its own start";
    RunSeconds(FullDraw() + 0.2f);
    EXPECT_TRUE(role->ContainBuff(BuffID::DrawFull));
    Input::ReleaseKey(Key::Space);
    RunFrames(2);
    EXPECT_EQ(Arrows(), before - 1) << "and the release looses";
}

TEST_P(FireButtons, WhileTheBattleMutesTheFirePressAndReleaseReachNothing) {
    const Ref<MutingBattle> battle = New<MutingBattle>();
    BattleController::Instance().SetCurrentController(battle);
    ASSERT_TRUE(AwaitReady());
    battle->muted = true;
    const int before = Arrows();
    Input::PressKey(Key::Space);
    RunSeconds(FullDraw() + 0.2f);
    EXPECT_FALSE(role->ContainBuff(BuffID::Draw));
    Input::ReleaseKey(Key::Space);
    RunFrames(2);
    EXPECT_EQ(Arrows(), before);

    battle->muted = false;
    EXPECT_TRUE(HoldAndLoose()) << "given back, the trigger draws again";
}

INSTANTIATE_TEST_SUITE_P(EachHud, FireButtons, testing::Values("UI/HudUI", "UI/GVEHUDUI", "UI/GambleHudUI"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             return name.substr(name.find('/') + 1);
                         });

}  // namespace
}  // namespace game
