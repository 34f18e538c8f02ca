/*
 * Checks the mech boss by striking named body parts and reading the armour, state and death that
 * follow. The first fixture spawns a mech straight onto open ground and calls Hurt on it with a
 * bare arrow object, so no bow or flight comes into it, while two listeners note blocked arrows
 * and hurt reports. The second enters battle nodes and finds its mechs by UID, to see what one
 * does to an idle player and what its blast does to another mech. The order of strikes matters:
 * both legs must be hit before the mech falls, and the pilot appears at that moment.
 */
#include "BossArena.h"
#include "game/ai/actor/AIInfo.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/ai/bosses/BOSS_JiJia.h"
#include "game/battle/hit/IArrow.h"
#include "game/battle/layout/AIItem.h"
#include "game/core/events/Events.h"
#include "game/player/Role.h"
#include "support/Enemies.h"

namespace game {
namespace {

using support::RunSeconds;
using support::RunUntil;

// Carries no data; it gives Hurt a hit object that is an IArrow.
struct Shot : Object, IArrow {};

constexpr char kMech[] = R"("ID": 190, "type": "BOSS_JiJia", "model": "BOSS_JiJia", "attackAnim": {"param1": "4"})";

/// The mech boss on open ground, struck part by part.
class MechBoss : public support::EnemyStage {
protected:
    void SetUp() override {
        EnemyStage::SetUp();
        Events::Event_ArrowBeBlocked.Register({ear, [this](const std::string& key) { blocked.Add(key); }});
        Events::Event_AiBeHurt.Register({ear, [this] { ++told; }});
    }

    void Strike(const Ref<AIBase>& mech, std::string_view bone) {
        mech->Hurt(nullptr, PartOf(mech, bone), New<Shot>(), {});
    }

    // The piece is an index into needHideObj, named by the constants of BOSS_JiJia.
    static bool Shows(const Ref<AIBase>& mech, int piece) { return mech->aiView->needHideObj[piece]->IsActiveSelf(); }

    static Ref<HumanParticalBase> Pilot(const Ref<AIBase>& mech) { return PartOf(mech, "Pilot"); }

