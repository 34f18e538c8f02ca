/*
 * Conjures a crystal in the user's hand, flies it to a post above the defended target and lets it
 * shoot from there. The skill's run sets the pace: Use spawns the item and leaves it in skillItem,
 * tweens grow and move it, and StartTimer, the last step, allows it to attack. The item then picks
 * a monster, Fire sends a bolt, and the damage is dealt by Burst::At when the bolt lands.
 * SwitchState changes only what is shown and has no part in the timing.
 */
#include "game/battle/kinds/gve/skills/GVESkillCrystal.h"

#include "engine/animation/AnimatorController.h"
#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/ai/actor/view/RoleAITransform.h"
#include "game/battle/BattleController.h"
#include "game/battle/camera/PlayerCameraCtrl.h"
#include "game/battle/hit/HitRecords.h"
#include "game/battle/kinds/gve/BattleGVEAIController.h"
#include "game/battle/kinds/gve/fighters/GVEAIDefender.h"
#include "game/core/Layer.h"
#include "game/fx/audio/AudioController.h"
#include "game/gve/GVETarget.h"
#include "game/gve/effects/GVEEffects.h"
#include "game/player/Role.h"

namespace game {
namespace {

constexpr float kFromHand = 0.2f;
constexpr float kGrowSeconds = 0.7f;
constexpr float kHangingScale = 10;
// As long as the flight, which is 1 + 2 seconds for the player and a single tween for a defender,
// so the crystal reaches full size as it arrives.
constexpr float kSwellSeconds = 3;
// Offset of the waypoint before the last: the player's crystal comes in 17 above the target and
// sinks to its post at 13.
constexpr Vec3 kApproach{0, 4, 0};

// Sets the crystal a little to the hand's right; if either is missing, nothing moves.
Ref<Entity> Place(const Ref<Entity>& crystal, const Ref<Entity>& hand) {
    if (crystal && hand) crystal->SetPosition(hand->Position() + kFromHand * hand->Right());
    return crystal;
}

}  // namespace

void GVESkillElement_Crystal::Construct() {
    GVESkillElementBase::Construct();
    // Property 0 is the lifetime, 1 the radius of a burst, 2 the damage and 3 the time between
    // bolts.
    totalTime = info.gveproperty[0];
    explosionRange = info.gveproperty[1];
    damage = info.gveproperty[2];
    interval = info.gveproperty[3];
}

void GVESkillElement_Crystal::Use() {
    GVESkillElementBase::Use();
    const Ref<Entity> made =
        SpawnGVEPrefab(kTemplate, owner.Lock() && owner.Lock()->view() ? owner.Lock()->view()->Position() : Vec3(0));
    const auto item = made ? made->Get<GVESkillCrystalItem>() : nullptr;
    // Assigned even when the spawn failed, so the run that reads it next does not find the crystal
    // of an earlier use.
    skillItem = item;
    if (item) item->Init(owner.Lock(), damage, interval, totalTime, explosionRange);
}

Vec3 GVESkillElement_Crystal::Destination() const {
    const Ref<BattleGVEAIController> units = Units();
    const Ref<Entity> target = units && units->gveTarget ? units->gveTarget->view() : nullptr;
    // With no target to defend, the post is 13 above the world's origin.
    return (target ? target->Position() : Vec3(0)) + kAboveTarget;
}

void GVESkillElement_Crystal::PlayerUseSkill() { RunUse(PlayerUse(this)); }

void GVESkillElement_Crystal::NPCUseSkill() { RunUse(DefenderUse(this)); }

Routine GVESkillElement_Crystal::PlayerUse(Ref<GVESkillElement_Crystal> self) {
    if (!self->OpenPlayerUse()) co_return;
    const Ref<AnimatorController> arms = self->PlayerBodyController();
    co_await Seconds(kPutDownSeconds);

    self->HidePlayerWeapon("LB_JNQ");
    AudioController::Instance().PlayOneShot(AudioName::Skill_FaQiuShouBu);
    co_await Seconds(0.5f);

    // Read once; a target that moves later does not draw the crystal after it.
    const Vec3 destination = self->Destination();
    self->Use();
    const Ref<GVESkillCrystalItem> item = self->skillItem.Lock();
    const Ref<Role> role = self->PlayerOwner();
    const Ref<Entity> crystal = item ? Ref<Entity>(item->entity) : nullptr;
    if (crystal) {
        // The camera stands in for a role without a left weapon point.
        if (role) Place(crystal, role->weaponLeftPoint ? role->weaponLeftPoint.Lock() : role->camera->entity);
        // Drawn on the player's layer while it is near the hand; it changes to the default layer
        // 1.2 seconds into the flight, when the rise is over.
        crystal->SetLayerRecursively(Layer::kPlayer);
        crystal->SetLocalScale(Vec3(0));
        // Done in 0.7 seconds, within the wait of 0.8, so it does not overlap with the swelling
        // tween on the same scale.
        crystal->TweenScale(1, kGrowSeconds);
    }
    co_await Seconds(0.8f);

    if (crystal) {
        item->SwitchState(GVESkillCrystalItem::State::Fly);
        const Vec3 up = role ? role->entity->Up() : Vec3(0, 1, 0);
        // One second straight up from the user, two seconds through the approach point to the
        // post, and then the change of look. The callback checks the item, which may have gone by
        // then.
        TweenSequence(crystal)
            .Append(crystal->TweenPosition(crystal->Position() + 2.0f * up, 1))
            .Append(crystal->TweenAlong({destination + kApproach, destination}, 2).SetEase(Ease::Linear))
            .AppendCallback({crystal, [item] {
                                 if (item) item->SwitchState(GVESkillCrystalItem::State::Target);
                             }});
        crystal->TweenScale(kHangingScale, kSwellSeconds);
    }
    co_await Seconds(1.2f);

    if (crystal) crystal->SetLayerRecursively(Layer::kDefault);
    self->TakeOutPlayerWeapon(arms);
    co_await Seconds(0.5f);

    if (crystal) crystal->SetRotation(Quat(1, 0, 0, 0));
    self->EndPlayerUse();
    co_await Seconds(2);

    // 1.2 + 0.5 + 2 = 3.7 seconds after take-off, which is 0.7 seconds after the crystal has
    // arrived. The player's use ended two seconds earlier.
    if (item) item->StartTimer();
}

Routine GVESkillElement_Crystal::DefenderUse(Ref<GVESkillElement_Crystal> self) {
    self->OpenDefenderUse("LB_JNQ_3");
    co_await Seconds(0.5f);

    const Vec3 destination = self->Destination();
    self->Use();
    const Ref<GVESkillCrystalItem> item = self->skillItem.Lock();
    const Ref<Entity> crystal = item ? Ref<Entity>(item->entity) : nullptr;
    const Ref<GVEAIDefender> defender = self->DefenderOwner();
    if (crystal) {
        // Without a left hand point the crystal starts at the defender's own position.
        if (const Ref<AITransform> view = defender ? defender->aiView.Lock() : nullptr)
            Place(crystal, view->LeftHandPoint ? view->LeftHandPoint.Lock() : Ref<Entity>(view->entity));
        crystal->SetLocalScale(Vec3(0));
        crystal->TweenScale(1, kGrowSeconds);
    }
    co_await Seconds(0.8f);

    if (crystal) {
        item->SwitchState(GVESkillCrystalItem::State::Fly);
        // A single straight line, without the rise and the approach from above that the player's
        // crystal has.
        crystal->TweenPosition(destination, kSwellSeconds)
            .SetEase(Ease::Linear)
            .OnComplete({crystal, [item] {
                             if (item) item->SwitchState(GVESkillCrystalItem::State::Target);
                         }});
        crystal->TweenScale(kHangingScale, kSwellSeconds);
    }
    co_await Seconds(1.2f);

    // The defender is released while the crystal is still flying; the rest of the run concerns the
    // crystal alone.
    self->isUsingSkill = false;
    self->ShowDefenderWeapon(true);
    self->ResumeDefender();
    co_await Seconds(2);

    // 3.2 seconds after take-off, so 0.2 seconds after arrival.
    if (item) item->StartTimer();
}

REGISTER_GVE_SKILL(GVESkillElement_Crystal);

// The crystal

void GVESkillCrystalItem::Init(const Ref<IRole>& user, float hit, float every, float seconds, float radius) {
    owner = user;
    damage = hit;
    attackTimer = every;
    totalTime = seconds;
    explosionRange = radius;
    // In this state neither the JuJi object nor the trail is shown.
    SwitchState(State::JuJi);
}

void GVESkillCrystalItem::SwitchState(int state) {
    // Takes 0 for JuJi, 1 for Fly and 2 for Target; other numbers are ignored and the look stays.
    if (state >= 0 && state <= static_cast<int>(State::Target)) SwitchState(static_cast<State>(state));
}

void GVESkillCrystalItem::SwitchState(State state) {
    // The object JuJi belongs to the state Target, not to the state of the same name.
    if (JuJi) JuJi->SetActive(state == State::Target);
    if (Trail) Trail->SetActive(state == State::Fly);
}

// Looks through all units without a limit of range. If none qualifies, no bolt is fired this time.
void GVESkillCrystalItem::Attack() {
    const Ref<BattleGVEAIController> units = aiCtrl.Lock();
    if (!units) return;
    const Vec3 here = entity->Position();
    Ref<AIBase> nearest;
    float best = 0;
    for (const Ref<AIBase>& ai : units->curAIList) {
        // The head point is required because the bolt is aimed at it.
        if (!ai || ai->isDead || !ai->aiView || !ai->aiView->HeadPoint) continue;
        const float distance = Distance(ai->view()->Position(), here);
        // The first candidate is taken unconditionally, since best starts at 0 and no distance is
        // below that. Between equally near ones the earlier wins.
        if (!nearest || distance < best) {
            nearest = ai;
            best = distance;
        }
    }
    if (nearest) Fire(nearest->aiView->HeadPoint->Position());
}

void GVESkillCrystalItem::Fire(Vec3 target) {
    // Holds copies of the numbers and weak references, so the callback below needs nothing from
    // the crystal, which may vanish during the bolt's 0.2 seconds.
    const Burst burst{owner, damage, explosionRange, boomAsset};
    const Ref<Entity> bolt =
        CrystalBulletAsset ? Instantiate(CrystalBulletAsset.Lock(), BattleController::Instance().effectTransform.Lock())
                           : nullptr;
    // Without a bolt to fly, the burst happens at the target at once, so the damage does not hang
    // on the asset.
    if (!bolt) return burst.At(nullptr, target);
    bolt->SetActive(true);
    bolt->SetLocalScale(Vec3(kBoltScale));
    bolt->SetPosition(entity->Position());
    // Turned after being placed, because the direction depends on where the bolt stands.
    bolt->LookAt(target);
    const Weak<Entity> flying = bolt;
    bolt->TweenPosition(target, kBoltSeconds).SetEase(Ease::Linear).OnComplete({bolt, [burst, flying, target] {
                                                                                    burst.At(flying.Lock(), target);
                                                                                }});
}

void GVESkillCrystalItem::Burst::At(const Ref<Entity>& bolt, Vec3 at) const {
    AudioController::Instance().PlayOneShot(AudioName::RouDunPao2);
    // Strikes around the aimed point, not around the bolt, and also when there is no explosion to
    // show.
    StrikeMonstersNear(at, range, owner.Lock(), damage);
    if (const Ref<Entity> look = boom.Lock()) {
        const Ref<Entity> made = Instantiate(look, BattleController::Instance().effectTransform.Lock());
        made->SetActive(true);
        made->SetPosition(bolt ? bolt->Position() : at);
        made->SetLocalScale(Vec3(range));
    }
    // Last, because the explosion above takes its position from the bolt.
    if (bolt) bolt->Destroy();
}

REGISTER_CLASS(GVESkillCrystalItem);

}  // namespace game
