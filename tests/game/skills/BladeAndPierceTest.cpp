/*
 * Tests the piercing arrow and the charged sword at two levels, with a few neighbouring cards
 * alongside. The first fixture works without the HUD: it starts the projectiles from their assets
 * or calls the skills directly, with soldiers lined up where a test needs them. The second enters
 * a mission with the card equipped and goes through the HUD, so that buttons, camera and crosshair
 * are covered too. Both take the skill objects from the one SkillManager, where a card has to be
 * given its level before it is entered.
 */
#include "apps/drive/Sight.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/AIInfo.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/battle/camera/PlayerCameraCtrl.h"
#include "game/battle/layout/AIItem.h"
#include "game/player/arrows/ArrowBase.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/skills/SkillManager.h"
#include "game/skills/cards/ExplosiveArrow.h"
#include "game/skills/cards/Overheating.h"
#include "game/skills/cards/PrecisionPierce.h"
#include "game/skills/cards/SwordAura.h"
#include "game/skills/throwing/Throwing.h"
#include "game/ui/battle/UIHud.h"
#include "game/ui/battle/widgets/OverHeatingUI.h"
#include "game/ui/battle/widgets/SkillButton.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/widgets/DrawnShapes.h"
#include "support/Battle.h"
#include "support/Frames.h"

namespace game {
namespace {

using support::RunFrames;
using support::RunSeconds;
using support::RunUntil;

constexpr int kPrecisionPierce = 100103, kSwordAura = 100403;

/// Riflemen standing in a file along +z on the open ground in front of the quay, and what the two skills send at them.
class BladeAndPierce : public support::ArcherTest {
protected:
    // Makes a soldier from a table row written as JSON, where z fills the last part of the create
    // point and the doubled braces are literal ones. His x of -3 is the same as that of kStart, so
    // whatever is sent from there along +z runs into him.
    Ref<AIBase> SpawnAt(float z) {
        const auto row = FromJson<Ref<AIItem>>(Json::Parse(
            fmt::format(R"({{"ID": 1, "type": "NormalAttacker", "model": "Soldier", "createPoint": "-3_0_{}"}})", z)));
        // Counting from the list's length gives each soldier of a file his own UID: 1, 2, 3 and so
        // on.
        row->UID = enemies.Count() + 1;
        const Ref<AIBase> enemy = New<AIInfo>()->ChangeData(row)->CreatAI(nullptr);
        enemies.Add(enemy);
        enemy->LoadView();
        RunUntil([&] { return enemy->HasCtrls(); }, 1);
        // Set once his controllers are there. Equal values make him count as unhurt, and 1000 is
        // far more than the blows of 25 and 40 below take, so the exact loss can be read off.
        enemy->hp = enemy->MaxHp = 1000;
        return enemy;
    }

    void SpawnFile(std::initializer_list<float> distances) {
        for (const float z : distances) SpawnAt(z);
        RunFrames(5);
    }

    // Counts enemies and not blows: one hit twice still counts once. The tests therefore check the
    // health of each as well.
    int Hurt() const {
        return static_cast<int>(
            std::ranges::count_if(enemies, [](const Ref<AIBase>& ai) { return ai->hp < ai->MaxHp; }));
    }

