/*
 * Gives a summoner a second way to enter and leave the fight, chosen by `IsCalled`. A called one
 * enters in smoke, sheds no blood, and on death dissolves and is destroyed after a delay; an
 * uncalled one keeps the base behaviour.
 */
#include "game/ai/bosses/YaoLingRen.h"

#include "engine/animation/particles/ParticleSystem.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/fx/VisualComponents.h"
#include "game/player/arrows/ArrowBase.h"

namespace game {
namespace {

constexpr float kGoneAfter = 5.2f;

}  // namespace

REGISTER_AI(YaoLingRen);

void YaoLingRen::OnViewObjectLoaded(const Ref<AITransform>& model) {
    AISummonerBase::OnViewObjectLoaded(model);
    if (!model || !aiView) return;
    if (HasCtrls()) AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Idle, "YaoLingRen_DaiJi", true, 0.1f);
    const Ref<Entity> smoke = view()->FindDescendant("YB_DieSmoke");
    particle = smoke ? smoke->Get<ParticleSystem>() : nullptr;
    if (!IsCalled() || !smoke) return;
    smoke->SetActive(true);
    // Stopping first makes a system that is already playing begin again.
    if (particle) {
        particle->Stop();
        particle->Play();
    }
}

void YaoLingRen::BeDead(const Ref<IHitObject>& hitPartcal, const Ref<IAttackObject>& attacker, Vec3 velocity) {
    AISummonerBase::BeDead(hitPartcal, attacker, velocity);
    if (!IsCalled() || !aiView) return;
    const Ref<Entity> body = view();
    // The delay holds the body itself and not the actor, so the removal doesn't need him.
    Delay::Seconds(kGoneAfter, {body, [body] { body->Destroy(); }});
}

void YaoLingRen::OnBeforeDie() {
    AISummonerBase::OnBeforeDie();
    if (!IsCalled() || !aiView) return;
    if (const Ref<Entity> fading = view()->FindDescendant("YB_DieXiaoSan")) fading->SetActive(true);
    for (const Ref<DissolveEff>& dissolve : view()->GetAllInChildren<DissolveEff>()) dissolve->Dissolve(0.7f, 5, 0.2f);
    // Arrows under his model go back to their store instead of staying on a body about to be
    // destroyed.
    for (const Ref<ArrowBase>& arrow : view()->GetAllInChildren<ArrowBase>()) arrow->ReturnToStore();
}

float YaoLingRen::PlayDieAnim(HitMaterial part) {
    // Without controllers there is no clip, so the length is 0.
    return HasCtrls() ? AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Die, "YaoLingRen_SiWang", false, 0.1f) : 0;
}

void YaoLingRen::PlayBloodEffect(Vec3 point) {
    if (!IsCalled()) AISummonerBase::PlayBloodEffect(point);
}

}  // namespace game
