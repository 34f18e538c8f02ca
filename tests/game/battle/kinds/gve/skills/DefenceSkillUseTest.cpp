// Each defence skill used in a battle: what the player's use and a defender's use strike, heal or shield, and that a
// use stops with its skill.

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/input/Key.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/ai/actor/AIInfo.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/control/BehaviorController.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/battle/BattleController.h"
#include "game/battle/aspects/BattleFireCtrl.h"
#include "game/battle/hit/HitRecords.h"
#include "game/battle/kinds/gve/BattleGVEAIController.h"
#include "game/battle/kinds/gve/BattleGVEController.h"
#include "game/battle/kinds/gve/GVEAspects.h"
#include "game/battle/kinds/gve/GVESteps.h"
#include "game/battle/kinds/gve/fighters/GVEAIBase.h"
#include "game/battle/kinds/gve/fighters/GVEAIDefender.h"
#include "game/battle/kinds/gve/skills/GVESkillArrows.h"
#include "game/battle/kinds/gve/skills/GVESkillCrystal.h"
#include "game/battle/kinds/gve/skills/GVESkillEagle.h"
#include "game/battle/kinds/gve/skills/GVESkillGuards.h"
#include "game/battle/kinds/gve/skills/GVESkillKnife.h"
#include "game/core/Layer.h"
#include "game/core/events/Events.h"
#include "game/data/enums/BuffEnums.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/MagickaTables.h"
#include "game/devtools/DeveloperActions.h"
#include "game/gve/DefenceField.h"
#include "game/gve/GVELevelInfo.h"
#include "game/gve/GVETarget.h"
#include "game/gve/ShieldStateParam.h"
#include "game/player/Role.h"
#include "game/player/animation/PlayerAnimationCtrl.h"
#include "game/player/elements/SpecialStateElement.h"
#include "game/player/weapons/Weapon.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "support/Game.h"

namespace game {
namespace {

using support::RunFrames;
using support::RunSeconds;
using support::RunUntil;

using testing_defence::kTough;

// Adds to the defence field what the skill tests share: a charged skill for the player, the HP a
// monster has lost, and a count of departing eagles. Tests replace a skill's numbers so that the
// expected damage can be worked out by hand.
class DefenceSkillUse : public testing_defence::DefenceField {
protected:
    /// A skill of the player's with its row's numbers at level 1, some of them replaced.
    template <class Skill>
    static Ref<Skill> PlayerSkill(std::string_view element, std::initializer_list<std::pair<int, float>> numbers = {}) {
        const Ref<MagickaSkillData> row =
            Table<MagickaSkillData>().Where([&](const MagickaSkillData& each) { return each.element == element; });
        // A non-fatal check, since GoogleTest's fatal assertions can stand only in functions that
        // return void.
        EXPECT_TRUE(row) << element;
        MagickaSkillInfo info(row, 1);
        // The numbers go into this skill's own info before the skill is built, so its constructor
        // already sees them.
        for (const auto& [index, value] : numbers) info.gveproperty[index] = value;
        const Ref<Skill> skill = New<Skill>(Me(), std::move(info));
        Me()->elements.Add(skill);
        // Filled at once, so a test can use the skill without waiting for it to charge.
        skill->currentValue = skill->totalValue;
        return skill;
    }

    static float Lost(const Ref<GVEAIBase>& monster, float from) { return from - monster->hp; }
    static Ref<BattleFireCtrl> Fire() { return BattleCtrl<BattleFireCtrl>(); }

