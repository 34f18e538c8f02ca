#include "game/ai/bosses/ExoskeletonGuard.h"

#include "game/battle/hit/Hit.h"
#include "game/core/events/Events.h"
#include "game/fx/audio/AudioController.h"

namespace game {

REGISTER_AI(ExoskeletonGuard);

void ExoskeletonGuard::Construct() {
    RosterBoss::Construct();
    Events::Event_ExoskeletonGuardCoreBreak.Register({this, &ExoskeletonGuard::OnExoskeletonGuardCoreBreak});
}

/// A shot on the head breaks the armour open without a tip; any other is turned away with one.
void ExoskeletonGuard::OnBlocked(const Ref<IHitObject>& part, const Ref<IAttackObject>&) {
    if (part && part->hitMaterial == HitMaterial::Head) {
        Events::Event_ExoskeletonGuardCoreBreak.Dispatch();
        AudioController::Instance().Play(AudioName::sfx_ExoskeletonGuard_hurt, AudioType::AI);
    } else {
        Events::Event_ArrowBeBlocked.Dispatch("killway14");
    }
}

/// The event names no guard, so every living one opens.
void ExoskeletonGuard::OnExoskeletonGuardCoreBreak() {
    if (isDead) return;
    Events::Event_AIWeak.Dispatch(this);
    SetGuard(false);
}

void ExoskeletonGuard::Dispose() {
    RosterBoss::Dispose();
    Events::Event_ExoskeletonGuardCoreBreak.Unregister({this, &ExoskeletonGuard::OnExoskeletonGuardCoreBreak});
}

}  // namespace game