    Ref<Object> ear = New<Object>();
    // Keys in order of arrival. Comparing the whole list also proves that no second arrow was
    // reported as blocked.
    List<std::string> blocked;
    int told = 0;
};

TEST_F(MechBoss, BothLegsBringItDownAndAnArrowInThePilotsHeadKillsIt) {
    const Ref<AIBase> mech = Spawn(kMech);
    const Ref<BOSS_JiJia> jiJia = mech.As<BOSS_JiJia>();
    ASSERT_TRUE(jiJia);
    EXPECT_EQ(jiJia->DamageRadius, 4);
    EXPECT_EQ(mech->state, AIState::Sleep);
    EXPECT_TRUE(Shows(mech, BOSS_JiJia::kArmourL) && Shows(mech, BOSS_JiJia::kArmourR));
    EXPECT_FALSE(Pilot(mech)->entity->IsActiveSelf());

    Strike(mech, "Chest");
    EXPECT_EQ(blocked, (List<std::string>{"scoreType_31"}));
    EXPECT_EQ(told, 1);
    EXPECT_EQ(mech->AiCtrl->BehavCtrl->BtInfo->BtName, BehaviorName::Model_JiJia_Attack) << "the first hit wakes it";
    EXPECT_EQ(mech->hp, 1);

    // Thigh and calf count for the same leg: the first left hit sets the flag, the second adds
    // nothing, and a hit on the right is still needed.
    Strike(mech, "ThighL");
    Strike(mech, "CalfL");
    EXPECT_TRUE(jiJia->leftLegDamage);
    EXPECT_FALSE(Shows(mech, BOSS_JiJia::kArmourL));
    EXPECT_TRUE(Shows(mech, BOSS_JiJia::kDamageL));
    EXPECT_FALSE(jiJia->isShotDown) << "one leg twice is still one leg";

    Strike(mech, "ThighR");
    EXPECT_TRUE(jiJia->isShotDown);
    EXPECT_TRUE(Pilot(mech)->entity->IsActiveSelf());
    // Falling clears both leg flags, so the next fall takes two legs again, as the second round
    // below shows.
    EXPECT_FALSE(jiJia->leftLegDamage || jiJia->rightLegDamage);
    EXPECT_EQ(mech->AiCtrl->BehavCtrl->BtInfo->CurrentState, BehaviorState::STOP);

    // Down, it lies unfrozen, and gets up again with new armour when its pilot is spared.
    mech->Freeze(true);
    EXPECT_FALSE(mech->isFreeze);
    ASSERT_TRUE(RunUntil([&] { return !jiJia->isShotDown; }, 10));
    EXPECT_FALSE(Pilot(mech)->entity->IsActiveSelf());
    EXPECT_TRUE(Shows(mech, BOSS_JiJia::kArmourL) && !Shows(mech, BOSS_JiJia::kDamageL));
    EXPECT_EQ(mech->AiCtrl->BehavCtrl->BtInfo->BtName, BehaviorName::Model_JiJia_Attack);
    EXPECT_EQ(mech->hp, 1);

    // The second round hits the calves, right leg first, so neither the part of the leg nor the
    // order of the sides matters.
    Strike(mech, "CalfR");
    Strike(mech, "CalfL");
    ASSERT_TRUE(jiJia->isShotDown);
    RunSeconds(1.5f);
    mech->Hurt(nullptr, Pilot(mech), New<Shot>(), {});
    EXPECT_TRUE(mech->isDead);
    EXPECT_TRUE(jiJia->exploded);
    EXPECT_TRUE(Shows(mech, BOSS_JiJia::kDying) && Shows(mech, BOSS_JiJia::kBlastFirst));
    EXPECT_FALSE(mech->aiView->LeftHandPoint) << "its guns aim no more";
    RunSeconds(8);
    EXPECT_TRUE(jiJia->isShotDown) << "a dead mech does not get up";
}

TEST_F(MechBoss, AFriendlyMechWearsNoArmourAndNoShotIsForeseenToKill) {
    const Ref<AIBase> mech = Spawn(std::string(kMech) + R"(, "camp": "Friend")");
    EXPECT_FALSE(Shows(mech, BOSS_JiJia::kArmourL) || Shows(mech, BOSS_JiJia::kArmourR));
    EXPECT_FALSE(mech->PreChangeHp(HitMaterial::Head, nullptr));
    EXPECT_EQ(mech->GetHurtDamage(HitMaterial::Head, New<Shot>()), 0);
}

class MechBossInBattle : public BossArena {};

TEST_F(MechBossInBattle, ItShootsDownAPlayerWhoDoesNothing) {
    ASSERT_NO_FATAL_FAILURE(EnterNode(kMech));
    const Ref<BOSS_JiJia> mech = WithUID<BOSS_JiJia>(9);
    ASSERT_TRUE(mech);
    // Called with a name, this is a function inherited by the fixture, not the arrow struct above.
    Shot("boss-mech-walks");
    EXPECT_TRUE(KilledBy(mech, 40));
}

TEST_F(MechBossInBattle, ItsBlastHurtsThoseNearAndSetsOffAnotherMechOnce) {
    ASSERT_NO_FATAL_FAILURE(EnterNode(kMechPair));
    const Ref<BOSS_JiJia> mech = WithUID<BOSS_JiJia>(11), other = WithUID<BOSS_JiJia>(12);
    ASSERT_TRUE(mech && other);
    int deaths = 0;
    const Ref<Object> ear = New<Object>();
    Events::Event_AiDead.Register({ear, [&] { ++deaths; }});
    // The other mech loses one leg and stays up with its pilot unhit, so its death below has to
    // come from the blast.
    Strike(other, "ThighL");
    Strike(mech, "ThighL");
    Strike(mech, "ThighR");
    ASSERT_TRUE(mech->isShotDown);
    Shot("boss-mech-down");
    Strike(mech, "Pilot");
    EXPECT_TRUE(mech->isDead && other->isDead);
    EXPECT_TRUE(other->aiView->needHideObj[BOSS_JiJia::kBlastFirst]->IsActiveSelf());
    EXPECT_TRUE(mech->exploded && other->exploded);
    support::RunSeconds(2);
    // One death for each mech. A third would mean that the second blast had killed the first mech
    // again.
    EXPECT_EQ(deaths, 2);
    Shot("boss-mech-blast");
}

}  // namespace
}  // namespace game
