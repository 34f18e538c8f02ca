/*
 * Keeps an enemy dormant until something wakes it, then moves it into the fight by two timers.
 * Loading the view starts the Watch routine, which polls for somebody near; either that routine or
 * the first arrow calls Active, which works only once. The flag it sets also switches GuardAgainst
 * from waking to judging hits by the part struck. Death and disposal both go through StopWatching,
 * so that no routine or timer is left to act on the body.
 */
#include "game/ai/bosses/Gargoyle.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "game/ai/actor/AIPerception.h"
#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/app/GameCurve.h"
#include "game/app/GamePlay.h"
#include "game/battle/hit/Hit.h"
#include "game/core/events/Events.h"
#include "game/core/time/Timer.h"
#include "game/core/util/Parsing.h"
#include "game/data/enums/TalentEnums.h"
#include "game/fx/audio/AudioController.h"
#include "game/level/Stage.h"
#include "game/player/Role.h"
#include "game/player/arrows/ArrowBase.h"

namespace game {

namespace {

constexpr float kWhole = 0.68f;
constexpr float kWailSeconds = 2;
constexpr float kWailSpread = 0.3f;
constexpr int kAwake = 0;

bool Pierces() { return Stage::HasTalent(TalentName::BrokenArrow); }

}  // namespace

REGISTER_AI(Gargoyle);

void Gargoyle::Construct() {
    AnimalAttacker::Construct();
    active = false;
    // Both distances come as text from the AI's data: the first is the waking radius, the second
    // how far the wail carries.
    exploreRadius = Util::ToFloat(AiInfo->defaultBTParams);
    warningDistance = Util::ToFloat(AiInfo->bronAnim.param1);
}

void Gargoyle::OnViewObjectLoaded(const Ref<AITransform>& model) {
    AnimalAttacker::OnViewObjectLoaded(model);
    if (!HasCtrls()) return;
    AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Idle, "C11_NPC_Gargoyle_daiji");
    // Off the navigation mesh while it is perched; the second timer in Active puts it back just
    // before the behaviour tree starts.
    AiCtrl->MoveCtrl->DisableNavMesh();
    observable.Stop();
    observable = StartRoutine(Watch());
}

Routine Gargoyle::Watch() {
    // The wait also ends when it can no longer act, so the routine does not outlast it; the test
    // is repeated below because either reason may have ended the wait.
    co_await Until([this] { return !CanAct() || IsBeActivated(); });
    // Must stay the last step: Active stops the very routine that is running here.
    if (CanAct()) Active();
}

bool Gargoyle::IsBeActivated() const {
    if (!aiView) return false;
    const Vec3 here = view()->Position();
    if (const Ref<Entity> player = Stage::PlayerView()) {
        // The player is measured from position to position, the others below by whether a collider
        // reaches into the sphere.
        if (Distance(player->Position(), here) <= exploreRadius) return true;
    }
    for (const Ref<Collider>& touched : Physics::OverlapSphere(here, exploreRadius)) {
        const Ref<AITransform> seen = touched->entity->GetInParents<AITransform>();
        const Ref<AIBase> other = seen ? seen->parent.Lock() : nullptr;
        // Colliders without a living AI behind them are passed over, and so is its own body, which
        // the sphere always surrounds.
        if (!other || other == this || other->isDead) continue;
        if (AiInfo->targetCampIndexs.HasAll(other->AiInfo->campIndex)) return true;
    }
    return false;
}

