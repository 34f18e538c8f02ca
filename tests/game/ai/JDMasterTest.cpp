/*
 * Checks how the swordmaster answers arrows on guard and when blinded, then lets him kill an idle
 * player in the booted game. The stage fixture collects the keys of blocked arrows in `blocked`.
 * The parry is reported with a delay, so an empty list means "no parry" only after enough
 * simulated time has run. A global lantern event takes his guard away for a while, and the choice
 * of block animation is checked separately as a plain static lookup.
 */
#include "game/ai/actor/AIInfo.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/bosses/JDMaster.h"
#include "game/battle/hit/IArrow.h"
#include "game/battle/layout/AIItem.h"
#include "game/core/events/Events.h"
#include "game/player/Role.h"
#include "support/Archer.h"
#include "support/Enemies.h"

namespace game {
namespace {

using support::RunFrames;
using support::RunSeconds;
using support::RunUntil;

struct Shot : Object, IArrow {};

// A fragment without braces: the player test puts it between a brace and further fields.
constexpr char kMaster[] = R"("ID": 161, "type": "JDMaster", "model": "JDMaster")";

/// The swordmaster on open ground, struck part by part.
class Swordmaster : public support::EnemyStage {
protected:
    void SetUp() override {
        EnemyStage::SetUp();
        Events::Event_ArrowBeBlocked.Register({ear, [this](const std::string& key) { blocked.Add(key); }});
    }

    // No damage value or impact details are given, and a hit in this form still kills him once his
    // guard is down.
    void Strike(const Ref<AIBase>& master, std::string_view bone) {
        master->Hurt(nullptr, PartOf(master, bone), New<Shot>(), {});
    }

    Ref<Object> ear = New<Object>();
    List<std::string> blocked;
};

TEST_F(Swordmaster, OnGuardHeParriesEveryArrowAndTheParryIsToldAfterThePartsDelay) {
    const Ref<AIBase> master = Spawn(kMaster);
    const Ref<JDMaster> kendo = master.As<JDMaster>();
    ASSERT_TRUE(kendo);
    ASSERT_TRUE(kendo->IsOnGuard());
    EXPECT_FALSE(master->CanBeAttackedByPlayer()) << "no kill is foreseen while he is on guard";

    // The list must be empty right after the hit and hold one key 0.3 seconds later. It is cleared
    // for each bone, so a parry that came twice or not at all would show.
    for (const char* bone : {"Head", "Chest", "ThighL"}) {
        Strike(master, bone);
        EXPECT_TRUE(blocked.IsEmpty()) << "the parry shows a moment after the hit";
        RunSeconds(0.3f);
        EXPECT_EQ(blocked, (List<std::string>{"killway10"})) << bone;
        blocked.Clear();
    }
    EXPECT_FALSE(master->isDead);
    EXPECT_EQ(master->hp, 1);
}

TEST_F(Swordmaster, ABrokenLanternBlindsHimForSevenSecondsInWhichAnArrowKillsHim) {
    const Ref<AIBase> master = Spawn(kMaster);
    const Ref<JDMaster> kendo = master.As<JDMaster>();
    Events::Event_LanternBreak.Dispatch();
    EXPECT_FALSE(kendo->IsOnGuard());
    RunSeconds(4);
    // The second break comes at 4 seconds and the check at 4 + 3.2 = 7.2. Seven seconds counted
    // from the first break are over by then, while a restarted count would last until 11 and leave
    // him off guard.
    Events::Event_LanternBreak.Dispatch();
    RunSeconds(3.2f);
    EXPECT_TRUE(kendo->IsOnGuard()) << "a second lantern does not lengthen his blindness";

    Events::Event_LanternBreak.Dispatch();
    Strike(master, "Chest");
    EXPECT_TRUE(master->isDead);
    // Half a second is longer than the 0.3 in which the parry test sees its report, so an empty
    // list here means that no parry is still on its way.
    RunSeconds(0.5f);
    EXPECT_TRUE(blocked.IsEmpty());
}

TEST(SwordmasterBlocks, EachBoneHasItsBlockAndAnyOtherTheLeftArms) {
    struct Case {
        const char* bone;
        const char* clip;
    };
    // "Chest" has no block of its own and gets the same clip as "UpperArmL", which is the
    // fallback. Two different names, "Hips" and "Bip001 Pelvis", share the body clip.
    for (const Case& c : {Case{"Hips", "Kendo_Block_Body"}, Case{"Bip001 Pelvis", "Kendo_Block_Body"},
                          Case{"CalfR", "Kendo_Block_LegR"}, Case{"UpperArmR", "Kendo_Block_ArmR"},
                          Case{"Head", "Kendo_Block_Head"}, Case{"ThighL", "Kendo_Block_LegL"},
                          Case{"UpperArmL", "Kendo_Block_ArmL"}, Case{"Chest", "Kendo_Block_ArmL"}}) {
        EXPECT_EQ(JDMaster::BlockAnimation(c.bone), c.clip) << c.bone;
    }
}

/// The booted game, with the player on the quay.
class SwordmasterAgainstThePlayer : public support::ArcherTest {};

TEST_F(SwordmasterAgainstThePlayer, HeCutsDownAPlayerWhoDoesNothing) {
    Arm(kBow);
    const auto row = FromJson<Ref<AIItem>>(Json::Parse(std::string("{") + kMaster +
                                                       R"(, "createPoint": "0_0_10", "killTime": 3,
                                                          "defaultBT": "Model_JDMaster_Attack"})"));
    row->UID = 1;
    const Ref<AIBase> master = New<AIInfo>()->ChangeData(row)->CreatAI(nullptr);
    enemies.Add(master);
    master->LoadView();
    ASSERT_TRUE(RunUntil([&] { return master->HasCtrls(); }, 1));
    // Outside a battle there is no kill queue to name the player.
    master->AiCtrl->FightingCtrl->SetTarget(role);
    bool died = false;
    const Ref<Object> ear = New<Object>();
    // The wait below ends on this event, not on the player's state, so it succeeds only if the
    // master himself is named as the killer.
    Events::Event_PlayerDie.Register({ear, [&](const Ref<AIBase>& killer) { died = killer == master; }});
    EXPECT_TRUE(RunUntil([&] { return died; }, 30));
}

}  // namespace
}  // namespace game
