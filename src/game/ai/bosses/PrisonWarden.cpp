/*
 * Keeps a boss moving between two shelters and a centre, and decides what becomes of each hit on
 * him. The places live in a component of his view: without it GetEludePosition gives the origin
 * and Fire does nothing. Elude and EludeBack only choose a direction, which GetEludePosition turns
 * into a point for the caller. GuardAgainst depends on the fighting controller's IsDefined and on
 * playEludeAnim.
 */
#include "game/ai/bosses/PrisonWarden.h"

#include "engine/animation/Animator.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/control/FightingController.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/ai/bosses/GunShot.h"
#include "game/core/events/Events.h"
#include "game/fx/audio/AudioController.h"

namespace game {

REGISTER_AI(PrisonWarden);
REGISTER_CLASS(Boss03MonoConfig);

void Boss03MonoConfig::OnCreate() {
    pos1 = entity->FindDescendant("Pos1");
    pos2 = entity->FindDescendant("Pos2");
    // The stored shelters win over the markers when the view is created, so a moved marker lasts
    // only if SetPos has read it back.
    if (pos1) pos1->SetPosition(leftShelter);
    if (pos2) pos2->SetPosition(rightShelter);
}

void Boss03MonoConfig::SetPos() {
    if (pos1) leftShelter = pos1->Position();
    if (pos2) rightShelter = pos2->Position();
    center = entity->Position();
}

void PrisonWarden::OnViewObjectLoaded(const Ref<AITransform>& model) {
    HumanAttacker::OnViewObjectLoaded(model);
    if (!model || !aiView) return;
    boss03MonoConfig = view()->Get<Boss03MonoConfig>();
    if (HasCtrls()) AiCtrl->FightingCtrl->IsDefined = true;
    eludeDirection = EludeDirection::Right;
    // His first burst, from behind the right shelter, is broken by an arrow as every later one is: otherwise nothing
    // could stop its last shot.
    playEludeAnim = true;
    if (const Ref<Animator> animator = HasCtrls() ? AiCtrl->AnimCtrl->animator.Lock() : nullptr) {
        animator->Play("Base.Move.Boss3_Y_YF", 0, 1);
    }
    if (boss03MonoConfig) view()->SetPosition(GetEludePosition());
}

Vec3 PrisonWarden::GetEludePosition() const {
    const Ref<Boss03MonoConfig> config = boss03MonoConfig.Lock();
    if (!config) return Vec3(0);
    switch (eludeDirection) {
        case EludeDirection::Left: return config->leftShelter;
        case EludeDirection::Right: return config->rightShelter;
        case EludeDirection::LeftToCenter:
        case EludeDirection::RightToCenter: return config->center;
    }
    return Vec3(0);
}

// The last direction is not consulted, so the same shelter can come up twice running.
void PrisonWarden::Elude() { eludeDirection = Random::Value() <= 0.5f ? EludeDirection::Right : EludeDirection::Left; }

void PrisonWarden::EludeBack() {
    // A repeated call stops here: Left becomes LeftToCenter once, and the sound is not played
    // again.
    if (eludeDirection != EludeDirection::Left && eludeDirection != EludeDirection::Right) return;
    AudioController::Instance().PlayOneShot(AudioName::fangun);
    eludeDirection =
        eludeDirection == EludeDirection::Left ? EludeDirection::LeftToCenter : EludeDirection::RightToCenter;
}

void PrisonWarden::Fire() {
    if (const Ref<Boss03MonoConfig> config = boss03MonoConfig.Lock()) FireBossShot(this, config->gunPos.Lock());
}

void PrisonWarden::GuardAgainst(Hit& hit) {
    HumanAttacker::GuardAgainst(hit);
    if (hit.stopped) return;
    // Only an arrow that truly struck him counts; a blow with no point of impact is ignored.
    if (!hit.hitInfo && !hit.priced) return hit.Stop();
    // With the guard down the hit goes on unstopped and can wound him.
    if (!HasCtrls() || !AiCtrl->FightingCtrl->IsDefined) return;
    hit.isBlocked = true;
    hit.Stop();
    // The hit is blocked either way; only during a roll does it also end his shooting.
    if (!playEludeAnim) return;
    hit.Then({this, [this] {
                  AudioController::Instance().PlayOneShot(AudioName::fangun);
                  OnAttack = false;
                  Events::Event_ArrowBeBlocked.Dispatch("killway11");
              }});
}

}  // namespace game
