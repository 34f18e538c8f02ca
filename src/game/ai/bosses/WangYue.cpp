/*
 * Adds the clones' fate to a boss's hit and death handling: hits that pass the base guard announce
 * themselves, and his death ends the walk and bursts the clones in cloneItemlist.
 */
#include "game/ai/bosses/WangYue.h"

#include "game/ai/actor/weapons/BossSceneItems.h"
#include "game/battle/hit/Hit.h"
#include "game/core/events/Events.h"

namespace game {

REGISTER_AI(WangYue);

void WangYue::Construct() {
    RosterBoss::Construct();
    cloneItemlist.Clear();
}

void WangYue::GuardAgainst(Hit& hit) {
    RosterBoss::GuardAgainst(hit);
    // A hit the base guard has stopped sends no event.
    if (hit.stopped) return;
    hit.Then({this, [] { Events::Event_WangYueHurt.Dispatch(); }});
}

void WangYue::OnHurtEvents(Hit& hit) { HideArrow(hit.attackObject); }

void WangYue::PlayHurtBloodEffect(Vec3 point, Vec3 euler) {
    if (preHP != hp) RosterBoss::PlayHurtBloodEffect(point, euler);
}

void WangYue::BeDead(const Ref<IHitObject>& hitPartcal, const Ref<IAttackObject>& attacker, Vec3 velocity) {
    RosterBoss::BeDead(hitPartcal, attacker, velocity);
    walkTweener.Kill();
    OnDead();
}

void WangYue::OnDead() {
    // Loops over a copy, so the indexes hold even if a clone leaves cloneItemlist while it bursts.
    const List<Weak<WangYueCloneItem>> clones = cloneItemlist;
    for (int i = clones.Count() - 1; i >= 0; --i) {
        if (const Ref<WangYueCloneItem> clone = clones[i].Lock()) clone->Explode();
    }
    cloneItemlist.Clear();
}

void WangYue::Destroy() {
    RosterBoss::Destroy();
    cloneItemlist.Clear();
}

}  // namespace game