    /// From now on `eagleLeaves` counts the eagles that fly away.
    void CountEagleLeaves() {
        // The listener's owner is kept in the fixture, so it lives on after this method returns.
        leaveCounter = New<Object>();
        Events::Event_GVE_EagleLeave.Register({leaveCounter, [this] { ++eagleLeaves; }});
    }
    int eagleLeaves = 0;

private:
    Ref<Object> leaveCounter;
};

TEST_F(DefenceSkillUse, TheEagleStrikesTheMarkedMonsterItsNumberOfTimesAndLeaves) {
    const Ref<GVEAIBase> marked = Monster({0, 0, 0});
    // Number 0 is how many strikes the eagle makes and number 1 what each costs: 3 times 7 is the
    // 21 expected below.
    const auto eagle = PlayerSkill<GVESkillElement_Eagle>("GVESkillElement_Eagle", {{0, 3}, {1, 7}});
    eagle->PlayerUseSkill();
    RunSeconds(1);
    // The refused press must leave the charge whole and set no skill buff, or the real use below
    // could not start.
    EXPECT_TRUE(eagle->canUse()) << "with nothing marked the press does nothing";
    EXPECT_FALSE(Me()->ContainBuff(BuffID::PVPSkill));

    eagle->SwitchTarget(marked);
    const float hp = marked->hp;
    // Registered before the use, so that the eagle's leaving cannot be missed.
    CountEagleLeaves();
    eagle->PlayerUseSkill();
    ASSERT_TRUE(RunUntil([&] { return eagleLeaves > 0; }, 30)) << "it leaves after its strikes";
    EXPECT_FLOAT_EQ(Lost(marked, hp), 21) << "three strikes of seven";
    EXPECT_FALSE(Me()->ContainBuff(BuffID::PVPSkill));
    EXPECT_LT(eagle->currentProgress(), 1);
    RunSeconds(3);
    EXPECT_FLOAT_EQ(Lost(marked, hp), 21) << "and strikes no more";
}

TEST_F(DefenceSkillUse, AMonsterThatFallsWhileTheEagleCirclesStillCostsItsSwoop) {
    const Ref<GVEAIBase> marked = Monster({0, 0, 0});
    const auto eagle = PlayerSkill<GVESkillElement_Eagle>("GVESkillElement_Eagle", {{0, 2}, {1, 7}});
    eagle->SwitchTarget(marked);
    const float hp = marked->hp;
    CountEagleLeaves();
    eagle->PlayerUseSkill();
    // The first loss of HP shows that one of the two strikes is done.
    ASSERT_TRUE(RunUntil([&] { return marked->hp < hp; }, 20));
    const auto bird = eagle->eagle->Get<GVESkillEagleAttack>();
    // The monster has to die between two strikes, so the kill waits until the eagle is back in its
    // circle.
    ASSERT_TRUE(RunUntil([&] { return !bird->isOnAttack; }, 10)) << "it circles after the first strike";
    // Ten times `kTough` makes sure that this one hit kills.
    HitPipeline::Resolve(Hit::Dealt(marked, Me(), HitMaterial::Body, New<DamageArrow>(Me(), kTough * 10)));
    ASSERT_TRUE(marked->isDead);
    EXPECT_TRUE(RunUntil([&] { return eagleLeaves > 0; }, 10)) << "the swoop at nothing is its second and last";
    EXPECT_EQ(bird->currentAttackNumber, 2);
}

TEST_F(DefenceSkillUse, APlayersUseTakesTheDragsAndTheArmsAndGivesThemBack) {
    const auto fire = BattleCtrl<BattleFireCtrl>();
    ASSERT_TRUE(fire);
    ASSERT_TRUE(fire->scrollDragEvent) << "a node has begun: drags turn the player";
    const auto arms = Me()->weapon->animatorCtrl->RoleCtrl->animator.Lock();
    // Remembered before any use, to check later that the very same controller is given back.
    const Ref<AnimatorController> own = arms->Controller();
    ASSERT_TRUE(Me()->GVE_SkillAnimator);

    const auto shield = PlayerSkill<GVESkillElement_Shield>("GVESkillElement_Shield");
    shield->PlayerUseSkill();
    RunSeconds(0.3f);
    shield->PlayerUseSkill();  // a second press while the use runs is refused and leaves that use be
    // Drags are already muted 0.3 seconds into the use, while the arms' controller is checked half
    // a second later.
    EXPECT_TRUE(fire->MutePlayerFire());
    EXPECT_FALSE(fire->scrollDragEvent);
    RunSeconds(0.5f);
    EXPECT_EQ(arms->Controller(), Me()->GVE_SkillAnimator);
    ASSERT_TRUE(RunUntil([] { return !Me()->ContainBuff(BuffID::PVPSkill); }, 5));
    EXPECT_TRUE(fire->scrollDragEvent);
    EXPECT_EQ(arms->Controller(), own);
    EXPECT_LT(shield->currentProgress(), 1);

    // The knife slashes with the fire button, so its mode leaves the drags alone; the katana shows while it lasts.
    const auto knife = PlayerSkill<GVESkillElement_Knife>("GVESkillElement_Knife", {{0, 3}, {1, 5}, {2, 1}});
    // One slash of three is used here, so the mode ends by its own time and not because the
    // slashes run out.
    knife->PlayerUseSkill();
    RunSeconds(1.7f);
    EXPECT_TRUE(fire->scrollDragEvent);
    ASSERT_TRUE(Me()->GVE_Knife);
    EXPECT_TRUE(Me()->GVE_Knife->IsActiveSelf());
    // The skill keeps the controller it replaced while the use lasts and lets go of it at the end.
    EXPECT_EQ(knife->usingAnimator, own);
    Tap("GVEHUDUI/fireContent/fire");
    EXPECT_EQ(knife->attackIndex, 1) << "the fire button slashes";
    ASSERT_TRUE(RunUntil([] { return !Me()->ContainBuff(BuffID::PVPSkill); }, 5));
    EXPECT_FALSE(Me()->GVE_Knife->IsActiveSelf());
    EXPECT_EQ(arms->Controller(), own);
    EXPECT_FALSE(knife->usingAnimator);
}

TEST_F(DefenceSkillUse, TheVolleyStrikesTheMarkAndItsNearestAndADefendersLeavesItsTargetOut) {
    const Ref<GVEAIBase> marked = Monster({0, 0, 0});
    List<Ref<GVEAIBase>> near;
    // The distances from the mark rise in steps of 2, so the order of the nearest is beyond doubt.
    // With three targets allowed, the group is the mark and those at 2 and 4.
    for (float x : {2.0f, 4.0f, 6.0f, 8.0f, 10.0f}) near.Add(Monster({x, 0, 0}));
    const auto volley = PlayerSkill<GVESkillElement_ArrowAttack>("GVESkillElement_ArrowAttack", {{0, 3}, {1, 9}});
    volley->SwitchTarget(marked);
    ASSERT_EQ(volley->markedAIs.Count(), 3);
    const auto marks = Me()->GetElement<GVEagleElement>();
    ASSERT_TRUE(marks);
    EXPECT_TRUE(marks->IsMarked(marked) && marks->IsMarked(near[0]) && marks->IsMarked(near[1]));
    EXPECT_EQ(marks->markedRoles.Count(), 3) << "the marks show the same three";

    List<float> before;
    // The marked monster comes first, so `near[i]` has its starting HP at `before[i + 1]`.
    before.Add(marked->hp);
    for (const auto& each : near) before.Add(each->hp);
    volley->PlayerUseSkill();
    ASSERT_TRUE(RunUntil([&] { return !Me()->ContainBuff(BuffID::PVPSkill); }, 10));
    // The copies are still on their way.
    RunSeconds(1);
    EXPECT_FLOAT_EQ(Lost(marked, before[0]), 9);
    EXPECT_FLOAT_EQ(Lost(near[0], before[1]), 9);
    EXPECT_FLOAT_EQ(Lost(near[1], before[2]), 9);
    // The monster at 6 is fourth in the order and must lose nothing.
    EXPECT_FLOAT_EQ(Lost(near[2], before[3]), 0) << "beyond the three nearest";
    EXPECT_EQ(marks->markedRoles.Count(), 0) << "the marks go with the use";

    const List<GVESkillElement_ArrowAttack::MarkedAI> group = volley->GetNPCAttackList(marked);
    // The count stays three although the target is left out, so the monster at 6 moves up to fill
    // the place.
    ASSERT_EQ(group.Count(), 3);
    EXPECT_FALSE(group.Any([&](const auto& entry) { return entry.ai.Lock() == marked; })) << "never the target";
    EXPECT_EQ(group[0].ai.Lock(), near[0]);
}

// A monster close below the player, as one at the crystal is seen: the camera's ray passes through the player's own
// body before it meets the monster.
TEST_F(DefenceSkillUse, TheVolleyAndTheEagleMarkAMonsterCloseBelowThePlayer) {
    const Ref<Camera> camera = Camera::Main();
    ASSERT_TRUE(camera);
    const Ref<Collider> own = Me()->entity->Get<Collider>();
    ASSERT_TRUE(own);
    ASSERT_EQ(own->entity->Layer(), Layer::kPlayer);
    // The centre is subtracted because `Monster` takes a place relative to it. The monster ends up
    // 0.3 to the side of the player and 2.5 away along z.
    const Ref<GVEAIBase> close = Monster(Me()->entity->Position() - Centre() + Vec3(0.3f, 0, 2.5f));
    const Vec3 monster = close->view()->Position() + Vec3(0, 1, 0);
    const Vec3 chest = own->WorldBounds().center + Vec3(0, 0.4f, 0);
    // The camera goes 1.5 behind the chest on the line from the monster through it, so looking at
    // the monster sends the ray through the player.
    camera->entity->SetPosition(chest - Normalized(monster - chest) * 1.5f);
    camera->entity->LookAt(monster);
    const RaycastHit first = Physics::Raycast(camera->entity->Position(), camera->entity->Forward(), 100);
    ASSERT_TRUE(first);
    // Makes sure of the situation itself: if the ray missed the player's body, the marking below
    // would prove nothing about passing through it.
    ASSERT_EQ(first.collider, own) << "the ray meets the player's body first";

    const std::pair<const char*, Ref<GVESkillElementMarkable>> skills[] = {
        {"volley", PlayerSkill<GVESkillElement_ArrowAttack>("GVESkillElement_ArrowAttack")},
        {"eagle", PlayerSkill<GVESkillElement_Eagle>("GVESkillElement_Eagle")}};
    for (const auto& [name, skill] : skills) {
        SCOPED_TRACE(name);
        // Each skill has to look past the first hit and settle on the monster behind the player.
        skill->MarkTarget();
        EXPECT_EQ(skill->aimTarget.Lock(), close);
    }
}

TEST_F(DefenceSkillUse, TheRainStrikesWithinItsRadiusAndSlowsOnlyThoseItSpares) {
    // Number 1 sets the radius to 4, so these two stand on either side of the edge: 3.9 is struck
    // and 4.0 is not.
    const Ref<GVEAIBase> inside = Monster({3.9f, 0, 0}), outside = Monster({-4.0f, 0, 0});
    const Ref<GVEAIBase> frail = Monster({0, 0, 1});
    // With 1 HP it dies at the first strike of 5, which gives a monster killed by the rain itself.
    frail->hp = 1;
    const auto rain =
        PlayerSkill<GVESkillElement_ArrowRain>("GVESkillElement_ArrowRain", {{0, 3}, {1, 4}, {2, 5}, {3, 0.4f}});
    const float insideHp = inside->hp, outsideHp = outside->hp;
    const Ref<GVEAIBase> centre = Monster({0, 0, 0});
    centre->hp = kTough;
    // Called directly on a chosen monster, which leaves out the aiming and the player's animation.
    rain->DropRain(centre);
    RunSeconds(0.5f);
    EXPECT_TRUE(frail->isDead);
    EXPECT_FALSE(SpecialStateElement::Holds(frail, SpecialStateID::SlowSpeed)) << "a killed monster gets no slow";
    EXPECT_TRUE(SpecialStateElement::Holds(inside, SpecialStateID::SlowSpeed));
    RunSeconds(3);
    EXPECT_FLOAT_EQ(Lost(outside, outsideHp), 0) << "4.0 from the centre is outside";
    // Each strike costs 5, so a loss of 40 or 45 passes; the range allows for frame timing.
    const float strikes = Lost(inside, insideHp) / 5;
    EXPECT_GE(strikes, 8);
    EXPECT_LE(strikes, 9);
    // Four seconds in all since the rain began, by when the slow must have gone from a monster
    // that was struck.
    RunSeconds(0.5f);
    EXPECT_FALSE(SpecialStateElement::Holds(inside, SpecialStateID::SlowSpeed)) << "the slow ends with the rain";
}

TEST_F(DefenceSkillUse, TheCrystalHangsOverTheTargetAndFiresAtTheNearestUntilItsTimeIsUp) {
    const auto crystal =
        PlayerSkill<GVESkillElement_Crystal>("GVESkillElement_Crystal", {{0, 5}, {1, 30}, {2, 4}, {3, 1}});
    crystal->PlayerUseSkill();
    RunFrames();
    EXPECT_TRUE(Fire()->MutePlayerFire()) << "drags turn the player no more while the skill is used";
    EXPECT_FALSE(Fire()->scrollDragEvent);
    // The crystal comes some time after the press. Until then `skillItem` is empty, and the charge
    // is still unspent.
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(crystal->skillItem); }, 3));
    const Ref<GVESkillCrystalItem> item = crystal->skillItem.Lock();
    EXPECT_FALSE(crystal->canUse()) << "the charge goes when the crystal appears";
    // It starts to attack once it has reached its place, so the height is measured after this
    // wait.
    ASSERT_TRUE(RunUntil([&] { return item->startAttack; }, 10));
    // Its place is 13 above the target, with half a unit of tolerance.
    EXPECT_LT(Distance(item->entity->Position(), Units()->gveTarget->view()->Position() + Vec3(0, 13, 0)), 0.5f);

    const Ref<GVEAIBase> monster = Monster({0, 0, 0});
    const float hp = monster->hp;
    // `item` still holds a reference here, yet tests false once the crystal has been destroyed.
    ASSERT_TRUE(RunUntil([&] { return !item; }, 10)) << "it vanishes after its time";
    // A bolt costs 4, so four or five bolts mean a loss of 16 or 20.
    const float bolts = Lost(monster, hp) / 4;
    EXPECT_GE(bolts, 4);
    EXPECT_LE(bolts, 5);
    ASSERT_TRUE(RunUntil([] { return !Me()->ContainBuff(BuffID::PVPSkill); }, 5));
    EXPECT_FALSE(Fire()->MutePlayerFire());
    EXPECT_TRUE(Fire()->scrollDragEvent);
}

