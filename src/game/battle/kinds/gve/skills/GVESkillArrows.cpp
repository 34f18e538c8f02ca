/*
 * Runs two bow skills as coroutines, each with a run for the player and one for a defender. A run
 * borrows or spawns its arrow through SkillArrow::Of, cuts it loose from the hand, moves it by
 * tween and gives it back with Return. Between those steps the volley clones the arrow into homing
 * copies for the monsters in markedAIs, which has to be filled beforehand, while the rain spawns
 * an area item where the target is or was. The numbers of both skills are read from
 * info.gveproperty in Construct.
 */
#include "game/battle/kinds/gve/skills/GVESkillArrows.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/ai/actor/view/RoleAITransform.h"
#include "game/battle/BattleController.h"
#include "game/battle/aspects/BattleEffectCtrl.h"
#include "game/battle/camera/PlayerCameraCtrl.h"
#include "game/battle/hit/HitRecords.h"
#include "game/battle/kinds/gve/BattleGVEAIController.h"
#include "game/battle/kinds/gve/fighters/GVEAIDefender.h"
#include "game/core/Layer.h"
#include "game/core/pools/EffectController.h"
#include "game/core/pools/EffectName.h"
#include "game/fx/audio/AudioController.h"
#include "game/gve/effects/GVEEffects.h"
#include "game/player/Role.h"
#include "game/player/elements/SpecialStateElement.h"