    // Chest height, six units short of the nearest soldier, who stands at z = 10.
    static constexpr Vec3 kStart{-3, 1.3f, 4};
};

TEST_F(BladeAndPierce, AnEnhancedPiercingArrowHurtsItsCountOfDifferentEnemiesOnceEachAndThenGoes) {
    Arm(kBow);
    // Four soldiers against an arrow that may hurt three, so the last one shows that the count
    // holds.
    SpawnFile({10, 13, 16, 19});
    const Ref<Entity> made = Instantiate(Assets::Load<Entity>("RoleSkill/PrecisionPierceItem"));
    made->SetPosition(kStart);
    const Ref<PrecisionPierceItem> arrow = made->Get<PrecisionPierceItem>();
    // The checks below rest on two of these numbers: 40 is the damage to each enemy and 3 the
    // count of enemies it may hurt.
    arrow->Init(Vec3(0, 0, 1), 50, 40, 3, 0.3f, nullptr, true, nullptr);
    RunSeconds(1);
    EXPECT_EQ(Hurt(), 3);
    // The list keeps the order of spawning, nearest first, so these are the three that the arrow
    // reaches first, each left with 960. With three hurt in all, the fourth is untouched.
    for (int index = 0; index < 3; ++index) EXPECT_FLOAT_EQ(enemies[index]->hp, enemies[index]->MaxHp - 40) << index;
    // The reference turns false once its entity is destroyed, even though the test still holds it.
    EXPECT_FALSE(made);
}

TEST_F(BladeAndPierce, APiercingArrowThatMeetsNothingGoesAfterThreeSeconds) {
    Arm(kBow);
    const Ref<Entity> made = Instantiate(Assets::Load<Entity>("RoleSkill/PrecisionPierceItem"));
    // Started high above the ground and sent straight up, away from anything it could hit, so its
    // time limit is what ends it.
    made->SetPosition(kStart + Vec3(0, 20, 0));
    made->Get<PrecisionPierceItem>()->Init(Vec3(0, 1, 0), 50, 40, 3, 0.3f, nullptr, false, nullptr);
    // The two runs check at 2.9 and 3.1 seconds, on either side of the limit.
    RunSeconds(2.9f);
    EXPECT_TRUE(made);
    RunSeconds(0.2f);
    EXPECT_FALSE(made);
}

TEST_F(BladeAndPierce, ABladeWaveCutsEveryEnemyOnItsPathOnceAndVanishesAtItsDistance) {
    Arm(kBow);
    SpawnFile({10, 13});
    const Ref<Entity> made = Instantiate(Assets::Load<Entity>("RoleSkill/SwordAuraItem"));
    made->SetPosition(kStart);
    const Ref<SwordAuraItem> wave = made->Get<SwordAuraItem>();
    // Has to be set before Init, which works it into the speed: 4 + 2 for each of 3 charge levels
    // makes the 10 checked below.
    wave->speedIncreasePerCharge = 2;
    wave->Init(Vec3(0, 0, 1), 4, 25, 20, 1.5f, 3);
    EXPECT_FLOAT_EQ(wave->speed, 10);
    EXPECT_EQ(made->LocalScale(), Vec3(1.5f));
    // Its searches pass by the figure of each enemy once it has cut him, and every figure once it has stopped.
    const auto figureOf = [](const Ref<AIBase>& enemy) -> Entity& {
        // The figure is the entity that carries the colliders, below the enemy's view; the search
        // takes in hidden children as well.
        return *enemy->view()->GetInChildren<ColliderGroup>(Hidden::Include)->entity;
    };
    for (const Ref<AIBase>& enemy : enemies) EXPECT_FALSE(wave->IsDoneWith(figureOf(enemy)));
    // At a speed of 10 the distance of 20 takes two seconds. After 1.9 the wave has gone 19 units,
    // to about z = 23, well past both soldiers but not yet at its end.
    RunSeconds(1.9f);
    EXPECT_FALSE(wave->isStopped);
    EXPECT_EQ(Hurt(), 2);
    for (const Ref<AIBase>& enemy : enemies) {
        EXPECT_FLOAT_EQ(enemy->hp, enemy->MaxHp - 25);
        EXPECT_TRUE(wave->IsDoneWith(figureOf(enemy)));
    }
    ASSERT_TRUE(RunUntil([&] { return wave->isStopped; }, 0.3f));
    // The wave's own entity was never cut, so a true answer here can only come from its having
    // stopped.
    EXPECT_TRUE(wave->IsDoneWith(*made));
    // Stopping and vanishing are two steps: the entity may outlast isStopped for a while, so its
    // removal is awaited separately.
    EXPECT_TRUE(RunUntil([&] { return !made; }, 2));
}

TEST_F(BladeAndPierce, TheSwordChargesByStagesDrainsOnACancelAndKeepsItsChargeWhenHurt) {
    Arm(kBow);
    SkillManager& cards = SkillManager::Instance();
    const Ref<SwordAura> sword = cards.allSkillBehaviors[kSwordAura].As<SwordAura>();
    cards.AddSkillByGm(kSwordAura, 1);
    cards.EquipSkill(kSwordAura, 1);
    List<int> stages;
    // Records each stage as it is announced, so the test can tell that none is skipped or
    // repeated, which the final level alone would not show.
    sword->OnChargeLevelChanged += {role, [&stages](int level, int) { stages.Add(level); }};
    // Equipped, it runs with the frames.
    const auto tick = [](float seconds) { RunSeconds(seconds); };
    sword->Enter();
    ASSERT_TRUE(sword->isStandby);
    // Standing by swaps what the archer holds: the sword is shown and the bow hidden.
    EXPECT_TRUE(role->swordAura->IsActive());
    EXPECT_FALSE(weapon->entity->IsActiveSelf());
    sword->StartCharge();
    // The row charges 100 a second, with stages at 30, 60 and 90.
    tick(0.65f);
    // 0.65 seconds give a charge of about 65, past the second stage at 60 and short of the third
    // at 90.
    EXPECT_EQ(sword->GetChargeLevel(), 2);
    EXPECT_EQ(stages, (List<int>{1, 2}));
    sword->CancelCharge();
    // The drain is quicker than the charge: what took 0.65 seconds to build is gone within 0.35,
    // and the sword is still standing by.
    tick(0.35f);
    EXPECT_EQ(sword->currentCharge, 0);
    EXPECT_TRUE(sword->isStandby);
    sword->StartCharge();
    // 1.2 seconds would make 120, but the charge stops at the last stage, 90.
    tick(1.2f);
    EXPECT_FLOAT_EQ(sword->currentCharge, 90);
    EXPECT_TRUE(sword->_isFullChargeSoundPlaying);
    // A blow keeps the charge, and a release with no charge running still throws what there is.
    role->ChangeHp(1);
    EXPECT_FALSE(sword->isCharging);
    EXPECT_FLOAT_EQ(sword->currentCharge, 90);
    sword->Release();
    EXPECT_TRUE(sword->isCDRunning);
    EXPECT_TRUE(sword->_spawnedSwordAuras);
    // The wave is thrown with the third stage's strength: the full-charge bonus on its damage, and
    // one step of enhanceParam1 on its size for each of the three stages.
    EXPECT_FLOAT_EQ(sword->_spawnedSwordAuras->damage, sword->baseDamage + sword->enhanceParam3);
    EXPECT_FLOAT_EQ(sword->_spawnedSwordAuras->sizeMultiplier, 1 + 3 * sword->enhanceParam1);
}

TEST_F(BladeAndPierce, AtLevelThirtyTheSwordStandsByAtItsFirstStageAndACancelDrainsOnlyToIt) {
    Arm(kBow);
    SkillManager& cards = SkillManager::Instance();
    cards.AddSkillByGm(kSwordAura, 30);
    const Ref<SwordAura> sword = cards.allSkillBehaviors[kSwordAura].As<SwordAura>();
    EXPECT_TRUE(sword->hasPreCharge);
    sword->Enter();
    // With the pre-charge the sword starts at its first stage instead of at zero, before any
    // button is held.
    EXPECT_FLOAT_EQ(sword->currentCharge, sword->chargeNode1);
    sword->StartCharge();
    // The card is levelled but not equipped in this test, so nothing else is relied on to update
    // it; the loop does so after each frame.
    for (int frame = 0; frame < 10; ++frame) {
        RunFrames(1);
        sword->Update();
    }
    sword->CancelCharge();
    // The drain runs for more frames than the charge did, so it would fall below the first stage
    // if nothing held it there.
    for (int frame = 0; frame < 15; ++frame) {
        RunFrames(1);
        sword->Update();
    }
    EXPECT_FLOAT_EQ(sword->currentCharge, sword->chargeNode1);
    // Started and released within one frame, the charge is still at the first stage, and the wave
    // grows by a single step of enhanceParam1.
    sword->StartCharge();
    sword->Release();
    EXPECT_EQ(sword->_spawnedSwordAuras->sizeMultiplier, sword->baseSize + sword->enhanceParam1);
}

TEST_F(BladeAndPierce, TheExplosiveHeadAndTheElectricChargeAreTheHandsAndGoBackToItWhenUnused) {
    Arm(kBow);
    SkillManager& cards = SkillManager::Instance();
    const Ref<ThrowingController> hand = role->throwingController.Lock();
    const Ref<SkillBehavior> explosive = cards.allSkillBehaviors[100102];
    explosive->Enter();
    const Ref<ExplosiveArrowItem> head = ExplosiveArrow::Head();
    ASSERT_TRUE(head);
    // The head is not made anew for the skill. It is the hand's own item, lent to the loaded arrow
    // while the skill is on.
    EXPECT_EQ(head->entity, hand->ExplosiveArrowItem.Lock());
    EXPECT_TRUE(head->entity->IsWithin(weapon->LoadedArrow()->entity));
    explosive->Exit(false);
    // Put back under the hand's root and hidden, not destroyed, so the hand still has it
    // afterwards.
    EXPECT_EQ(head->entity->Parent(), hand->skillItemRoot.Lock());
    EXPECT_FALSE(head->entity->IsActiveSelf());

    Arm(kDarts);
    const Ref<SkillBehavior> darts = cards.allSkillBehaviors[100301];
    darts->Enter();
    EXPECT_TRUE(role->throwingController->ElectroShuriken->IsActive());
    darts->Exit(false);
    EXPECT_FALSE(role->throwingController->ElectroShuriken->IsActiveSelf());
}

/// The two cards equipped in the first slot and used from the HUD in the first mission.
class BladeAndPierceBattle : public support::BattleTest {
protected:
    Ref<SkillBehavior> Play(int id) {
        SkillManager& cards = SkillManager::Instance();
        // The call adds levels rather than setting one, so the difference is passed: a card at
        // level 0 gets 1, and one already at level 1 gets 0.
        cards.AddSkillByGm(id, 1 - cards.allSkillBehaviors[id]->GetLevel());
        // Equipped before the mission is entered, so that the first button of the HUD is bound to
        // this skill, as checked below.
        cards.EquipSkill(id, 1);
        Enter(100101);
        StartFight();
        hud = UIController::Instance().ViewOf<UIHud>(WinName::HudUI);
        const Ref<SkillButton> button = hud->skillButtons.First().Lock();
        skill = cards.allSkillBehaviors[id];
        EXPECT_EQ(button->skillBehavior.Lock(), skill);
        button->button->onClick();
        RunFrames();
        return skill;
    }