TEST_F(DefenceSkillUse, TheKnifeThrowsItsSlashesOneAPressAndCountsThemDown) {
    const auto knife = PlayerSkill<GVESkillElement_Knife>("GVESkillElement_Knife", {{0, 3}, {1, 5}, {2, 3}});
    List<int> counts;
    const auto counter = New<Object>();
    Events::Event_GVE_PlayerKnifeCount.Register({counter, [&counts](int left, int) { counts.Add(left); }});
    knife->PlayerUseSkill();
    RunSeconds(1);
    EXPECT_TRUE(Me()->ContainBuff(BuffID::GVEKnife));
    EXPECT_FALSE(Fire()->MutePlayerFire()) << "the knife is fought with turning as ever";
    knife->PlayerAttack();
    // One second after the press the knife is not yet ready, and this attack must not use up a
    // slash. The 0.7 seconds that follow bring it to readiness.
    EXPECT_EQ(knife->attackIndex, 0) << "no slash before the knife is ready";
    RunSeconds(0.7f);
    // One press more than the three slashes allowed, spaced so that each slash can finish before
    // the next.
    for (int press = 0; press < 4; ++press) {
        knife->PlayerAttack();
        RunSeconds(0.5f);
    }
    EXPECT_EQ(knife->attackIndex, 3) << "a fourth press does nothing";
    // The first 3 is announced before any slash, then each slash counts one down. The refused
    // presses, early and late, announce nothing.
    EXPECT_EQ(counts, (List<int>{3, 2, 1, 0}));
    ASSERT_TRUE(RunUntil([] { return !Me()->ContainBuff(BuffID::PVPSkill); }, 5));
    EXPECT_FALSE(Me()->ContainBuff(BuffID::GVEKnife));
}

