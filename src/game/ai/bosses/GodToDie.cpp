#include "game/ai/bosses/GodToDie.h"

#include "game/core/events/Events.h"
#include "game/fx/audio/AudioController.h"

namespace game {

REGISTER_AI(GodToDie);

void GodToDie::Construct() {
    RosterBoss::Construct();
    Events::Event_AiJustDie.Register({this, &GodToDie::OnAiJustDie});
}

/// The arrow rings on his armour and stays where it struck; the hit still counts as one on him.
void GodToDie::OnBlocked(const Ref<IHitObject>& part, const Ref<IAttackObject>&) {
    Events::Event_AiHurt.Dispatch(part, this);
    AudioController::Instance().PlayOneShot(AudioName::Hit_metal);
}

/// The event names nobody: every living one dies of it.
void GodToDie::OnAiJustDie() {
    if (isDead) return;
    SetGuard(false);
    constexpr float kDeath = 100;
    Hurt(kDeath);
}

void GodToDie::Dispose() {
    RosterBoss::Dispose();
    Events::Event_AiJustDie.Unregister({this, &GodToDie::OnAiJustDie});
}

}  // namespace game
