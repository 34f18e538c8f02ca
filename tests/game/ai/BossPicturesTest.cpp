// The bosses in each of their phases, as the player sees them. With SHOTS set, the pictures are written there:
// SHOTS=folder SHOT_SIZES=1440x1080,1920x1080,2520x1080 ./build/dev/tests --gtest_filter='BossPictures.*'

#include "engine/scene/Assets.h"
#include "game/ai/actor/AIInfo.h"
#include "game/ai/actor/view/HitParts.h"
#include "game/ai/actor/view/WeakPoints.h"
#include "game/ai/bosses/BOSS_Faraday.h"
#include "game/ai/bosses/BOSS_haiguai.h"
#include "game/ai/bosses/BossAXiuLuo.h"
#include "game/ai/bosses/BossMagma.h"
#include "game/ai/bosses/Boss_Anubis.h"
#include "game/ai/bosses/Chapter13_boss01.h"
#include "game/ai/bosses/Chapter5Boss4.h"
#include "game/ai/bosses/JDMaster.h"
#include "game/battle/hit/IArrow.h"
#include "game/battle/layout/AIItem.h"
#include "game/core/events/Events.h"
#include "game/player/Role.h"
#include "support/Archer.h"

namespace game {
namespace {

using support::RunSeconds;
using support::RunUntil;

// The least that can be passed to Hurt as an arrow: an object that is an IArrow and adds nothing
// of its own.
struct Bolt : Object, IArrow {};

// Gives an empty name while there is no state, so a wait for a named phase simply goes on.
std::string PhaseOf(const Ref<AIBase>& boss) { return boss->GetAIState() ? boss->GetAIState()->StateName : ""; }

// Stages a boss before an armed player, drives him to a phase by hits, events or direct calls,
// lets the pose settle and takes a picture with Shot. The assertions in between guard the staging,
// since a picture of the wrong phase would not fail by itself.
class BossPictures : public support::ArcherTest {
protected:
    void SetUp() override {
        ArcherTest::SetUp();
        Arm(kBow);
        // The player does not die while the pictures are taken.
        role->isInvincible = true;
    }

    // fields is JSON without braces and must not hold a createPoint, because at is added as one.
    // The wait for the controllers is not asserted here; after a second the aim is set and the
    // actor returned in either case.
    Ref<AIBase> Place(const std::string& fields, const char* at = "0_0_12") {
        const auto row = FromJson<Ref<AIItem>>(Json::Parse("{" + fields + R"(, "createPoint": ")" + at + R"("})"));
        // The count is read before Add, so the first actor gets UID 1 and the second 2.
        row->UID = enemies.Count() + 1;
        const Ref<AIBase> actor = New<AIInfo>()->ChangeData(row)->CreatAI(nullptr);
        enemies.Add(actor);
        actor->LoadView();
        RunUntil([&] { return actor->HasCtrls(); }, 1);
        AimAt(actor->view()->Position() + kUp * 1.2f);
        return actor;
    }