// The fire button of the defence's HUD slashes while the knife is out, and draws the bow again once it is put away.
TEST_F(DefenceSkillUse, TheFireKeySlashesWhileTheKnifeIsOut) {
    const auto knife = PlayerSkill<GVESkillElement_Knife>("GVESkillElement_Knife", {{0, 3}, {1, 5}, {2, 2}});
    knife->PlayerUseSkill();
    RunSeconds(1.7f);
    ASSERT_TRUE(Me()->ContainBuff(BuffID::GVEKnife));
    driver->PressKey(Key::Space);
    // Long enough for a wrongly started draw to show, which the check on the Draw buff below would
    // catch.
    RunSeconds(0.5f);
    EXPECT_EQ(knife->attackIndex, 1) << "the key slashes";
    EXPECT_FALSE(Me()->ContainBuff(BuffID::Draw));
    driver->PressKey(Key::Space);
    // The second slash is the last one allowed, so the use ends and the key goes back to the bow.
    ASSERT_TRUE(RunUntil([] { return !Me()->ContainBuff(BuffID::PVPSkill); }, 5));
    EXPECT_EQ(knife->attackIndex, 2);

    // The bow must be through with taking its arrow and reloading before the key is held, or the
    // draw would not be timed from its start.
    ASSERT_TRUE(
        RunUntil([] { return !Me()->ContainBuff(BuffID::EquipArrow) && !Me()->ContainBuff(BuffID::Reload); }, 5));
    // Held 0.2 seconds beyond the full draw; letting go of the key looses the arrow.
    driver->PressKey(Key::Space, Me()->weapon->info->GetDrawFullTime() + 0.2f);
    EXPECT_TRUE(RunUntil([] { return Me()->ContainBuff(BuffID::Shot); }, 1)) << "the bow is drawn and loosed again";
}

