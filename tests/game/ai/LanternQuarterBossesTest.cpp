// The fourth chapter's bosses in their own missions, in the Lantern Quarter, each played through its phases by hits on
// its parts until the mission is won. With SHOTS set, the pictures of each phase are written there:
// SHOTS=folder SHOT_SIZES=1440x1080,1920x1080,2520x1080 ./build/dev/tests --gtest_filter='LanternQuarterBosses.*'

#include "apps/drive/Driver.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/Screen.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/kinds/Bosses.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/ai/actor/view/HitParts.h"
#include "game/ai/bosses/BOSS_India_GangsterBoss.h"
#include "game/ai/bosses/BOSS_JiJia.h"
#include "game/ai/bosses/BOSS_Vampire.h"
#include "game/ai/bosses/BOSS_haiguai.h"
#include "game/ai/bosses/BossSceneParts.h"
#include "game/ai/bosses/Chapter5Boss4.h"
#include "game/ai/bosses/GhostSoldiers.h"
#include "game/ai/bosses/War_Machine.h"
#include "game/ai/bosses/Yinbing_general.h"
#include "game/battle/hit/IArrow.h"
#include "game/core/events/Events.h"
#include "game/fx/EnergyShield.h"
#include "game/level/Stage.h"
#include "game/level/props/Explosives.h"
#include "game/player/arrows/ArrowBase.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/resources/download/DownloadMgr.h"
#include "game/resources/download/Downloader.h"
#include "game/ui/battle/widgets/BossUI.h"
#include "game/ui/framework/UIController.h"
#include "support/Battle.h"

namespace game {
namespace {

using namespace support;

// A minimal arrow for hits that are handed straight to an actor or a crystal. Where a component on
// the arrow matters, the tests use `ArrowBase` instead.
struct Bolt : Object, IArrow {};

// Runs real missions of the fourth chapter and steers each boss by direct hits, without shooting.
// Tests wait on the boss's own state before they strike, because the phases run on mission time.
// They end either in `WinTheRest` or by waiting for `result`, depending on whether the mission
// still has to be won after the boss scene.
class LanternQuarterBosses : public BattleTest {
protected:
    // A fatal assertion leaves only the function it stands in, so each nested helper is wrapped to
    // stop the caller as well.
    void SetUp() override {
        Launch();
        ASSERT_NO_FATAL_FAILURE(TakeUpChapter(4));
    }

    // The mission is entered before the fight is started. Invincibility stays on until a test or
    // `WinTheRest` lifts it.
    void Start(int missionID) {
        ASSERT_NO_FATAL_FAILURE(Enter(missionID));
        ASSERT_NO_FATAL_FAILURE(StartFight());
        // The player lives while the phases are played and pictured.
        role->isInvincible = true;
    }

    // Returns the first living enemy of type `T`, or null if there is none at the moment, as
    // before a later wave. Callers assert the result or poll for it.
    template <class T>
    static Ref<T> Boss() {
        const Ref<AIBase> found = LivingEnemies().Find([](const Ref<AIBase>& ai) { return ai.Is<T>(); });
        return found.template As<T>();
    }

    // Gives null both for a bone that does not exist and for one without a hit component.
    static Ref<IHitObject> PartOf(const Ref<AIBase>& actor, std::string_view bone) {
        const Ref<Entity> part = actor->view()->FindDescendant(bone);
        return part ? part->Get<IHitObject>() : nullptr;
    }

    // The hit carries no damage value and no impact details, so what it does depends on the
    // actor's state and on the part.
    static void Strike(const Ref<AIBase>& actor, std::string_view bone) {
        actor->Hurt(nullptr, PartOf(actor, bone), New<Bolt>(), {});
    }

    /// Turns the view to the point, for the pictures.
    void LookAt(Vec3 point) { AimAt(point); }