    /// Draws the bow, as a held fire button does, until the condition holds or the time is up.
    bool DrawUntil(const std::function<bool()>& condition, float limit) {
        weapon->FireDown();
        float held = 0;
        // The condition is tested before each frame, so drawing stops as soon as it holds. The bow
        // is left drawn, and the caller has to let go with FireUp.
        for (; held < limit && !condition(); held += support::kFrameSeconds) {
            RunFrames();
            weapon->FireContinue(held + support::kFrameSeconds);
        }
        // Asked once more, so a condition that came true in the very last frame still counts.
        return condition();
    }

    Ref<SkillBehavior> skill;
    Ref<UIHud> hud;
};

TEST_F(BladeAndPierceBattle, TheSwordChargedOnItsButtonCutsDownTheEnemyAheadAndCoolsDown) {
    const Ref<SwordAura> sword = Play(kSwordAura).As<SwordAura>();
    ASSERT_TRUE(sword->isStandby);
    EXPECT_TRUE(hud->swordAuraBtn->entity->IsActive());
    EXPECT_TRUE(hud->IsSwordAuraHudShown());
    const Ref<AIBase> target = LivingEnemies().First();
    AimAt(target->aiView->HeadPoint->Position());
    hud->swordAuraBtn->onPointDown();
    // At 100 a second the charge passes its last stage at 90 in under a second, so the HUD has had
    // time to reach level 3 and the camera to settle on its field of view.
    RunSeconds(1.5f);
    EXPECT_EQ(hud->currentChargeLevel, 3);
    EXPECT_NEAR(role->camera->environCamera->camera->fieldOfView, UIHud::swordAurafovValue2, 1);
    Shot("sword-aura");
    // The enemy may have moved during the charge, so the aim is taken again just before the
    // release.
    AimAt(target->aiView->HeadPoint->Position());
    hud->swordAuraBtn->onPointUp();
    EXPECT_TRUE(sword->isCDRunning);
    EXPECT_FALSE(hud->IsSwordAuraHudShown());
    EXPECT_FALSE(hud->swordAuraBtn->entity->IsActiveSelf());
    RunFrames(3);
    Shot("sword-aura-wave");
    EXPECT_TRUE(RunUntil([&] { return target->isDead; }, 3));
    // The cool-down's own length with a second to spare, so the wait follows the table's value.
    EXPECT_TRUE(RunUntil([&] { return !sword->isCDRunning; }, sword->currentCD + 1));
    // The swap made on standing by is undone once the skill has cooled down.
    EXPECT_TRUE(weapon->entity->IsActiveSelf());
    EXPECT_FALSE(role->swordAura->IsActiveSelf());
}

TEST_F(BladeAndPierceBattle, TheCutAroundTheSwordHurtsAnEnemyWithinItsReachOnceAndNoneAfterItEnds) {
    const Ref<SwordAura> sword = Play(kSwordAura).As<SwordAura>();
    const Ref<SwordMeleeTrigger> cut = sword->GetOrCreateMeleeTrigger();
    ASSERT_TRUE(cut);
    const Ref<AIBase> target = LivingEnemies().First();
    // Enough health to survive the first cut, so that a second one would show.
    target->hp = target->MaxHp = 1000;
    cut->entity->SetPosition(target->aiView->HeadPoint->Position());
    cut->Activate(10, 0.3f);
    RunFrames(5);
    const float cutOnce = target->hp;
    EXPECT_LT(cutOnce, 1000);
    // Outlasts the 0.3 seconds that the cut is active, with the enemy inside it all the while; his
    // health must not fall again.
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(target->hp, cutOnce);
    EXPECT_FALSE(cut->isActive);
    // Moved a little but still on the enemy, so a cut that went on reacting to contact after its
    // end would be caught.
    cut->entity->SetPosition(target->aiView->HeadPoint->Position() + Vec3(0, 0, 0.1f));
    RunFrames(5);
    EXPECT_FLOAT_EQ(target->hp, cutOnce);
}

TEST_F(BladeAndPierceBattle, APreciseReleaseInTheRingPiercesAndNarrowsItAndAMissEndsTheSkill) {
    const Ref<PrecisionPierce> pierce = Play(kPrecisionPierce).As<PrecisionPierce>();
    ASSERT_TRUE(pierce->isSkillActive);
    ASSERT_TRUE(AwaitReady());
    EXPECT_TRUE(pierce->previewPierceArrow);
    const Ref<AIBase> target = LivingEnemies().First();
    const float health = target->hp;
    AimAt(target->aiView->HeadPoint->Position());
    // The fire button's key draws; the HUD's circle shrinks with the skill's.
    Input::PressKey(Key::Space);
    // Both have to hold at once: the circle lies in the ring, and the bow is drawn far enough for
    // its buff. A release before that would not be the precise shot under test.
    ASSERT_TRUE(RunUntil([&] { return pierce->isInJudgeZone && role->ContainBuff(BuffID::DrawShot); }, 2));
    EXPECT_TRUE(UIHud::isQTEActive);
    RunFrames();
    const Ref<Widget> circle = drive::RequireVisible("qteRingArea").First();
    // The widget follows the skill's progress by way of the HUD, so a small difference between the
    // two is allowed.
    EXPECT_NEAR(circle->LocalScale().x, pierce->judgeProgress(), 0.05f);
    EXPECT_LT(circle->LocalScale().x, 1);
    EXPECT_TRUE(drive::IsVisible("qteObj/effectObj"));
    // The ring stands in for the crosshair's marks, with a dot where the arrow goes.
    EXPECT_TRUE(drive::IsVisible("qteObj/aimDot"));
    EXPECT_FALSE(drive::IsVisible("CompositeBowAim/star/CancelFireContent/Content"));
    Shot("precision-pierce");
    // The draw took time in which the enemy could move, so the aim is renewed; the key's release
    // is then handled in the frame that follows.
    AimAt(target->aiView->HeadPoint->Position());
    Input::ReleaseKey(Key::Space);
    RunFrames();
    EXPECT_TRUE(pierce->isQteSuccess);
    RunFrames(4);
    const List<Ref<PrecisionPierceItem>> flying = Scene::FindComponents<PrecisionPierceItem>();
    ASSERT_FALSE(flying.IsEmpty());
    EXPECT_TRUE(flying.All([](const Ref<PrecisionPierceItem>& arrow) { return arrow->IsEnhanced(); }));
    Shot("precision-pierce-flight");
    // Each hit makes the next one harder by taking qteShrinkAmount off the outer radius, and the
    // HUD has to take over the new value. The miss further down sets it back to its base.
    EXPECT_FLOAT_EQ(pierce->outerRadius, pierce->baseOuterRadius - pierce->qteShrinkAmount);
    EXPECT_EQ(hud->currentRadius, pierce->outerRadius);
    EXPECT_TRUE(RunUntil([&] { return target->hp < health; }, 2));
    // A hit does not use the skill up: it stays active for another draw, while the miss below
    // leads to the cool-down.
    EXPECT_TRUE(pierce->isActive);

    // A release once the circle has passed the ring is a miss: a plain piercing arrow, and the cool-down.
    ASSERT_TRUE(AwaitReady());
    // The circle shrinks inwards, so a radius below the inner one means that the moment has
    // passed.
    ASSERT_TRUE(DrawUntil([&] { return pierce->currentJudgeRadius < pierce->innerRadius; }, 2));
    weapon->FireUp();
    EXPECT_FALSE(pierce->isQteSuccess);
    EXPECT_TRUE(Scene::FindComponents<PrecisionPierceItem>().Any(
        [](const Ref<PrecisionPierceItem>& arrow) { return !arrow->IsEnhanced(); }));
    EXPECT_FLOAT_EQ(pierce->outerRadius, pierce->baseOuterRadius);
    EXPECT_TRUE(RunUntil([&] { return pierce->isCDRunning; }, 0.2f));
    // The crosshair's marks come back with the cool-down.
    EXPECT_FALSE(hud->IsQTEHUdShown());
    EXPECT_TRUE(Scene::Find("CompositeBowAim/star/CancelFireContent/Content"));
    EXPECT_TRUE(RunUntil([&] { return !pierce->isCDRunning; }, pierce->currentCD + 1));
}

TEST_F(BladeAndPierceBattle, AThrowsPreviewAndAPiercingArrowsEndWhenTheBattlesResultComes) {
    // Goes into the second slot before Play, which takes the first slot for the throwing card and
    // then enters the mission.
    SkillManager::Instance().EquipSkill(kPrecisionPierce, 2);
    Play(100501);
    const Ref<ThrowingController> hand = role->throwingController.Lock();
    ASSERT_TRUE(hand->isActive);
    EXPECT_TRUE(hand->entity->IsActiveSelf());
    const Ref<PrecisionPierce> pierce =
        SkillManager::Instance().allSkillBehaviors[kPrecisionPierce].As<PrecisionPierce>();
    pierce->Enter();
    ASSERT_TRUE(pierce->previewPierceArrow);
    // Kept in a local because the skill may drop its own reference when it ends; this one can
    // still tell whether the entity was destroyed.
    const Ref<Entity> preview = pierce->previewPierceArrow->entity;
    Win();
    EXPECT_FALSE(hand->isActive);
    EXPECT_FALSE(hand->entity->IsActiveSelf());
    EXPECT_FALSE(pierce->isSkillActive);
    EXPECT_FALSE(preview);
}

TEST_F(BladeAndPierceBattle, TheHeatGaugeFillsWithTheCrossbowsShotsWhileOverheatingRunsAndGoesWithIt) {
    // The weapon is chosen before Play enters the mission, so that the battle starts with the
    // crossbow and its shots can heat the gauge.
    WeaponSystem::Instance().currentWeapon = WeaponSystem::Instance().GetWeapon(kCrossbow);
    const Ref<Overheating> heat = Play(100201).As<Overheating>();
    ASSERT_TRUE(heat->isActive);
    const Ref<OverHeatingUI> gauge = hud->overHeatingUI.Lock();
    ASSERT_TRUE(gauge);
    EXPECT_EQ(gauge->cg->alpha, 1);
    ShootAt(LivingEnemies().First());
    RunFrames(2);
    EXPECT_GT(heat->hotValue, 0);
    // The fill is the heat as a share of its maximum: a quarter of hotMax shows as 0.25.
    EXPECT_NEAR(gauge->fillIcon->FillAmount(), heat->hotValue / static_cast<float>(heat->hotMax), 1e-4f);
    Shot("overheating-gauge");
    ASSERT_TRUE(RunUntil([&] { return !heat->isActive; }, heat->currentDuration + 1));
    // The widget stays in the HUD and is hidden through its alpha, with the fill emptied as well.
    EXPECT_EQ(gauge->cg->alpha, 0);
    EXPECT_EQ(gauge->fillIcon->FillAmount(), 0);
}

}  // namespace
}  // namespace game
