/*
 * Implements two protective skills, a shield over the defended target and its obstacles and a heal
 * for the target, each with one timed routine for the player and one for a defender. A routine
 * holds the user's weapon away while the skill's clip plays and calls `Use` at the moment the
 * effect should happen; `Use` spends the charge through the base class and then applies the
 * effect. The heal also carries a flask through its routine, held weakly in `effectItem`, from the
 * user's hand to the target. `RunUse` owns the running routine, so disposing of the skill stops it
 * between steps.
 */
#include "game/battle/kinds/gve/skills/GVESkillGuards.h"

#include "engine/animation/AnimatorController.h"
#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/control/FightingController.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/battle/camera/PlayerCameraCtrl.h"
#include "game/battle/kinds/gve/BattleGVEAIController.h"
#include "game/battle/kinds/gve/fighters/GVEAIDefender.h"
#include "game/core/Layer.h"
#include "game/fx/audio/AudioController.h"
#include "game/gve/GVETarget.h"
#include "game/gve/ShieldStateParam.h"
#include "game/gve/effects/GVEEffects.h"
#include "game/player/Role.h"
#include "game/player/elements/SpecialStateElement.h"

namespace game {
namespace {

// The growth time serves as both tween length and wait, so the flask is full size before it rises.
// The rise takes 0.3 s of the 0.7 s wait that follows it.
constexpr float kGrowSeconds = 0.9f;
constexpr float kRiseSeconds = 0.3f;
constexpr float kPlayerRise = 0.3f;
constexpr float kDefenderRise = 6;
constexpr float kDefenderFromHand = 0.15f;
constexpr float kPourSeconds = 2;

bool Standing(const Ref<GVETarget>& target) { return target && !target->isDead; }

// A target that is dead, or has no special state element, is passed over. The user travels with
// the state, next to the shield's value and damage.
void RaiseShield(const Ref<GVETarget>& target, const Ref<IRole>& user, float seconds, float value, float damage) {
    if (!Standing(target) || !target->specialStateElement) return;
    target->specialStateElement->AddTimerState(SpecialStateID::GVEShield, seconds,
                                               {Value(New<ShieldStateParam>(user, value, damage))});
}

}  // namespace

// The shield

void GVESkillElement_Shield::Construct() {
    GVESkillElementBase::Construct();
    timer = info.gveproperty[0];
    value = info.gveproperty[1];
    damage = info.gveproperty[2];
}

// The charge is spent even when there is no unit controller to find targets through; then no
// shield rises and no sound plays.
void GVESkillElement_Shield::Use() {
    GVESkillElementBase::Use();
    const Ref<BattleGVEAIController> units = Units();
    if (!units) return;
    const Ref<IRole> user = owner.Lock();
    RaiseShield(units->gveTarget, user, timer, value, damage);
    for (const Ref<GVETarget>& obstacle : units->obstavleList.Snapshot())
        RaiseShield(obstacle, user, timer, value, damage);
    AudioController::Instance().PlayOneShot(AudioName::Skill_HuDunShengCheng);
}

// A full charge is not enough: at least one living monster must be fighting a living target, so
// the shield is not spent while nothing is under attack.
bool GVESkillElement_Shield::NPCJudgeCanUseSkill() const {
    if (!GVESkillElementBase::NPCJudgeCanUseSkill()) return false;
    const Ref<BattleGVEAIController> units = Units();
    return units && units->curAIList.Any([](const Ref<AIBase>& ai) {
        if (!ai || ai->isDead || !ai->AiCtrl || !ai->AiCtrl->FightingCtrl) return false;
        const Ref<IBiology> target = ai->AiCtrl->FightingCtrl->Target();
        return target && !target->isDead;
    });
}

void GVESkillElement_Shield::PlayerUseSkill() { RunUse(PlayerUse(this)); }

void GVESkillElement_Shield::NPCUseSkill() { RunUse(DefenderUse(this)); }

// Counted from the start, the bow is hidden at 0.6 s, the shield rises at 1.1, the bow returns at
// 2.6 and the buff goes at 3.1. `self` is a `Ref` taken by value, which the coroutine keeps in its
// frame, so the skill outlives each wait.
Routine GVESkillElement_Shield::PlayerUse(Ref<GVESkillElement_Shield> self) {
    if (!self->OpenPlayerUse()) co_return;
    const Ref<AnimatorController> arms = self->PlayerBodyController();
    co_await Seconds(kPutDownSeconds);
    self->HidePlayerWeapon("FYZ_FY");
    AudioController::Instance().PlayOneShot(AudioName::Skill_HuDunShouBu);
    co_await Seconds(0.5f);
    self->Use();
    co_await Seconds(1.5f);
    self->TakeOutPlayerWeapon(arms);
    co_await Seconds(0.5f);
    self->EndPlayerUse();
}

Routine GVESkillElement_Shield::DefenderUse(Ref<GVESkillElement_Shield> self) {
    self->OpenDefenderUse("FYZ_FY_3");
    co_await Seconds(0.5f);
    self->Use();
    co_await Seconds(1.5f);
    // These steps stand in for `CloseDefenderUse`, which would call `Use` again and raise the
    // shield a second time.
    self->isUsingSkill = false;
    self->ResumeDefender();
    self->ShowDefenderWeapon(true);
}

// The class name itself becomes the key, so renaming the class breaks any skill row that names it.
REGISTER_GVE_SKILL(GVESkillElement_Shield);

// The heal

void GVESkillElement_AddHP::Construct() {
    GVESkillElementBase::Construct();
    // The target is taken once, at construction. If there is none by then, `Use` spends the charge
    // and heals nothing.
    if (const Ref<BattleGVEAIController> units = Units()) target = units->gveTarget;
    addHPValue = info.gveproperty[0];
}

// The base stops the routine first, so no later step can load another flask after this one is
// dropped.
void GVESkillElement_AddHP::Dispose() {
    GVESkillElementBase::Dispose();
    DropFlask();
}

void GVESkillElement_AddHP::Use() {
    GVESkillElementBase::Use();
    const Ref<GVETarget> healed = target.Lock();
    // `addHPValue` is a share of full health, and the cast drops the fraction: 0.5 of 255 heals
    // 127.
    if (Standing(healed)) healed->AddHp(static_cast<int>(static_cast<float>(healed->maxHp) * addHPValue));
}

bool GVESkillElement_AddHP::NPCJudgeCanUseSkill() const {
    if (!GVESkillElementBase::NPCJudgeCanUseSkill()) return false;
    const Ref<GVETarget> healed = target.Lock();
    // The defender waits until the whole heal fits. With a share of 0.25 it heals only below 75%
    // health. The cast to float keeps the division from being done in whole numbers.
    return Standing(healed) && healed->maxHp > 0 && healed->hp / static_cast<float>(healed->maxHp) < 1 - addHPValue;
}

Ref<GVESkillAddHPItem> GVESkillElement_AddHP::LoadFlask() {
    // A flask may still be pouring from an earlier use that was cut off, and its routine can no
    // longer remove it.
    DropFlask();
    const Ref<Entity> made = SpawnGVEPrefab(kTemplate, Vec3(0));
    const auto flask = made ? made->Get<GVESkillAddHPItem>() : nullptr;
    effectItem = flask;
    return flask;
}

void GVESkillElement_AddHP::DropFlask() {
    if (const Ref<GVESkillAddHPItem> flask = effectItem.Lock()) flask->entity->Destroy();
    effectItem = nullptr;
}

// Without a view to land on, the flask stays where it is and still changes to its healing look.
void GVESkillElement_AddHP::LandFlask() {
    const Ref<GVESkillAddHPItem> flask = effectItem.Lock();
    const Ref<GVETarget> healed = target.Lock();
    if (!flask) return;
    if (healed && healed->view()) flask->entity->SetPosition(healed->view()->Position());
    flask->SwitchState(GVESkillAddHPItem::State::AddHp);
}

void GVESkillElement_AddHP::PlayerUseSkill() { RunUse(PlayerUse(this)); }

void GVESkillElement_AddHP::NPCUseSkill() { RunUse(DefenderUse(this)); }

// The flask appears at 1.0 s, is full size at 1.9 and is let go at 2.6, when the bow returns. At
// 3.1 it lands, the heal is given and the buff goes; the flask is removed at 5.1. The last two
// seconds therefore run without the buff, and a new use may replace them.
Routine GVESkillElement_AddHP::PlayerUse(Ref<GVESkillElement_AddHP> self) {
    if (!self->OpenPlayerUse()) co_return;
    const Ref<AnimatorController> arms = self->PlayerBodyController();
    co_await Seconds(kPutDownSeconds);
    self->HidePlayerWeapon("CX_JX");
    co_await Seconds(0.4f);

    const Ref<GVESkillAddHPItem> flask = self->LoadFlask();
    const Ref<Role> role = self->PlayerOwner();
    if (flask) {
        const Ref<Entity> body = flask->entity;
        // The left weapon point is preferred, then the camera. With neither, the flask stays at
        // the origin where it was spawned.
        const Ref<Entity> hand = role && role->weaponLeftPoint ? role->weaponLeftPoint.Lock()
                                 : role && role->camera        ? Ref<Entity>(role->camera->entity)
                                                               : nullptr;
        body->SetLayerRecursively(Layer::kPlayer);
        if (hand) {
            body->SetPosition(hand->Position());
            body->SetRotation(LookRotation(hand->Forward(), hand->Right()));
        }
        flask->SwitchState(GVESkillAddHPItem::State::Hand);
        body->SetLocalScale(Vec3(0));
        body->TweenScale(kFlaskScale, kGrowSeconds);
    }
    AudioController::Instance().PlayOneShot(AudioName::ShuiJingJiaXueShouBu);
    co_await Seconds(kGrowSeconds);

    // The entity is tested again after each wait, since it can be destroyed while the routine
    // still holds the component.
    if (flask && flask->entity)
        flask->entity->TweenPosition(flask->entity->Position() + kPlayerRise * kUp, kRiseSeconds);
    co_await Seconds(0.7f);

    if (flask && flask->entity) {
        // The flask loses the tilt it took from the hand and leaves the player's layer before it
        // is moved to the target.
        flask->entity->SetEuler(Vec3(0));
        flask->entity->SetLayerRecursively(Layer::kDefault);
    }
    self->TakeOutPlayerWeapon(arms);
    co_await Seconds(0.5f);

    self->LandFlask();
    AudioController::Instance().PlayOneShot(AudioName::ShuiJingJiaXueShuiJing);
    self->Use();
    self->EndPlayerUse();
    co_await Seconds(kPourSeconds);
    self->DropFlask();
}

// The flask appears at 0.4 s, begins its rise at 1.3, lands at 2.5 and is removed at 4.5.
Routine GVESkillElement_AddHP::DefenderUse(Ref<GVESkillElement_AddHP> self) {
    self->OpenDefenderUse("CX_JX_3");
    co_await Seconds(0.4f);

    const Ref<GVESkillAddHPItem> flask = self->LoadFlask();
    const Ref<GVEAIDefender> defender = self->DefenderOwner();
    const Ref<AITransform> view = defender ? defender->aiView.Lock() : nullptr;
    if (flask) {
        const Ref<Entity> body = flask->entity;
        const Ref<Entity> hand = view && view->LeftHandPoint ? view->LeftHandPoint.Lock()
                                 : view                      ? Ref<Entity>(view->entity)
                                                             : nullptr;
        if (hand) {
            // Set slightly to the hand's right, unlike the player's flask, which sits at the hand
            // point itself.
            body->SetPosition(hand->Position() + kDefenderFromHand * hand->Right());
            body->SetRotation(LookRotation(hand->Forward(), hand->Right()));
        }
        flask->SwitchState(GVESkillAddHPItem::State::Hand);
        body->SetLocalScale(Vec3(0));
        body->TweenScale(kFlaskScale, kGrowSeconds);
    }
    co_await Seconds(kGrowSeconds);

    if (flask && flask->entity)
        flask->entity->TweenPosition(flask->entity->Position() + kDefenderRise * kUp, kRiseSeconds);
    co_await Seconds(0.7f);

    if (flask && flask->entity) flask->entity->SetEuler(Vec3(0));
    // The heal happens here, through the overridden `Use`, half a second before the flask lands.
    // `LandFlask` therefore only moves and switches the flask, and no second `Use` follows.
    self->CloseDefenderUse();
    co_await Seconds(0.5f);

    self->LandFlask();
    co_await Seconds(kPourSeconds);
    self->DropFlask();
}

REGISTER_GVE_SKILL(GVESkillElement_AddHP);

// At most one of the three looks is active after a switch, and a look that the prefab lacks is
// skipped.
void GVESkillAddHPItem::SwitchState(State state) {
    if (handObj) handObj->SetActive(state == State::Hand);
    if (flyObj) flyObj->SetActive(state == State::Fly);
    if (addHPObj) addHPObj->SetActive(state == State::AddHp);
}

REGISTER_CLASS(GVESkillAddHPItem);

}  // namespace game
