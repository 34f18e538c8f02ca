/*
 * Tests two bosses whose weak points open in a fixed order: a sea monster with claws and then
 * eyes, and a gunman guarded by an orbiting crystal. The first fixture spawns them on a stage
 * without a real fight, strikes named parts of the body and counts how often a hit is announced.
 * The second puts them before a real archer to show that each can kill. The sea monster must be
 * unfrozen before its parts respond.
 */
#include "game/ai/actor/AIInfo.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/control/FightingController.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/ai/bosses/BOSS_haiguai.h"
#include "game/ai/bosses/Chapter5Boss4.h"
#include "game/battle/hit/IArrow.h"
#include "game/battle/layout/AIItem.h"
#include "game/core/events/Events.h"
#include "game/player/Role.h"
#include "support/Archer.h"
#include "support/Enemies.h"

namespace game {
namespace {

using support::RunSeconds;
using support::RunUntil;

struct Dart : Object, IArrow {};

// This record carries its own createPoint and the gunman's does not, which is why SpawnRow below
// adds one only where it is needed.
constexpr char kSeaMonster[] = R"("ID": 180, "type": "BOSS_haiguai", "model": "HaiGuai", "killTime": 4,
                                  "createPoint": "0_0_24")";
constexpr char kGunman[] = R"("ID": 181, "type": "Chapter5Boss4", "model": "CrystalGunman")";

class SeaAndCrystal : public support::EnemyStage {
protected:
    void SetUp() override {
        EnemyStage::SetUp();
        Events::Event_AiBeHurt.Register({ear, [this] { ++told; }});
    }

    static void Strike(const Ref<AIBase>& boss, std::string_view part) {
        boss->Hurt(nullptr, PartOf(boss, part), New<Dart>(), {});
    }

