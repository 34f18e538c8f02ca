/*
 * Runs a sweeping camera as a small state machine. While Idle, Update searches the dead actors for
 * a suspicious body, and finding one raises the alarm and moves to Exception; a hit moves either
 * state to Broken. Nothing here returns to Idle once it is left. SwitchState is where the lights,
 * the sparks, the beam's tint and the end of the sweep are kept in step with the state.
 */
#include "game/level/props/SheXiangTou.h"

#include "engine/render/Renderer.h"
#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/AIPerception.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/ai/actor/weapons/AIWeapon.h"
#include "game/ai/tasks/HorizonTools.h"
#include "game/core/events/Events.h"
#include "game/level/Stage.h"

namespace game {
namespace {

constexpr Vec3 kSweepEnd{0, 50, 0};
constexpr float kSweepSeconds = 5;
constexpr float kReddenSeconds = 1;
constexpr Color kCalmTint{1, 1, 1, 159 / 255.f};
constexpr Color kAlarmTint{1, 0, 0, 230 / 255.f};

}  // namespace

REGISTER_CLASS(SheXiangTou);

void SheXiangTou::Describe(Fields& fields) {
    HittableProp::Describe(fields);
    FIELDS(RotateObject, eyeObject, animationCurve, Red, Light, HuoXing, lineRenderer, fieldOfViewAngle, viewDistance,
           viewRange, HideObj);
}

void SheXiangTou::Start() {
    HittableProp::Start();
    horizonTools = New<HorizonTools>(fieldOfViewAngle, viewDistance, viewRange);
    sweep =
        RotateObject->TweenLocalRotation(kSweepEnd, kSweepSeconds).SetEase(animationCurve).SetLoops(Tween::kForever);
    // Comes after the sweep is created, since Idle leaves it running and shows the calm look.
    SwitchState(SheXiangTouState::Idle);
}

void SheXiangTou::SwitchState(SheXiangTouState next) {
    state = next;
    Light->SetActive(state != SheXiangTouState::Broken);
    Red->SetActive(state == SheXiangTouState::Exception);
    HuoXing->SetActive(state == SheXiangTouState::Broken);

    const Ref<Material> beam = lineRenderer->OwnMaterial();
    // Holds its own reference to the material, because the alarm tween goes on calling it after
    // SwitchState has returned.
    const auto setTint = [beam](Color tint) { beam->SetColor(Material::kTintColor, tint); };
    // Returning here is what spares the sweep; both other states stop it for good.
    if (state == SheXiangTouState::Idle) return setTint(kCalmTint);
    sweep.Kill();
    if (state == SheXiangTouState::Exception) Tween::Between(this, kCalmTint, kAlarmTint, kReddenSeconds, setTint);
}

void SheXiangTou::OnHit(const Ref<IAttackObject>& attacker, const RaycastHit& hit) {
    // Broken is final, so further hits don't repeat the sound, noise and event. An alarmed camera
    // can still be broken.
    if (state == SheXiangTouState::Broken) return;
    Report(attacker, hit);
    Events::Event_PropsBroken.Dispatch();
    Stage::PlaySound(AudioName::biandianxiangbaozha, entity->Position());
    MakeNoise(AudioName::biandianxiangbaozha);
    SwitchState(SheXiangTouState::Broken);
    HideObj->SetActive(false);
}

void SheXiangTou::Update() {
    // JudgeSmoke runs after the search, so its answer counts from the next frame. As notUsed
    // starts true, the first Update never searches.
    if (state == SheXiangTouState::Idle && !notUsed) SeeDeadBody();
    JudgeSmoke();
}

void SheXiangTou::SeeDeadBody() {
    if (!Stage::EveryActor().Any([&](const Ref<AIBase>& actor) { return IsSuspicious(actor); })) return;
    Events::Event_AI_Fight.Dispatch(nullptr);
    MakeNoise(AudioName::biandianxiangbaozha);
    // Leaving Idle keeps the alarm to one, because Update searches only in that state.
    SwitchState(SheXiangTouState::Exception);
}

bool SheXiangTou::IsSuspicious(const Ref<AIBase>& actor) const {
    // Living actors, those without a view and those killed by an AIWeapon are ruled out before the
    // sight test, which needs the view.
    if (!actor->isDead || !actor->aiView || actor->killer.Lock().Is<AIWeapon>()) return false;
    return horizonTools->IsSeeTargetBody(eyeObject.Lock(), actor->aiView.Lock());
}

void SheXiangTou::JudgeSmoke() {
    // The camera is blind while the pool holds a Light_Broken sound that reaches it. With a radius
    // of 5, one 4 away blinds it and one 6 away doesn't; once the sound leaves the pool, sight
    // returns.
    notUsed = AIPerception::Instance().soundPool.Any([&](const Ref<SoundInfo>& sound) {
        return sound->soundType == AudioType::Environmental && sound->soundName == AudioName::Light_Broken &&
               Distance(sound->from, entity->Position()) <= sound->soundRadius;
    });
}

}  // namespace game