TEST_F(DefenceSkillUse, TheShieldCoversEveryStandingTargetAndTheHealGivesBackItsShare) {
    const auto shield = PlayerSkill<GVESkillElement_Shield>("GVESkillElement_Shield", {{0, 10}, {1, 20}, {2, 20}});
    ASSERT_FALSE(Units()->obstavleList.IsEmpty());
    // `ChangeHp` takes the amount to remove, so this fells the first obstacle and leaves the
    // others standing.
    Units()->obstavleList[0]->ChangeHp(kTough);
    // `Use` is the skill's effect alone, without the press, the animation or the charge.
    shield->Use();
    EXPECT_TRUE(SpecialStateElement::Holds(Units()->gveTarget, SpecialStateID::GVEShield));
    EXPECT_FALSE(Units()->obstavleList[0]->specialStateElement->ContentState(SpecialStateID::GVEShield))
        << "a fallen obstacle gets none";
    for (int each = 1; each < Units()->obstavleList.Count(); ++each)
        EXPECT_TRUE(Units()->obstavleList[each]->specialStateElement->ContentState(SpecialStateID::GVEShield));

    const Ref<GVETarget> target = Units()->gveTarget;
    const auto heal = PlayerSkill<GVESkillElement_AddHP>("GVESkillElement_AddHP", {{0, 0.2f}});
    // The maximum is kept in the target and in its role info, so both are set to agree.
    target->maxHp = 1003;
    target->battleRoleInfo.As<GVETargetBattleRoleInfo>()->maxHp = 1003;
    // 803 of 1003 is just above 80 %, and the defender waits. 792 is just under 79 %, and the
    // defender may heal.
    target->hp = 803;
    EXPECT_FALSE(heal->NPCJudgeCanUseSkill()) << "at 80 % a defender waits";
    target->hp = 792;
    EXPECT_TRUE(heal->NPCJudgeCanUseSkill());
    heal->info.gveproperty[0] = 0.25f;
    // The skill holds the share in a field of its own, so changing its info alone would not be
    // enough after it was built.
    heal->addHPValue = 0.25f;
    target->hp = 500;
    heal->Use();
    // A quarter of 1003 is 250.75, and the target gains 250: the fraction is dropped.
    EXPECT_FLOAT_EQ(target->hp, 750);
    target->hp = 903;
    heal->Use();
    // 903 + 250 would be 1153, so the heal stops at the maximum.
    EXPECT_FLOAT_EQ(target->hp, 1003) << "never beyond the full";
}