    // `told` goes up with each announced hit. Comparing it before and after a strike shows whether
    // the strike was noticed at all, even when no other state changes.
    Ref<Object> ear = New<Object>();
    int told = 0;
};

TEST_F(SeaAndCrystal, TheSeaMonstersClawsThenEyesTakeItToTheKnife) {
    const Ref<BOSS_haiguai> monster = Spawn(kSeaMonster).As<BOSS_haiguai>();
    ASSERT_TRUE(monster);
    // The fight has not begun, so no kill is foreseen even for a shot at an eye. UnFreeze on the
    // next line starts the left claw's attack.
    EXPECT_FALSE(monster->PreChangeHp(HitMaterial::EyeL, nullptr));
    monster->UnFreeze();
    EXPECT_TRUE(monster->ClawAttacking(true));
    EXPECT_TRUE(monster->view()->FindDescendant("LArmTip")->IsActiveSelf());

    Strike(monster, "EyeL");
    EXPECT_TRUE(monster->EyeLeft(true)) << "closed eyes take no arrow";
    Strike(monster, "PincerL");
    EXPECT_FALSE(monster->ClawAttacking(true));
    EXPECT_TRUE(monster->ClawAttacking(false)) << "then the right claw";
    // The left claw was already shot in this attack, so hitting it again does not stand in for the
    // right one.
    Strike(monster, "PincerL");
    EXPECT_FALSE(monster->EyesOpen()) << "a claw counts again only after its next attack";
    Strike(monster, "PincerR");
    EXPECT_TRUE(monster->EyesOpen());

    // An eye shot while open is lost for good, but both eyes then close and the claws must be
    // beaten again, left and then right, before the other eye can be reached.
    Strike(monster, "EyeL");
    EXPECT_FALSE(monster->EyeLeft(true));
    EXPECT_FALSE(monster->EyesOpen()) << "the first eye closes both";
    EXPECT_TRUE(monster->ClawAttacking(true)) << "and the left claw starts over";
    Strike(monster, "PincerL");
    Strike(monster, "PincerR");
    ASSERT_TRUE(monster->EyesOpen());
    Strike(monster, "EyeR");
    EXPECT_FALSE(monster->IsFighting()) << "both eyes shot: the knife finish";
    EXPECT_TRUE(monster->EyesOpen()) << "without closing them again";
    const int before = told;
    Strike(monster, "PincerL");
    EXPECT_EQ(told, before) << "after the fight no hit is told";
    EXPECT_FALSE(monster->isDead);
    RunSeconds(1);
}

TEST_F(SeaAndCrystal, ARightClawShotFirstOpensTheEyesAtOnce) {
    const Ref<BOSS_haiguai> monster = Spawn(kSeaMonster).As<BOSS_haiguai>();
    monster->UnFreeze();
    // The left claw is still attacking and untouched here. A hit on the right claw opens the eyes
    // by itself, while a hit on the left one only passes the attack on.
    Strike(monster, "PincerR");
    EXPECT_TRUE(monster->EyesOpen());
}

TEST_F(SeaAndCrystal, TheCrystalGuardsTheGunmanUntilItIsShot) {
    const Ref<Chapter5Boss4> gunman = Spawn(kGunman).As<Chapter5Boss4>();
    ASSERT_TRUE(gunman);
    const Ref<Entity> crystal = gunman->view()->FindDescendant("ShuiJing");
    ASSERT_TRUE(crystal && crystal->IsActiveSelf());
    const Ref<BossShuiJing> orbit = crystal->Get<BossShuiJing>();
    // 3 x 8 s of loops and 3 s of rest make 27 s.
    EXPECT_EQ(orbit->CycleSeconds(), 27) << "three double loops of 8 s and a rest of 3";
    EXPECT_TRUE(gunman->AiCtrl->FightingCtrl->IsDefined);

    const Vec3 start = crystal->Position();
    RunSeconds(1);
    EXPECT_GT(Distance(crystal->Position(), start), 0.3f) << "it circles";

    // The count is set by hand to a value other than 0, so that the reset can be seen. The guard
    // is still up, so the head shot does no harm.
    gunman->AttackCount = 4;
    Strike(gunman, "Head");
    EXPECT_FALSE(gunman->isDead);
    EXPECT_EQ(gunman->AttackCount, 0) << "a hit that does no harm still starts the count again";

    // A plain collider with no arrow on its entity enters the trigger, and the crystal must take
    // no notice of it.
    orbit->OnTriggerEnter(Entity::Create("Stone")->AddComponent<SphereCollider>());
    EXPECT_TRUE(crystal) << "only an arrow breaks it";
    orbit->OnHit(New<Dart>(), {});
    // The guard falls in the same call as the hit, while the crystal itself is given 2.5 s to go.
    // The reference tests false once its entity is destroyed, even though the test still holds it.
    EXPECT_FALSE(gunman->AiCtrl->FightingCtrl->IsDefined);
    RunSeconds(2.5f);
    EXPECT_FALSE(crystal);
    Strike(gunman, "Chest");
    EXPECT_TRUE(gunman->isDead);
}

class SeaAndCrystalAgainstThePlayer : public support::ArcherTest {
protected:
    Ref<AIBase> SpawnRow(const char* fields) {
        // Adds a place only when the record has none, so that the key does not appear twice in the
        // JSON.
        const std::string place =
            std::string(fields).find("createPoint") == std::string::npos ? R"(, "createPoint": "0_0_14")" : "";
        const auto row = FromJson<Ref<AIItem>>(Json::Parse(std::string("{") + fields + place + "}"));
        row->UID = 1;
        const Ref<AIBase> actor = New<AIInfo>()->ChangeData(row)->CreatAI(nullptr);
        enemies.Add(actor);
        actor->LoadView();
        RunUntil([&] { return actor->HasCtrls(); }, 1);
        return actor;
    }
};

TEST_F(SeaAndCrystalAgainstThePlayer, AnUnansweredClawKillsThePlayer) {
    Arm(kBow);
    const Ref<AIBase> monster = SpawnRow(kSeaMonster);
    monster->UnFreeze();
    EXPECT_TRUE(RunUntil([&] { return role->isDead; }, 6));
}

TEST_F(SeaAndCrystalAgainstThePlayer, TheGunmansSixthShotInARowKillsThePlayer) {
    Arm(kBow);
    const Ref<Chapter5Boss4> gunman = SpawnRow(kGunman).As<Chapter5Boss4>();
    // Attack is called directly, so the count rises without waiting for his own rhythm. Five shots
    // in a row leave the player alive; no hit on the gunman comes between them to set the count
    // back to 0, so the next one is the sixth.
    for (int shot = 0; shot < 5; ++shot) gunman->Attack();
    RunSeconds(0.2f);
    EXPECT_FALSE(role->isDead);
    gunman->Attack();
    EXPECT_TRUE(RunUntil([&] { return role->isDead; }, 1));
    EXPECT_EQ(gunman->AttackCount, 6);
}

}  // namespace
}  // namespace game
