/*
 * Sends out an eagle that circles a monster and swoops on it until its strikes are used up or the
 * skill's progress reaches 1. The item's entity is a pivot that follows the monster's head, and
 * the bird moves in the pivot's local space, so circling is a turn of the pivot and a swoop is a
 * path through its origin. EagleMark starts a cycle in which Swoop ends in Hover, Hover starts
 * AwaitSwoop, and that leads to the next Swoop, directly or through ChangeTarget. Leave breaks the
 * cycle, and isOnExit keeps it from being started again.
 */
#include "game/battle/kinds/gve/skills/GVESkillEagle.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/ai/actor/view/RoleAITransform.h"
#include "game/battle/BattleController.h"
#include "game/battle/camera/PlayerCameraCtrl.h"
#include "game/battle/hit/HitRecords.h"
#include "game/battle/kinds/gve/BattleGVEAIController.h"
#include "game/battle/kinds/gve/BattleGVEController.h"
#include "game/battle/kinds/gve/fighters/GVEAIDefender.h"
#include "game/core/Layer.h"
#include "game/core/events/Events.h"
#include "game/fx/audio/AudioController.h"
#include "game/gve/effects/GVEEffects.h"
#include "game/player/Role.h"

namespace game {
namespace {

constexpr float kDefenderHoldSeconds = 2;
constexpr float kCloseEnough = 0.00001f;
constexpr float kSwoopRunUp = 3;
constexpr Vec3 kSwoopSway{1.5f, 0, 0};
constexpr int kHeadPoint = 2;

}  // namespace

// The skill

void GVESkillElement_Eagle::Construct() {
    GVESkillElementMarkable::Construct();
    // Property 0 is the number of strikes and 1 the damage.
    attackNumber = info.gveproperty[0];
    damage = info.gveproperty[1];
    onProgressChanged += {this, &GVESkillElement_Eagle::OnSkillProgressChanged};
}

void GVESkillElement_Eagle::Dispose() {
    GVESkillElementMarkable::Dispose();
    // Undoes the subscription made in Construct, so a later change of progress does not reach a
    // disposed skill.
    onProgressChanged -= {this, &GVESkillElement_Eagle::OnSkillProgressChanged};
}

void GVESkillElement_Eagle::OnSkillProgressChanged(float progress) {
    // Reacts to full progress alone; by then the eagle may have left by itself, and the weak
    // reference is empty.
    if (progress != 1 || !eagle) return;
    if (const auto attack = eagle->Get<GVESkillEagleAttack>()) attack->EagleExit();
}

Ref<GVESkillEagleAttack> GVESkillElement_Eagle::LoadEagle() {
    const Ref<Entity> made = SpawnGVEPrefab(kTemplate, Vec3(0));
    if (!made) return nullptr;
    // Kept so that OnSkillProgressChanged can send the eagle away later. It is spawned at the
    // origin, and the runs then attach it to a hand.
    eagle = made;
    const auto attack = made->Get<GVESkillEagleAttack>();
    if (attack) attack->PlaySpawnAnim();
    return attack;
}

void GVESkillElement_Eagle::PlayerUseSkill() {
    if (aimTarget) RunUse(PlayerUse(this));
}

void GVESkillElement_Eagle::NPCUseSkill() { RunUse(DefenderUse(this)); }

Routine GVESkillElement_Eagle::PlayerUse(Ref<GVESkillElement_Eagle> self) {
    if (!self->OpenPlayerUse()) co_return;
    self->fixedTarget = true;
    const Ref<AnimatorController> arms = self->PlayerBodyController();
    AudioController::Instance().PlayOneShot(AudioName::Hawk_Eye);
    co_await Seconds(kPutDownSeconds);

    self->HidePlayerWeapon("laoying_player");
    const Ref<Role> role = self->PlayerOwner();
    const Ref<GVESkillEagleAttack> attack = self->LoadEagle();
    if (attack && role) {
        // The role's own entity serves when there is no special point for the eagle.
        const Ref<Entity> hand = role->eagleParent ? role->eagleParent.Lock() : Ref<Entity>(role->entity);
        attack->entity->SetParent(hand, Keep::LocalPose);
        attack->entity->SetLocalPosition(Vec3(0));
        attack->entity->SetLocalEuler({180, 0, 0});
        attack->entity->SetLayerRecursively(Layer::kPlayer);
    }
    co_await Seconds(kHoldSeconds);

    // The eagle destroys itself in Update if the battle ends, which can happen during the hold.
    if (attack && attack->entity) {
        // Detached before EagleMark, which sets the entity's rotation and position; under the hand
        // it would go on moving with the arm.
        attack->entity->SetParent(BattleController::Instance().effectTransform.Lock());
        attack->entity->SetLayerRecursively(Layer::kDefault);
        attack->EagleMark(self->aimTarget.Lock(), self->owner.Lock(), self->attackNumber, self->damage, self->interval);
    }
    self->TakeOutPlayerWeapon(arms);
    co_await Seconds(kTakeOutSeconds);

    self->Use();
    self->EndPlayerUse();
    self->fixedTarget = false;
}

Routine GVESkillElement_Eagle::DefenderUse(Ref<GVESkillElement_Eagle> self) {
    // Chosen before the hold of two seconds; if it falls in the meantime, EagleMark looks for
    // another.
    const Ref<AIBase> target = self->DefenderTarget();
    self->OpenDefenderUse("laoying");
    const Ref<GVESkillEagleAttack> attack = self->LoadEagle();
    const Ref<GVEAIDefender> defender = self->DefenderOwner();
    const auto view = defender ? defender->aiView.Lock().As<AIDefenderTransform>() : nullptr;
    if (attack && view) {
        attack->entity->SetParent(view->eagleParent ? view->eagleParent.Lock() : Ref<Entity>(view->entity),
                                  Keep::LocalPose);
        attack->entity->SetLocalPosition(Vec3(0));
        attack->entity->SetLocalEuler({90, 0, 0});
    }
    co_await Seconds(kDefenderHoldSeconds);

    if (attack && attack->entity) {
        attack->entity->SetParent(BattleController::Instance().effectTransform.Lock());
        attack->EagleMark(target, self->owner.Lock(), self->attackNumber, self->damage, self->interval);
    }
    self->CloseDefenderUse();
}

REGISTER_GVE_SKILL(GVESkillElement_Eagle);

// The eagle

void GVESkillEagleAttack::Describe(Fields& fields) {
    FIELDS(animator, eagle, attackPoint, hoverPoint1, hoverPoint2, hoverDuration, attackSpeed, waitForAttack,
           seekTargetDistance);
}

void GVESkillEagleAttack::PlaySpawnAnim() {
    if (animator) animator->Play("Base.Special.laoying");
}

void GVESkillEagleAttack::PlayFly() {
    if (animator) animator->Play("Base.Idle.eagle_fly");
}

void GVESkillEagleAttack::EagleMark(const Ref<AIBase>& target, const Ref<IRole>& user, float strikes, float hit,
                                    float wait) {
    targetAI = target;
    owner = user;
    attackNumber = strikes;
    damage = hit;
    currentAttackNumber = 0;
    waitForAttack = wait;
    Bird()->SetLocalScale(Vec3(kBirdScale));
    entity->SetRotation(Quat(1, 0, 0, 0));
    // A target that fell while the eagle was still held is replaced by the nearest one in reach,
    // if there is one.
    if (!IsStanding(targetAI.Lock())) {
        targetAI = nullptr;
        Seek();
    }
    // From here on Update lets the pivot follow the target; before that the eagle sits on the
    // hand.
    afterAttack = true;
    // With a target the first swoop comes at once, without the usual wait; otherwise the eagle
    // circles and keeps looking.
    if (targetAI)
        ChangeTarget();
    else
        Hover();
    PlayFly();
}

bool GVESkillEagleAttack::Seek() {
    const Ref<BattleGVEAIController> units = BattleCtrl<BattleGVEAIController>();
    if (!units) return false;
    const Vec3 here = entity->Position();
    // Serves as both the limit and the best distance so far, so a monster at exactly the limit
    // still counts.
    float nearest = seekTargetDistance;
    Ref<AIBase> found;
    for (const Ref<AIBase>& ai : units->curAIList) {
        if (!IsStanding(ai)) continue;
        const float distance = Distance(ai->view()->Position(), here);
        // Between equally near ones the later wins.
        if (distance <= nearest) {
            nearest = distance;
            found = ai;
        }
    }
    // A failed search leaves targetAI as it was.
    if (found) targetAI = found;
    return static_cast<bool>(found);
}

// Moves the pivot to the new monster's head without a visible jump: the bird's world position is
// saved, the pivot is moved and turned, and the bird is put back. Needs a target to be set.
void GVESkillEagleAttack::ChangeTarget() {
    hoverTween.Kill();
    flag = false;
    const Ref<Entity> bird = Bird();
    const Vec3 birdAt = bird->Position();
    entity->SetPosition(HeadOf(targetAI.Lock()));
    // The bird's position at the height of the head, so the pivot turns without tilting: with the
    // bird at (3, 8, 4) and the head at (0, 2, 0) it looks at (3, 2, 4).
    const Vec3 level(birdAt.x, entity->Position().y, birdAt.z);
    // A bird straight above the head gives no direction to look in, and the old rotation stays.
    if (Distance(level, entity->Position()) > kCloseEnough) entity->LookAt(level);
    bird->SetPosition(birdAt);
    Swoop();
}

void GVESkillEagleAttack::Swoop() {
    // The pivot has to stop turning, or the path, which lies in its local space, would swing round
    // with it.
    hoverTween.Kill();
    attackTween.Kill();
    isOnAttack = true;
    const Ref<Entity> bird = Bird();
    const Ref<Entity> end = flag ? hoverPoint1.Lock() : hoverPoint2.Lock();
    const Vec3 from = bird->LocalPosition();
    // Without a hover point the bird ends opposite its start, as far on the other side of the
    // head.
    const Vec3 to = end ? end->LocalPosition() : -from;
    const Vec3 towards = Length(from) > kCloseEnough ? Normalized(-from) : Vec3(0);
    // Timed by the straight distance from start to end: 12 units at speed 4 take 3 seconds. A
    // speed of 0 gives no duration instead of a division by zero.
    const float seconds = attackSpeed > 0 ? Distance(from, to) / attackSpeed : 0;
    // From (0, 0, 6) the first point is 3 nearer the head and 1.5 aside, at (1.5, 0, 3); then come
    // the head at the origin and the end point.
    attackTween = bird->TweenAlong({from + kSwoopRunUp * towards + kSwoopSway, Vec3(0), to}, seconds,
                                   PathOptions{.smooth = true,
                                               .local = true,
                                               .faceForward = true,
                                               .onWaypoint = {this, &GVESkillEagleAttack::OnWaypoint}})
                      .SetEase(Ease::Linear)
                      .OnComplete({this, [this] {
                                       isOnAttack = false;
                                       // The next swoop ends at the other hover point, so the bird
                                       // goes back and forth; ChangeTarget resets this.
                                       flag = !flag;
                                       Hover();
                                   }});
}

void GVESkillEagleAttack::OnWaypoint(int point) {
    // The second point of the path is the pivot's origin, where the monster's head is.
    if (point == kHeadPoint) Strike();
}

void GVESkillEagleAttack::Strike() {
    if (const Ref<AIBase> target = targetAI.Lock()) {
        const Ref<IRole> user = owner.Lock();
        HitPipeline::Resolve(Hit::Dealt(target, user, HitMaterial::Body, New<DamageArrow>(user, damage)));
    }
    // Counts even if the target is gone, so the eagle's stay is limited by its swoops. With an
    // attackNumber of 3 the third one sends it away, in the middle of its path.
    ++currentAttackNumber;
    if (attackNumber <= static_cast<float>(currentAttackNumber)) {
        targetAI = nullptr;
        if (!isOnExit) Leave();
    }
}

void GVESkillEagleAttack::Hover() {
    if (isOnExit) return;
    PlayFly();
    const Ref<Entity> bird = Bird();
    // Turned sideways to the pivot, to one side or the other depending on which end it reached, so
    // it faces along the circle.
    bird->SetLocalEuler({0, bird->LocalPosition().z > 0 ? 90.0f : -90.0f, 0});
    hoverTween.Kill();
    // A relative full turn repeated without end; the bird is carried round at its local position,
    // once per hoverDuration.
    hoverTween = entity->TweenLocalRotation({0, 360, 0}, hoverDuration, RotateMode::Beyond360)
                     .SetRelative()
                     .SetEase(Ease::Linear)
                     .SetLoops(-1);
    // One waiting routine at a time, or two would each start a swoop.
    if (!waitRoutine.IsRunning()) waitRoutine = StartRoutine(AwaitSwoop(this));
}

// With a target it waits and swoops once; without one it searches each frame. It ends after
// starting a swoop, because the Hover at the end of that swoop starts a new wait.
Routine GVESkillEagleAttack::AwaitSwoop(Ref<GVESkillEagleAttack> self) {
    while (!self->isOnExit) {
        if (self->targetAI) {
            co_await Seconds(self->waitForAttack);
            // A target that fell while the eagle circled still costs this swoop; the next hover looks again.
            self->Swoop();
            co_return;
        } else if (!self->isOnAttack && self->Seek()) {
            // A newly found monster is attacked at once, without waitForAttack.
            self->ChangeTarget();
            co_return;
        }
        co_await NextFrame();
    }
}

void GVESkillEagleAttack::Update() {
    // Comes before the other checks so that an eagle still on the hand or already leaving goes too
    // when the battle ends.
    if (const Ref<BattleGVEController> battle = Battle<BattleGVEController>(); !battle || battle->gameIsEnd) {
        entity->Destroy();
        return;
    }
    if (!afterAttack || isOnExit) return;
    const Ref<AIBase> target = targetAI.Lock();
    if (!target) return;
    if (target->isDead || !target->aiView) {
        // Clearing it lets AwaitSwoop look for another monster.
        targetAI = nullptr;
        return;
    }
    const Vec3 from = entity->Position();
    // Covers a share of the remaining way equal to the frame time, 2 percent at 0.02 seconds, so
    // the pivot trails a moving head softly. The cap of 1 keeps a very long frame from
    // overshooting.
    entity->SetPosition(from + (HeadOf(target) - from) * Min(Time::Delta(), 1.0f));
}

void GVESkillEagleAttack::EagleExit() {
    targetAI = nullptr;
    if (!isOnExit) Leave();
}

void GVESkillEagleAttack::Leave() {
    Events::Event_GVE_EagleLeave.Dispatch();
    // Stops the circling, the swoop and the wait. It has to precede the lines below, which reuse
    // hoverTween and exitDisposable for the departure.
    Dispose();
    isOnExit = true;
    const Ref<Entity> bird = Bird();
    const Vec3 exit = entity->Position() + kExitRise + kExitReach * bird->Forward();
    // The time of departure comes from the distance between these two points, or 1 if either is
    // missing, and not from the length of the exit path: 6 units at speed 3 give 2 seconds.
    const float reach = hoverPoint1 && attackPoint ? Distance(hoverPoint1->Position(), attackPoint->Position()) : 1;
    const float seconds = attackSpeed > 0 ? reach / attackSpeed : 0;
    bird->LookAt(exit);
    hoverTween = bird->TweenPosition(exit, seconds).SetEase(Ease::Linear);
    const Weak<Entity> self = Ref<Entity>(entity);
    // Set to the same duration as the exit flight, so the eagle is removed as it arrives. The weak
    // reference covers an entity that Update has destroyed before that.
    exitDisposable = Delay::Seconds(seconds, {entity, [self] {
                                                  if (const Ref<Entity> gone = self.Lock()) gone->Destroy();
                                              }});
}

void GVESkillEagleAttack::Dispose() {
    hoverTween.Kill();
    attackTween.Kill();
    waitRoutine.Stop();
    exitDisposable.Stop();
}

REGISTER_CLASS(GVESkillEagleAttack);

}  // namespace game