namespace game {
namespace {

// The player runs pass this turn to both Nock and Return, so the arrow goes back as it was held.
// Defender runs return theirs with a zero turn.
constexpr Vec3 kArrowInHand{0, -90, 0};
constexpr float kHitEffectScale = 3;

void Show(const Weak<Entity>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

// The arrow in the hand

SkillArrow SkillArrow::Of(const Ref<IRole>& owner) {
    SkillArrow held;
    if (const auto role = owner.As<Role>()) {
        held.arrow = role->GVE_ArrowRainArrow;
        held.bow = role->GVE_ArrowRainBow;
        held.trail = role->GVE_ArrowRainTrailer;
    } else if (const auto defender = owner.As<GVEAIDefender>()) {
        // A defender whose view is gone or of another type leaves all fields empty and falls
        // through to the spawned arrow below.
        if (const auto view = defender->aiView.Lock().As<AIDefenderTransform>()) {
            held.arrow = view->ArrowRain_Arrow;
            held.bow = view->ArrowRain_Bow;
            held.trail = view->GVE_ArrowRainTrailer;
        }
    }
    // A role's arrow starts at its shot point, another owner's at its view, and one without a view
    // at the origin.
    if (!held.arrow) {
        const auto role = owner.As<Role>();
        const Vec3 from = role ? role->shotPoint() : owner && owner->view() ? owner->view()->Position() : Vec3(0);
        held.arrow = SpawnGVEPrefab(kTemplate, from);
        held.made = static_cast<bool>(held.arrow);
        // The runs move the arrow along its own Forward(), so the camera's rotation makes a
        // spawned arrow fly where the player looks.
        if (held.arrow && role && role->camera) held.arrow->SetRotation(role->camera->entity->Rotation());
        if (held.arrow) held.trail = held.arrow->FindDescendant("Trail");
    }
    // Has to be read before Loose changes the parent, since Return puts the arrow back under this
    // one.
    if (held.arrow) held.parent = held.arrow->Parent();
    return held;
}

void SkillArrow::Nock(Vec3 localEuler) const {
    // A spawned arrow was never attached to a hand, so zeroing its local position would take it
    // away from the shot point.
    if (!arrow || made) return;
    arrow->SetLocalPosition(Vec3(0));
    arrow->SetLocalEuler(localEuler);
}

void SkillArrow::PlayBow(const std::string& state) const {
    // A missing bow, animator or state is passed over, and the run goes on without the bow's
    // motion.
    const Ref<Animator> animator = bow ? bow->Get<Animator>() : nullptr;
    if (animator && animator->HasState(state)) animator->Play(state);
}

void SkillArrow::Show(bool shown) const {
    game::Show(arrow, shown);
    game::Show(bow, shown);
}

void SkillArrow::Trail(bool on) const { game::Show(trail, on); }

void SkillArrow::Loose() {
    // Under the battle's effect node the arrow no longer follows the hand, which goes on moving
    // with the animation.
    if (arrow) arrow->SetParent(BattleController::Instance().effectTransform.Lock());
}

void SkillArrow::Return(Vec3 localEuler) {
    if (!arrow) return;
    // A flight still under way would otherwise go on moving the arrow after it is back in the
    // hand.
    arrow->KillTweens();
    if (made) return arrow->Destroy();
    Show(false);
    // Hidden first, then reparented, so the jump back to the hand is not seen.
    arrow->SetParent(parent.Lock(), Keep::LocalPose);
    arrow->SetLocalPosition(Vec3(0));
    arrow->SetLocalEuler(localEuler);
}

// The volley

void GVESkillElement_ArrowAttack::Construct() {
    GVESkillElementMarkable::Construct();
    // Property 0 is the size of the group and 1 the damage; the casts drop fractions, so 5.9
    // becomes 5.
    maxAttackCount = static_cast<int>(info.gveproperty[0]);
    damage = static_cast<int>(info.gveproperty[1]);
}

// Measures from view position to view position and returns the group unsorted, without the centre.
// It is empty when there is no unit controller or the centre is not standing, so callers need no
// check of their own.
List<GVESkillElement_ArrowAttack::MarkedAI> GVESkillElement_ArrowAttack::Around(const Ref<AIBase>& centre,
                                                                                float range) const {
    List<MarkedAI> found;
    const Ref<BattleGVEAIController> units = Units();
    if (!units || !IsStanding(centre)) return found;
    const Vec3 at = centre->view()->Position();
    for (const Ref<AIBase>& ai : units->curAIList) {
        if (ai == centre || !IsStanding(ai)) continue;
        const float distance = Distance(ai->view()->Position(), at);
        // A monster at exactly the range is left out.
        if (distance < range) found.Add({distance, ai});
    }
    return found;
}

namespace {

// Sorts by distance and cuts from the far end: seven entries with a limit of 5 lose the two
// farthest. The limit is raised to at least 0, because with -1 the loop would go on to remove from
// an empty list.
void KeepNearest(List<GVESkillElement_ArrowAttack::MarkedAI>& group, int most) {
    std::ranges::stable_sort(group, {}, &GVESkillElement_ArrowAttack::MarkedAI::distance);
    while (group.Count() > std::max(most, 0)) group.RemoveAt(group.Count() - 1);
}

}  // namespace

void GVESkillElement_ArrowAttack::SwitchTarget(const Ref<AIBase>& target) {
    aimTarget = target;
    markedAIs.Clear();
    const Ref<GVEagleElement> marks = eagleElement.Lock();
    if (!target) {
        if (marks) marks->RemoveAll();
        return;
    }
    // Distance 0 and first place in the list keep the target in front through the stable sort.
    // With a limit of 5 and six neighbours, the target and its four nearest remain.
    markedAIs.Add({0, target});
    for (const MarkedAI& near : Around(target, kPlayerGroupRange)) markedAIs.Add(near);
    KeepNearest(markedAIs, maxAttackCount);
    if (!marks) return;
    // Roles that have left the group are collected first and unmarked afterwards, so markedRoles
    // is not altered while it is being walked.
    remvoeList.Clear();
    for (const Weak<IRole>& each : marks->markedRoles) {
        const Ref<IRole> role = each.Lock();
        if (!markedAIs.Any([&](const MarkedAI& entry) { return entry.ai.Lock().Get() == role.Get(); }))
            remvoeList.Add(role);
    }
    for (const Weak<IRole>& each : remvoeList) marks->RemoveRole(each.Lock());
    remvoeList.Clear();
    // Runs over the whole group, including those that kept their mark.
    for (const MarkedAI& entry : markedAIs) marks->MarkRole(entry.ai.Lock());
}

List<GVESkillElement_ArrowAttack::MarkedAI> GVESkillElement_ArrowAttack::GetNPCAttackList(
    const Ref<AIBase>& target) const {
    // The target is not added here, unlike in SwitchTarget, so the whole limit goes to its
    // neighbours, and a target standing alone gives an empty group.
    List<MarkedAI> group = Around(target, kDefenderGroupRange);
    KeepNearest(group, maxAttackCount);
    return group;
}

// Starts one independent Home routine per living entry, all from the arrow's present position.
// Each routine gets its own monster, owner and damage, so the caller may clear markedAIs while the
// copies are still in the air.
void GVESkillElement_ArrowAttack::SplitArray(const Ref<Entity>& arrow) {
    const Vec3 from = arrow ? arrow->Position() : Vec3(0);
    for (const MarkedAI& entry : markedAIs) {
        const Ref<AIBase> monster = entry.ai.Lock();
        if (!monster || !monster->aiView || !arrow) continue;
        const Ref<Entity> copy = Instantiate(arrow, BattleController::Instance().effectTransform.Lock());
        copy->SetPosition(from);
        copy->LookAt(HeadOf(monster));
        copy->SetLayerRecursively(Layer::kDefault);
        copy->SetActive(true);
        StartRoutine(Home(copy, monster, owner, static_cast<float>(damage)));
    }
    // Hidden and not destroyed, because the run still has to hand it to Return.
    if (arrow) arrow->SetActive(false);
}

// Each frame places the copy anew between its starting point and the head's present position, so
// it arrives even if the monster runs: after 0.5 of 1 second it is halfway to wherever the head is
// now. If the monster vanishes, the copy stays where it is and the effect plays there when the
// time is up.
Routine GVESkillElement_ArrowAttack::Home(Ref<Entity> copy, Weak<AIBase> monster, Weak<IRole> owner, float damage) {
    const Vec3 start = copy->Position();
    for (float flown = 0; flown < kFlightSeconds;) {
        co_await NextFrame();
        // The copy can be destroyed during the wait; the routine then ends without effect or hit.
        if (!copy) co_return;
        flown += Time::Delta();
        const Ref<AIBase> target = monster.Lock();
        if (target && target->aiView) {
            // The clamp stops a last frame of, say, 1.02 seconds from carrying the copy past the
            // head.
            copy->SetPosition(start + (HeadOf(target) - start) * Clamp(flown / kFlightSeconds, 0.0f, 1.0f));
        }
    }
    if (const Ref<BattleEffectCtrl> effects = BattleCtrl<BattleEffectCtrl>()) {
        if (const Ref<EffectPlay> hit = effects->Play(EffectName::gongjizhe_hited, copy->Position(), Vec3(0)))
            hit->effect->entity->SetLocalScale(Vec3(kHitEffectScale));
    }
    const Ref<AIBase> target = monster.Lock();
    // Asked again on arrival, since another hit may have killed the monster during the flight; the
    // effect plays regardless.
    if (target && !target->isDead) {
        const Ref<IRole> user = owner.Lock();
        HitPipeline::Resolve(Hit::Dealt(target, user, HitMaterial::Body, New<DamageArrow>(user, damage)));
    }
    copy->Destroy();
}

void GVESkillElement_ArrowAttack::PlayerUseSkill() {
    if (aimTarget) RunUse(PlayerUse(this));
}

void GVESkillElement_ArrowAttack::NPCUseSkill() {
    // The group is chosen before the run starts and is not renewed, although the arrow splits a
    // second later.
    markedAIs = GetNPCAttackList(DefenderTarget());
    RunUse(DefenderUse(this));
}

Routine GVESkillElement_ArrowAttack::PlayerUse(Ref<GVESkillElement_ArrowAttack> self) {
    if (!self->OpenPlayerUse()) co_return;
    // Raised only once the use has been accepted, so a refused one leaves the flag as it was.
    self->fixedTarget = true;
    const Ref<AnimatorController> arms = self->PlayerBodyController();
    co_await Seconds(kPutDownSeconds);

    SkillArrow held = SkillArrow::Of(self->owner.Lock());
    held.Nock(kArrowInHand);
    held.Show(true);
    held.PlayBow("GJ_J7_G");
    held.Trail(false);
    self->HidePlayerWeapon("GJ_J7");
    AudioController::Instance().PlayOneShot(AudioName::GongJiZheJiNeng);
    co_await Seconds(1.1f);

    held.Loose();
    held.Trail(true);
    // The wait below lasts as long as this tween, so the copies set out from the end of the short
    // flight.
    if (held.arrow) held.arrow->TweenPosition(held.arrow->Position() + 2.0f * held.arrow->Forward(), 0.3f);
    co_await Seconds(0.3f);

    self->SplitArray(held.arrow.Lock());
    co_await Seconds(0.7f);

    self->TakeOutPlayerWeapon(arms);
    self->Use();
    held.Return(kArrowInHand);
    self->EndPlayerUse();
    self->aimTarget = nullptr;
    self->fixedTarget = false;
    // The copies fly for 1 second and only 0.7 have passed, but they no longer need this list.
    self->markedAIs.Clear();
    if (const Ref<GVEagleElement> marks = self->eagleElement.Lock()) marks->RemoveAll();
}

Routine GVESkillElement_ArrowAttack::DefenderUse(Ref<GVESkillElement_ArrowAttack> self) {
    self->OpenDefenderUse("GJ_J7_3");
    SkillArrow held = SkillArrow::Of(self->owner.Lock());
    held.Show(true);
    held.Trail(false);
    held.Loose();
    // The end of the flight is fixed now, from the pose at the moment of loosing; the arrow then
    // hangs for a second before it moves.
    const Vec3 flight = held.arrow ? held.arrow->Position() + 3.0f * held.arrow->Forward() : Vec3(0);
    co_await Seconds(1);

    held.Trail(true);
    if (held.arrow) held.arrow->TweenPosition(flight, 0.3f);
    // Splits in the same step in which the tween starts, so the copies leave from where the arrow
    // hung, not from the end of its flight as in the player's run.
    self->SplitArray(held.arrow.Lock());
    co_await Seconds(1);

    self->CloseDefenderUse();
    held.Return(Vec3(0));
}

REGISTER_GVE_SKILL(GVESkillElement_ArrowAttack);

// The rain

void GVESkillElement_ArrowRain::Construct() {
    GVESkillElementMarkable::Construct();
    // Property 0 is the duration, 1 the radius, 2 the damage and 3 the slowing; the strike
    // interval is the constant kStrikeInterval.
    totalTimer = info.gveproperty[0];
    attackRange = info.gveproperty[1];
    damage = info.gveproperty[2];
    slowPercent = info.gveproperty[3];
}

void GVESkillElement_ArrowRain::PlayerUseSkill() {
    if (aimTarget) RunUse(PlayerUse(this));
}

void GVESkillElement_ArrowRain::NPCUseSkill() { RunUse(DefenderUse(this)); }

void GVESkillElement_ArrowRain::DropRain(const Ref<AIBase>& monster) {
    // Without a view the position stored at the start of the run stays in force, so the rain still
    // has a place to fall.
    if (monster && monster->aiView) lastSeen = monster->view()->Position();
    fixedTarget = false;
    const Ref<Entity> rain = SpawnGVEPrefab(kTemplate, lastSeen);
    if (const auto item = rain ? rain->Get<GVESkillArrowRainItem>() : nullptr)
        item->Init(owner.Lock(), damage, kStrikeInterval, totalTimer, slowPercent, attackRange);
}

Routine GVESkillElement_ArrowRain::PlayerUse(Ref<GVESkillElement_ArrowRain> self) {
    if (!self->OpenPlayerUse()) co_return;
    self->fixedTarget = true;
    const Ref<AnimatorController> arms = self->PlayerBodyController();
    // Stored before the waits, which take over two seconds in all, in case the monster is gone
    // when the rain drops.
    if (const Ref<AIBase> marked = self->aimTarget.Lock(); marked && marked->aiView)
        self->lastSeen = marked->view()->Position();
    co_await Seconds(kPutDownSeconds);

    SkillArrow held = SkillArrow::Of(self->owner.Lock());
    held.Nock(kArrowInHand);
    held.Show(true);
    held.Trail(false);
    self->HidePlayerWeapon("GJ_SanFa_ZJ");
    held.PlayBow("GJ_SanFa_Gong");
    AudioController::Instance().PlayOneShot(AudioName::Skill_JianYuShouBu);
    co_await Seconds(1);

    held.Loose();
    held.Trail(true);
    if (held.arrow) held.arrow->TweenPosition(held.arrow->Position() + 10.0f * held.arrow->Forward(), 0.5f);
    co_await Seconds(1);

    self->TakeOutPlayerWeapon(arms);
    self->Use();
    // Has to come before aimTarget is cleared below.
    self->DropRain(self->aimTarget.Lock());
    held.Return(kArrowInHand);
    self->EndPlayerUse();
    self->aimTarget = nullptr;
    self->fixedTarget = false;
    if (const Ref<GVEagleElement> marks = self->eagleElement.Lock()) marks->RemoveAll();
}

Routine GVESkillElement_ArrowRain::DefenderUse(Ref<GVESkillElement_ArrowRain> self) {
    self->OpenDefenderUse("GJ_SanFa_3");
    if (const Ref<AIBase> target = self->DefenderTarget(); target && target->aiView)
        self->lastSeen = target->view()->Position();
    SkillArrow held = SkillArrow::Of(self->owner.Lock());
    held.Show(true);
    held.Trail(false);
    const auto view = self->DefenderOwner() ? self->DefenderOwner()->aiView.Lock().As<AIDefenderTransform>() : nullptr;
    co_await Seconds(0.5f);

    // Shown half a second into the run and hidden 1.5 seconds later, just before the rain drops.
    if (view) Show(view->ArrowRain_Effect, true);
    co_await Seconds(0.5f);

    held.Loose();
    if (held.arrow) held.arrow->TweenPosition(held.arrow->Position() + 100.0f * held.arrow->Forward(), 0.3f);
    held.Trail(true);
    co_await Seconds(1);

    if (view) Show(view->ArrowRain_Effect, false);
    self->CloseDefenderUse();
    // The target is asked for again, so the rain goes to the defender's present one; the place
    // stored at the start is the fallback.
    self->DropRain(self->DefenderTarget());
    held.Return(Vec3(0));
}

REGISTER_GVE_SKILL(GVESkillElement_ArrowRain);

void GVESkillArrowRainItem::Init(const Ref<IRole>& user, float hit, float attackTimer, float seconds, float slow,
                                 float radius) {
    owner = user;
    damage = hit;
    attackInterval = attackTimer;
    totalTime = seconds;
    slowPercent = slow;
    range = radius;
    // Width and depth follow the radius so that the look covers the struck circle, while the
    // height stays: a range of 5 gives (5, 1, 5).
    entity->SetLocalScale({range, 1, range});
}

// Strikes first and slows afterwards, skipping those the strike has killed. The slow lasts 0.33 +
// 0.2 = 0.53 seconds with the skill's interval, so the next strike comes before it lapses and a
// monster inside the circle has no gaps in its slowing.
void GVESkillArrowRainItem::Attack() {
    for (const Ref<AIBase>& ai : StrikeMonstersNear(entity->Position(), range, owner.Lock(), damage)) {
        if (ai->isDead) continue;
        if (const auto states = ai->GetElement<SpecialStateElement>())
            states->AddTimerState(SpecialStateID::SlowSpeed, attackInterval + kSlowLinger, {Value(slowPercent)});
    }
}

REGISTER_CLASS(GVESkillArrowRainItem);

}  // namespace game
