/*
 * Flies the eagle, either as a short display from its perch or as a strike run by a coroutine, and
 * feeds a growing scan distance to a material. OnCreate records the perch that ResetSelf later
 * restores. SetTarget takes the eagle off that perch and starts Strike, which moves it with
 * FlyTowards and ends in ResetSelf or in destruction. The scan stands apart: a tween moves `reach`
 * and OnRenderImage hands it to the shader.
 */
#include "game/skills/eagle/Eagle.h"

#include "engine/animation/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/core/Layer.h"
#include "game/core/events/Events.h"

namespace game {
namespace {

constexpr char kDive[] = "Base.eagle_subduction";
constexpr float kArrivalDistance = 0.5f;
constexpr float kAttackSeconds = 0.4f;
constexpr float kScanReach = 600;

}  // namespace

REGISTER_CLASS(Eagle);
REGISTER_CLASS(ScanEffect);

// It is first shown on its perch.
void Eagle::OnCreate() {
    parentPos = entity->Parent();
    Defaultpos = entity->LocalPosition();
    DefaultRot = entity->LocalRotation();
}

void Eagle::Play(std::string_view state) const { entity->Get<Animator>()->Play(state, Animator::kAnyLayer, 0); }

void Eagle::Appear(std::string_view state) {
    if (entity->IsActiveSelf()) ResetSelf();
    entity->SetActive(true);
    Play(state);
}

void Eagle::ResetSelf() {
    // A perch that has been destroyed leaves the pose as it is, but the eagle is still hidden and
    // the icon event still goes out.
    if (parentPos) {
        entity->SetParent(parentPos);
        entity->SetLocalPosition(Defaultpos);
        entity->SetLocalRotation(DefaultRot);
    }
    entity->SetActive(false);
    entity->SetLayerRecursively(Layer::kPlayer);
    Events::Event_Eagle_Remove_Icon.Dispatch();
}

void Eagle::SetTarget(const Ref<Entity>& startPosition, const Ref<AIBase>& Target, Vec3 offset) {
    if (attacked) return;
    entity->SetActive(true);
    entity->SetLayerRecursively(Layer::kDefault);
    entity->SetParent(nullptr);
    entity->SetPose(startPosition->Position() + offset, {});
    Play(kDive);
    Events::Event_Eagle_Show_Icon.Dispatch(entity);
    StartRoutine(Strike(startPosition, Target, offset));
}

Routine Eagle::Strike(Weak<Entity> home, Ref<AIBase> target, Vec3 offset) {
    while (target->CanAct() && !FlyTowards(target->aiView->HeadPoint->Position())) co_await NextFrame();
    // The target may stop being able to act during the approach, so it is tested here and once
    // more after the attack's 0.4 seconds, before BeDead.
    if (target->CanAct()) {
        Play("Base.eagle_attack");
        co_await Seconds(kAttackSeconds);
        if (target->CanAct()) target->BeDead(nullptr, this, {});
        Battlefield::PlayEffect(EffectName::Blood, entity->Position());
        Play(kDive);
    }
    attacked = true;
    while (home && !FlyTowards(home->Position() + offset)) co_await NextFrame();
    home ? ResetSelf() : entity->Destroy();
}

bool Eagle::FlyTowards(Vec3 point) const {
    entity->LookAt(point);
    const Vec3 next = MoveTowards(entity->Position(), point, speed * Time::Delta());
    // The last half unit is snapped: at speed 20 a frame of 0.05 seconds moves 1 unit, so from 1.4
    // units away the 0.4 that remain count as arrival.
    const bool hasArrived = Distance(next, point) <= kArrivalDistance;
    entity->SetPosition(hasArrived ? point : next);
    return hasArrived;
}

void ScanEffect::PlayEffect() {
    // A sweep still under way would go on writing `reach` beside the new one. On completion
    // `reach` returns to 0, which makes IsIdle true again.
    Tween::KillAll(this);
    reach = 0;
    Tween::Field(this, reach, kScanReach, time).OnComplete({this, [this] { reach = 0; }});
}

void ScanEffect::OnRenderImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) {
    material->SetFloat("_Pos", reach);
    destination->Blit(source, material);
}

}  // namespace game