    // Invincibility is lifted first, then the rest of the mission is played out. `result` is an
    // optional, so comparing it with true also fails while the mission is undecided.
    void WinTheRest() {
        role->isInvincible = false;
        Win();
        EXPECT_EQ(result, true);
    }
};

TEST_F(LanternQuarterBosses, TheGhostSoldiersShieldBreaksAtTheFirstArrow) {
    ASSERT_NO_FATAL_FAILURE(Start(100403));
    // Some of the ghosts may carry no shield, so the search asks for the flag too. The type is
    // tested before the cast is used.
    const Ref<AIBase> shielded = LivingEnemies().Find(
        [](const Ref<AIBase>& ai) { return ai.Is<GhostSoldiers>() && ai.As<GhostSoldiers>()->HasShield; });
    ASSERT_TRUE(shielded);
    LookAt(shielded->view()->Position() + kUp * 1.2f);
    RunSeconds(1);
    Shot("ch4-ghosts-shielded");
    // The arrow goes to the shield's own part, not to the body. `HasShield` is then polled for up
    // to two seconds, since the shield may take time to break.
    Strike(shielded, "dghost_dun");
    RunSeconds(0.4f);
    Shot("ch4-ghosts-shield-breaks");
    ASSERT_TRUE(RunUntil([&] { return !shielded.As<GhostSoldiers>()->HasShield; }, 2));
    WinTheRest();
}

TEST_F(LanternQuarterBosses, ThePirateTurnsAwayThreeArrowsAndFallsToTheRest) {
    ASSERT_NO_FATAL_FAILURE(Start(100404));
    const Ref<Boss_Nurman> pirate = Boss<Boss_Nurman>();
    ASSERT_TRUE(pirate);
    LookAt(pirate->view()->Position() + kUp * 1.2f);
    RunSeconds(1);
    Shot("ch4-pirate");
    // The strikes are 1.5 seconds apart, so each meets him after the reaction to the one before.
    // After three of them hp is still 3, and the fourth brings it to 2.
    for (int hit = 0; hit < 3; ++hit) {
        Strike(pirate, "Chest");
        if (hit == 0) Shot("ch4-pirate-shield");
        RunSeconds(1.5f);
    }
    EXPECT_EQ(pirate->hp, 3) << "three hits on his shield";
    Strike(pirate, "Chest");
    EXPECT_EQ(pirate->hp, 2);
    Shot("ch4-pirate-hurt");
    WinTheRest();
}

TEST_F(LanternQuarterBosses, TheGunmansCrystalFallsAndThenOneArrowKillsHim) {
    ASSERT_NO_FATAL_FAILURE(Start(100405));
    // `Start` made the player invincible. That is undone while the first wave is cleared and
    // restored once the gunman is there.
    role->isInvincible = false;
    // Kills whoever is alive until the battle leaves its first node. The loop also ends if the
    // mission is decided early, and two frames run on each pass so that the battle can advance
    // when no enemy is left.
    while (Battle().CurNodeIndex == 0 && !result) {
        if (!LivingEnemies().IsEmpty()) ASSERT_NO_FATAL_FAILURE(Kill(LivingEnemies().First()));
        RunFrames(2);
    }
    // The gunman may not exist yet, so the search is repeated each time and his controls are asked
    // for only once he is found.
    ASSERT_TRUE(RunUntil([] { return Boss<Chapter5Boss4>() && Boss<Chapter5Boss4>()->HasCtrls(); }, 10));
    role->isInvincible = true;
    const Ref<Chapter5Boss4> gunman = Boss<Chapter5Boss4>();
    LookAt(gunman->view()->Position() + kUp * 1.3f);
    RunSeconds(1.5f);
    Shot("ch4-gunman-crystal");
    const Ref<Entity> crystal = gunman->view()->FindDescendant("ShuiJing");
    ASSERT_TRUE(crystal && crystal->IsActive());
    // The crystal is a separate hit object below his view and is struck through its own `OnHit`.
    // The boss's `Hurt` is not called for it.
    crystal->Get<BossShuiJing>()->OnHit(New<Bolt>(), {});
    RunSeconds(0.5f);
    Shot("ch4-gunman-blinded");
    Strike(gunman, "Chest");
    EXPECT_TRUE(gunman->isDead);
    ASSERT_TRUE(RunUntil([this] { return result.has_value(); }, 10));
    EXPECT_EQ(result, true);
}

TEST_F(LanternQuarterBosses, TheGeneralRidesBackOutOfTheSmokeAfterEachWound) {
    ASSERT_NO_FATAL_FAILURE(Start(100407));
    const Ref<Yinbing_general> general = Boss<Yinbing_general>();
    ASSERT_TRUE(general);
    RunSeconds(2);
    LookAt(general->view()->Position() + kUp * 1.5f);
    Shot("ch4-general-rides");
    // The starting hp is remembered instead of written out, so the check on the breastplate holds
    // whatever the general's total is.
    const float whole = general->hp;
    Strike(general, "Breastplate");
    EXPECT_EQ(general->hp, whole) << "his breastplate turns the arrow";
    // After a wound he is out of reach for a while, so each strike waits until he is moving again.
    // Ten wounds is a limit that keeps the loop finite if he fails to die; the check after it
    // reports that.
    for (int wound = 0; !general->isDead && wound < 10; ++wound) {
        ASSERT_TRUE(RunUntil([&] { return general->IsMove() || general->isDead; }, 6));
        Strike(general, "Head");
        if (wound == 0) {
            RunSeconds(0.5f);
            Shot("ch4-general-smoke");
        }
    }
    EXPECT_TRUE(general->isDead);
    WinTheRest();
}

TEST_F(LanternQuarterBosses, TheBishopLiesThenRisesBehindHisShield) {
    ASSERT_NO_FATAL_FAILURE(Start(100409));
    const Ref<AIBoss> bishop = Boss<AIBoss>();
    ASSERT_TRUE(bishop);
    LookAt(bishop->view()->Position() + kUp * 0.3f);
    RunSeconds(1);
    EXPECT_EQ(bishop->bossState, BossState::lie);
    Shot("ch4-bishop-lies");
    const float whole = bishop->hp;
    Strike(bishop, "Chest");
    EXPECT_LT(bishop->hp, whole) << "lying, he can be hurt";
    // The two waits follow his phases in order: first the shield appears, then he reaches the
    // flying state in which the shield is tested.
    ASSERT_TRUE(RunUntil([&] { return bishop->HasShield(); }, 12)) << "he rises behind his shield";
    ASSERT_TRUE(RunUntil([&] { return bishop->bossState == BossState::fly; }, 6)) << "and casts from the air";
    LookAt(bishop->view()->FindDescendant("Chest")->Position());
    Shot("ch4-bishop-flies");
    const float shielded = bishop->hp;
    Strike(bishop, "Chest");
    EXPECT_EQ(bishop->hp, shielded) << "the shield takes it";
    // Two arrows into the shield break it.
    const Ref<Entity> arrow = Entity::Create("Arrow");
    arrow->AddComponent<ArrowBase>();
    const Ref<Collider> tip = arrow->AddComponent<SphereCollider>();
    // The shield reacts to a collider entering it, so the arrow needs both an `ArrowBase` and a
    // collider on one entity. The trigger is called directly, twice, where a strike on the chest
    // left hp unchanged.
    for (int hit = 0; hit < 2; ++hit) bishop->shield->OnTriggerEnter(tip);
    EXPECT_FALSE(bishop->HasShield());
    RunSeconds(1.5f);
    Shot("ch4-bishop-casts");
    // With the shield gone, strikes at the chest count again. The limit of ten only bounds the
    // loop; the check below it demands his death.
    for (int hit = 0; hit < 10 && !bishop->isDead; ++hit) Strike(bishop, "Chest");
    EXPECT_TRUE(bishop->isDead);
    RunSeconds(1);
    Shot("ch4-bishop-falls");
    ASSERT_TRUE(RunUntil([this] { return result.has_value(); }, 10));
    EXPECT_EQ(result, true);
}

TEST_F(LanternQuarterBosses, TheCountShowsHimselfBesideEachWaveOfArmour) {
    ASSERT_NO_FATAL_FAILURE(Start(100410));
    const Ref<BOSS_Vampire> count = Boss<BOSS_Vampire>();
    ASSERT_TRUE(count);
    LookAt(count->view()->Position() + kUp * 1.2f);
    RunSeconds(0.3f);
    Shot("ch4-count-calls");
    // Each wave goes through the same order: he hides, his armour appears, he shows himself and is
    // struck once. Three such strikes must be enough to kill him.
    for (int wave = 0; wave < 3 && !count->isDead; ++wave) {
        SCOPED_TRACE(wave);
        ASSERT_TRUE(RunUntil([&] { return count->isHide; }, 4));
        // The list holds weak references, so besides being filled its first entry must still point
        // to a living object before it is locked below.
        ASSERT_TRUE(RunUntil([&] { return !count->aiList.IsEmpty() && count->aiList.First(); }, 8));
        RunSeconds(2);
        if (wave == 0) Shot("ch4-count-armour-wakes");
        const Ref<AIBase> suit = count->aiList.First().Lock();
        // The suit is moved to one unit sideways and one ahead of the player's view, so the wave
        // need not walk there before the count shows himself.
        suit->view()->SetPosition(Stage::PlayerView()->Position() + Vec3(1, 0, 1));
        // A strike while he is invincible would be wasted, so the flag is awaited first.
        ASSERT_TRUE(RunUntil([&] { return !count->invincible; }, 6)) << "he stands where he commands";
        LookAt(count->view()->Position() + kUp * 1.2f);
        RunFrames(2);
        if (wave == 0) Shot("ch4-count-stands");
        Strike(count, "Chest");
    }
    EXPECT_TRUE(count->isDead);
    ASSERT_TRUE(RunUntil([this] { return result.has_value(); }, 10));
    EXPECT_EQ(result, true);
}

TEST_F(LanternQuarterBosses, TheThingInTheBasinGoesClawsThenEyesToTheKnife) {
    ASSERT_NO_FATAL_FAILURE(Start(200401));
    const Ref<BOSS_haiguai> monster = Boss<BOSS_haiguai>();
    ASSERT_TRUE(monster);
    const Ref<BossUI> bar = Scene::FindComponent<BossUI>();
    EXPECT_TRUE(bar && bar->entity->IsActive()) << "the HUD shows the monster's bar";
    // The argument picks the side, and true is the left claw. Waiting for it also proves that the
    // attack cycle has begun before the pincers are struck.
    ASSERT_TRUE(RunUntil([&] { return monster->ClawAttacking(true); }, 5)) << "the left claw strikes first";
    LookAt(monster->view()->Position() + kUp * 1.5f);
    RunSeconds(0.5f);
    Shot("ch4-seamonster-claw");
    // Both pincers have to be hit before the eyes open.
    Strike(monster, "PincerL");
    Strike(monster, "PincerR");
    ASSERT_TRUE(monster->EyesOpen());
    RunSeconds(0.5f);
    Shot("ch4-seamonster-eyes");
    // The order matters: one eye is hit, then both pincers again, and then the other eye. After
    // the second eye the fight is over, and the finish is left to the swipe.
    Strike(monster, "EyeL");
    Strike(monster, "PincerL");
    Strike(monster, "PincerR");
    Strike(monster, "EyeR");
    EXPECT_FALSE(monster->IsFighting());
    ASSERT_TRUE(RunUntil([] { return Windows().IsOpen(WinName::QTEUI); }, 5)) << "the knife finish asks for a swipe";
    Shot("ch4-seamonster-finish");
    // The swipe starts at the middle of the screen and runs 120 along the vertical axis, as a
    // player's finger would, so the window's own input handling is covered as well.
    driver->DragFrom(Screen::Size() / 2.0f, {0, 120});
    ASSERT_TRUE(RunUntil([this] { return result.has_value(); }, 10));
    EXPECT_EQ(result, true);
}

TEST_F(LanternQuarterBosses, TheWalkingGunFallsWithoutItsLegArmourAndDiesByItsPilot) {
    ASSERT_NO_FATAL_FAILURE(Start(200402));
    const Ref<BOSS_JiJia> mech = Boss<BOSS_JiJia>();
    ASSERT_TRUE(mech);
    LookAt(mech->view()->Position() + kUp * 1.5f);
    RunSeconds(1.5f);
    Shot("ch4-mech-paces");
    // Both legs must lose their armour before the machine goes down. The pilot is struck only
    // after that.
    Strike(mech, "ThighL");
    Strike(mech, "ThighR");
    ASSERT_TRUE(mech->isShotDown);
    RunSeconds(1.5f);
    LookAt(mech->view()->FindDescendant("Pilot")->Position());
    Shot("ch4-mech-down");
    mech->Hurt(nullptr, PartOf(mech, "Pilot"), New<Bolt>(), {});
    EXPECT_TRUE(mech->isDead);
    RunSeconds(0.6f);
    Shot("ch4-mech-blast");
    WinTheRest();
}

TEST_F(LanternQuarterBosses, TheWarMachineStandsBareOnceHisShieldIsSpent) {
    ASSERT_NO_FATAL_FAILURE(Start(200403));
    const Ref<War_Machine> machine = Boss<War_Machine>();
    ASSERT_TRUE(machine);
    LookAt(machine->view()->Position() + kUp * 1.2f);
    RunSeconds(1);
    Shot("ch4-warmachine-smoke");
    // Twelve rounds are an upper bound, as the number of hits his shield takes is not fixed here.
    // Each round strikes once, after he has left the smoke.
    for (int round = 0; round < 12 && !machine->isDead; ++round) {
        // Death is accepted too, otherwise the wait would run its full twenty seconds for a
        // machine that no longer changes state.
        ASSERT_TRUE(RunUntil([&] { return !machine->hide || machine->isDead; }, 20)) << "he steps out of the smoke";
        if (round == 0) {
            LookAt(machine->view()->Position() + kUp * 1.2f);
            Shot("ch4-warmachine-out");
        }
        Strike(machine, "Chest");
        RunSeconds(0.3f);
    }
    EXPECT_TRUE(machine->isDead);
    ASSERT_TRUE(RunUntil([this] { return result.has_value(); }, 10));
    EXPECT_EQ(result, true);
}

TEST_F(LanternQuarterBosses, TheGovernorsEnforcerFallsToTheBlastsOfHisOwnDrums) {
    ASSERT_NO_FATAL_FAILURE(Start(600401));
    const Ref<BOSS_India_GangsterBoss> enforcer = Boss<BOSS_India_GangsterBoss>();
    ASSERT_TRUE(enforcer);
    LookAt(enforcer->view()->Position() + kUp * 1.5f);
    RunSeconds(1.5f);
    Shot("ch4-enforcer-throws");
    // His props come by turns: a drum shot beside him costs him a hit point, a flower pot shot only breaks.
    for (int prop = 0, blasts = 0; prop < 20 && !enforcer->isDead; ++prop) {
        // `attObj` is a weak reference to the prop he is using, so this waits for the next throw.
        // Death ends the wait as well, since no more props come after it.
        ASSERT_TRUE(RunUntil([&] { return enforcer->isDead || enforcer->attObj; }, 8));
        if (enforcer->isDead) break;
        RunSeconds(0.5f);
        // Half a second has passed and the prop may be gone by now, so the reference is locked
        // again. A vanished prop uses up one of the twenty turns.
        const Ref<Entity> thrown = enforcer->attObj.Lock();
        if (!thrown) continue;
        // The drum component may sit on the thrown entity itself or on a child, so both places are
        // searched.
        if (const Ref<YouTong> drum =
                thrown->Get<YouTong>() ? thrown->Get<YouTong>() : thrown->GetInChildren<YouTong>()) {
            if (blasts == 0) Shot("ch4-enforcer-drum");
            drum->Explode(New<ArrowBase>());
            // The counter goes up with each drum, but the picture of the stunned boss is taken
            // after the first one only.
            if (blasts++ == 0) {
                RunSeconds(0.5f);
                Shot("ch4-enforcer-stunned");
            }
        } else if (const Ref<BossHuaPen> pot = thrown->GetInChildren<BossHuaPen>()) {
            pot->OnHit(New<ArrowBase>(), {});
        } else {
            // Anything that is neither drum nor pot ends here. The picture is taken if exactly two
            // drums have gone off, after 2.5 more seconds in which the prop can come into view.
            if (blasts == 2) {
                RunSeconds(2.5f);
                Shot("ch4-enforcer-boat");
            }
            // For this prop the broken-props event and the damage are given directly, in that
            // order, without shooting anything.
            Events::Event_PropsBroken.Dispatch();
            enforcer->Hurt(1.0f);
        }
        RunSeconds(0.5f);
    }
    EXPECT_TRUE(enforcer->isDead);
    ASSERT_TRUE(RunUntil([this] { return result.has_value(); }, 10));
    EXPECT_EQ(result, true);
}

}  // namespace
}  // namespace game