TEST_F(DefenceSkillUse, ADefendersUsePausesItsThinkingSpendsTheChargeAndAnEagleWithoutATargetFindsOne) {
    ASSERT_FALSE(Units()->defenderList.IsEmpty());
    const auto defender = Units()->defenderList[0].As<GVEAIDefender>();
    ASSERT_TRUE(defender && defender->HasCtrls());
    // The defender has to be thinking already, or the pause checked below could not be told from
    // its resting state.
    defender->UnFreeze();
    // Like `PlayerSkill` but stops at the info, because these skills belong to the defender and
    // not to the player.
    const auto withRow = [&](std::string_view element, std::initializer_list<std::pair<int, float>> numbers) {
        const Ref<MagickaSkillData> row =
            Table<MagickaSkillData>().Where([&](const MagickaSkillData& each) { return each.element == element; });
        MagickaSkillInfo info(row, 1);
        for (const auto& [index, value] : numbers) info.gveproperty[index] = value;
        return info;
    };
    const auto shield = New<GVESkillElement_Shield>(defender, withRow("GVESkillElement_Shield", {}));
    defender->elements.Add(shield);
    shield->currentValue = shield->totalValue;
    shield->NPCUseSkill();
    EXPECT_TRUE(shield->isUsingSkill);
    // The tree pauses as soon as the use begins and must leave that state when the use is over.
    EXPECT_EQ(defender->AiCtrl->BehavCtrl->BtInfo->CurrentState, BehaviorState::PAUSE);
    ASSERT_TRUE(RunUntil([&] { return !shield->isUsingSkill; }, 5));
    EXPECT_TRUE(SpecialStateElement::Holds(Units()->gveTarget, SpecialStateID::GVEShield));
    EXPECT_FALSE(shield->canUse());
    EXPECT_NE(defender->AiCtrl->BehavCtrl->BtInfo->CurrentState, BehaviorState::PAUSE) << "it thinks again";

    const Ref<GVEAIBase> prey = Monster({0, 0, 0});
    const auto eagle = New<GVESkillElement_Eagle>(defender, withRow("GVESkillElement_Eagle", {{0, 2}, {1, 5}}));
    defender->elements.Add(eagle);
    const float hp = prey->hp;
    eagle->NPCUseSkill();
    // The defender's use ends before the eagle has done its work, so the strikes are awaited
    // separately below.
    ASSERT_TRUE(RunUntil([&] { return !eagle->isUsingSkill; }, 5));
    // Sent at nothing, it looks round from where it is; led to the monster, it strikes it.
    if (eagle->eagle) eagle->eagle->SetPosition(prey->view()->Position());
    // Number 0 allows two strikes and number 1 makes each cost 5, so at least 10 HP must go.
    EXPECT_TRUE(RunUntil([&] { return prey->hp <= hp - 10; }, 20)) << "two strikes of five";
}

TEST_F(DefenceSkillUse, AUseStopsWithItsSkill) {
    const auto crystal = PlayerSkill<GVESkillElement_Crystal>("GVESkillElement_Crystal");
    crystal->PlayerUseSkill();
    // Stops the use while the crystal has yet to appear.
    RunSeconds(0.3f);
    crystal->Dispose();
    // Long enough for the crystal to have come if the use had gone on.
    RunSeconds(3);
    EXPECT_FALSE(crystal->skillItem) << "no crystal comes after the skill has gone";
    // The charge is spent when the crystal appears, so a use cut off before that leaves it full.
    EXPECT_TRUE(crystal->canUse());
}

}  // namespace
}  // namespace game