void Gargoyle::Active() {
    // Watch and an arrow can both ask for the waking; the second call finds the flag set and
    // starts no second pair of timers.
    if (active || !CanAct()) return;
    observable.Stop();
    active = true;
    ShowMark(kAwake, true);
    activeObservable = New<Timer>(kTakeOff);
    activeObservable->OnComplete += {this, [this] {
                                         // The finished timer is let go first, so StopWatching
                                         // will not dispose of it again.
                                         activeObservable = nullptr;
                                         if (!CanAct()) return;
                                         AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Move, "C11_NPC_Gargoyle_qifei");
                                         // A distance of 0 makes it take off without a wail.
                                         if (warningDistance > 0) {
                                             New<SoundInfo>(AudioName::Wail, AudioType::AI, view()->Position(),
                                                            warningDistance, kWailSeconds, nullptr, kWailSpread);
                                         }
                                     }};
    activeObservable->Start();
    // Both timers start together, not one after the other: take-off comes 1 s after waking and the
    // fight at 3 s, which leaves 2 s for the rise.
    attackObservable = New<Timer>(kFight);
    attackObservable->OnComplete += {this, [this] {
                                         attackObservable = nullptr;
                                         if (!CanAct()) return;
                                         AiCtrl->MoveCtrl->EnableNavMesh();
                                         AiCtrl->BehavCtrl->SwitchBT(BehaviorName::Model_Special_Melee_Attack);
                                     }};
    attackObservable->Start();
}

void Gargoyle::PriceByPart(Hit& hit) {
    if (hit.settled) return;
    // The condition covers both tests: head or piercing gives 1, otherwise 0. GuardAgainst turns
    // away the same hits that get 0 here, so the two tests must change together.
    hit.damage = hit.material == HitMaterial::Head || Pierces() ? 1 : 0;
    hit.settled = true;
}

void Gargoyle::GuardAgainst(Hit& hit) {
    if (!active) {
        // The first arrow only wakes it.
        hit.Stop();
        // Until this has run, even a head shot or a piercing arrow does no harm.
        hit.Then({this, &Gargoyle::Active});
        return;
    }
    if (hit.material != HitMaterial::Head && !Pierces()) {
        hit.isBlocked = true;
        hit.Stop();
        // Part and attacker are captured by value, as the callback may run when the hit itself is
        // gone.
        hit.Then({this, [this, part = hit.part, attacker = hit.attackObject] {
                      Events::Event_ArrowBeBlocked.Dispatch("scoreType_31");
                      Events::Event_AiBeHurt.Dispatch(part, this, attacker);
                  }});
        return;
    }
    hit.Then({this, [] { AudioController::Instance().PlayOneShot(AudioName::Wampa); }});
}

float Gargoyle::PlayDieAnim(HitMaterial part) {
    return HasCtrls() ? AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Die, "C11_NPC_Gargoyle_siwang") : 0;
}

void Gargoyle::PlayHurtBloodEffect(Vec3 point, Vec3 euler) {
    Battlefield::PlayEffect(EffectName::Hit_Mummy, point, euler);
}

void Gargoyle::Dissolve(float endValue, float duration, float delay) {
    if (!aiView) return;
    if (const Ref<Renderer> body = aiView->Render.Lock()) {
        tweener.Kill();
        tweener = Tween::Between<float>(
                      this, kWhole, endValue, duration,
                      [material = body->OwnMaterial()](float value) { material->SetFloat("_RJ_qiangdu", value); })
                      .SetDelay(delay)
                      .SetUnscaled();
        const Ref<GamePlay> root = GamePlay::Instance();
        if (const Ref<GameCurve> curves = root ? root->gameCurve.Lock() : nullptr) {
            tweener.SetEase(curves->dissolveCurve);
        }
    }
    // Arrows in the body go back at once, without waiting for the delay, and also when there is no
    // renderer to fade.
    for (const Ref<ArrowBase>& arrow : view()->GetAllInChildren<ArrowBase>()) Stage::ReturnArrow(arrow);
}

void Gargoyle::StopWatching() {
    observable.Stop();
    // The member is emptied before the timer is disposed of, so a second call finds nothing to do.
    if (activeObservable) std::exchange(activeObservable, nullptr)->Dispose();
    if (attackObservable) std::exchange(attackObservable, nullptr)->Dispose();
}

void Gargoyle::OnBeforeDie() {
    AnimalAttacker::OnBeforeDie();
    Dissolve(0.77f, 3, 1.5f);
    ShowMark(kAwake, false);
    // The tween is left running here so that the crumbling can be seen; only Dispose kills it.
    StopWatching();
}

void Gargoyle::Dispose() {
    AnimalAttacker::Dispose();
    StopWatching();
    tweener.Kill();
}

}  // namespace game