    // An empty bone and a bone that is not found both end as a hit with no part.
    static void Strike(const Ref<AIBase>& boss, std::string_view bone = {}) {
        const Ref<Entity> part = bone.empty() ? nullptr : boss->view()->FindDescendant(bone);
        boss->Hurt(nullptr, part ? part->Get<HumanParticalBase>() : nullptr, New<Bolt>(), {});
    }
};

TEST_F(BossPictures, TheSwordmasterAndTheSaltGiant) {
    const Ref<JDMaster> master = Place(R"("ID": 161, "type": "JDMaster", "model": "JDMaster")", "0_0_9").As<JDMaster>();
    RunSeconds(1);
    Shot("swordmaster-on-guard");
    Strike(master, "Head");
    RunSeconds(0.15f);
    Shot("swordmaster-parries");
    RunSeconds(1);
    // The break is announced by sending the event, without shooting at a lantern.
    Events::Event_LanternBreak.Dispatch();
    RunSeconds(0.6f);
    Shot("swordmaster-blinded");
    // Disposed and hidden, so that he neither acts nor shows in the pictures of the next boss.
    master->Dispose();
    master->view()->SetActive(false);

    // Where his ride's cut-scene shows him, and leaves the player looking at him.
    const Ref<BossMagma> giant =
        Place(R"("ID": 160, "type": "BossMagma", "model": "BossMagma", "attackAnim": {"param1": "3"})", "0_0_-26.5")
            .As<BossMagma>();
    // Reads his position at the time of the call, so it has to be called again once he has moved.
    const auto lookAtGiant = [&] { AimAt(giant->view()->Position() + kUp * 2.5f); };
    // A failed ASSERT inside a lambda leaves the lambda and not the test, which is why the calls
    // are wrapped in ASSERT_NO_FATAL_FAILURE. One run takes one point: after the first he calls
    // again, after the second he turns to the stone.
    const auto rideBy = [&] {
        ASSERT_TRUE(RunUntil([&] { return giant->GetAIState().Is<TramcarState>(); }, 10));
        Strike(giant, "Head");
        ASSERT_TRUE(RunUntil([&] { return !giant->GetAIState().Is<TramcarState>(); }, 15));
    };
    ASSERT_NO_FATAL_FAILURE(rideBy());
    ASSERT_TRUE(giant->GetAIState().Is<SummonMonsterState>());
    lookAtGiant();
    RunSeconds(0.8f);
    Shot("magma-calls");
    ASSERT_NO_FATAL_FAILURE(rideBy());
    ASSERT_TRUE(giant->GetAIState().Is<StoneAttackState>());
    // The arm shot below makes him reel once the stone is up, so the lift is waited for and not
    // guessed by time.
    ASSERT_TRUE(RunUntil([&] { return giant->liftStone; }, 5));
    lookAtGiant();
    RunSeconds(0.3f);
    Shot("magma-lifts");
    Strike(giant, "ForearmR");
    RunSeconds(0.5f);
    lookAtGiant();
    Shot("magma-reels");
}

TEST_F(BossPictures, TheGatlingBoss) {
    const Ref<AIBase> boss = Place(R"("ID": 170, "type": "Chapter13_boss01", "model": "Gatling", "killTime": 20,
                                      "attackAnim": {"param1": "6"})");
    RunSeconds(2.5f);
    Shot("gatling-burst");
    // Two hits, given without a part, are what moves him on to ThrowState.
    Strike(boss);
    Strike(boss);
    ASSERT_TRUE(RunUntil([&] { return PhaseOf(boss) == "ThrowState"; }, 5));
    RunSeconds(1.8f);
    AimAt(boss->view()->Position() + kUp * 1.2f);
    Shot("gatling-drum");
    // Announces a broken prop without shooting the drum; DriveState has to follow within 8
    // seconds.
    Events::Event_PropsBroken.Dispatch();
    ASSERT_TRUE(RunUntil([&] { return PhaseOf(boss) == "DriveState"; }, 8));
    const Ref<AIBase> truck = Place(R"("ID": 171, "type": "C13_Boss_pickup", "model": "GatlingPickup")", "2_0_12");
    RunSeconds(2);
    Shot("gatling-truck");
}

TEST_F(BossPictures, AnubisAndTheSummoners) {
    const Ref<Boss_Anubis> anubis = Place(R"("ID": 175, "type": "Boss_Anubis", "model": "Anubis")").As<Boss_Anubis>();
    ASSERT_TRUE(RunUntil([&] { return anubis->leftHandPoint->canAttack; }, 4));
    RunSeconds(0.8f);
    Shot("anubis-hand");
    // The hand is closed and its hit handler called directly, in place of an arrow. The order
    // matters: the right hand is waited for after the left one is hit, and the ball after both.
    anubis->leftHandPoint->SwitchCanAttack(false);
    anubis->OnHitLeft();
    ASSERT_TRUE(RunUntil([&] { return anubis->rightHandPoint->canAttack; }, 6));
    anubis->rightHandPoint->SwitchCanAttack(false);
    anubis->OnHitRight();
    ASSERT_TRUE(RunUntil([&] { return anubis->ballPoint->canAttack; }, 6));
    RunSeconds(2);
    Shot("anubis-ball");
    anubis->Dispose();
    anubis->view()->SetActive(false);

    const Ref<BossAXiuLuo> heads =
        Place(R"("ID": 176, "type": "BossAXiuLuo", "model": "AXiuLuo", "killTime": 60, "attackPoint": ["0_0_9"])")
            .As<BossAXiuLuo>();
    Shot("xiuluo-three-heads");
    // Five hits without a part bring headNub to 2, and the five after the next picture lead on to
    // the strike.
    for (int i = 0; i < 5; ++i) Strike(heads);
    ASSERT_EQ(heads->headNub, 2u);
    RunSeconds(3.2f);
    Shot("xiuluo-balls");
    for (int i = 0; i < 5; ++i) Strike(heads);
    RunSeconds(8);
    Shot("xiuluo-strike");
}

TEST_F(BossPictures, TheShieldedSummonerTheSeaMonsterAndTheGunman) {
    // The shield is in the scene before Faraday is placed, and SceneShield() has to find one, as
    // its result is used at once.
    Instantiate(Assets::Load<Entity>("Props/FaradayShield"))->SetPosition({0, 0, 10});
    const Ref<BOSS_Faraday> faraday =
        Place(R"("ID": 178, "type": "BOSS_Faraday", "model": "Faraday")", "0_0_13").As<BOSS_Faraday>();
    faraday->SceneShield()->entity->SetPosition({0, 0, 10});
    Shot("faraday-shielded");
    faraday->SceneShield()->OnShieldBroken();
    Shot("faraday-open");
    faraday->Dispose();
    faraday->view()->SetActive(false);

    const Ref<BOSS_haiguai> monster =
        Place(R"("ID": 180, "type": "BOSS_haiguai", "model": "HaiGuai", "killTime": 60)", "0_0_16").As<BOSS_haiguai>();
    monster->view()->SetEuler({0, 180, 0});
    AimAt(monster->view()->Position() + kUp * 1.5f);
    monster->UnFreeze();
    RunSeconds(1);
    Shot("seamonster-claw");
    // Hits on both pincers open the eyes. Strike does not fit here, because it fetches the part as
    // HumanParticalBase and these are fetched as IHitObject.
    monster->Hurt(nullptr, monster->view()->FindDescendant("PincerL")->Get<IHitObject>(), New<Bolt>(), {});
    monster->Hurt(nullptr, monster->view()->FindDescendant("PincerR")->Get<IHitObject>(), New<Bolt>(), {});
    ASSERT_TRUE(monster->EyesOpen());
    RunSeconds(0.5f);
    Shot("seamonster-eyes");
    monster->view()->SetActive(false);

    const Ref<AIBase> gunman = Place(R"("ID": 181, "type": "Chapter5Boss4", "model": "CrystalGunman")");
    RunSeconds(1.5f);
    Shot("gunman-crystal");
}

}  // namespace
}  // namespace game
