/*
 * Counts the head shots that land on a brawler who is not weak, and doubles their damage while he
 * is. The count lives in the derived kind, reached through HeadHits. isWeak is only read here: a
 * full count raises Event_AIWeak and leaves the flag alone.
 */
#include "game/ai/bosses/RevivalBrawler.h"

#include "game/ai/actor/view/AITransform.h"
#include "game/battle/BattleController.h"
#include "game/battle/aspects/BattleAICtrl.h"
#include "game/battle/hit/Hit.h"
#include "game/core/events/Events.h"
#include "game/core/time/Timer.h"
#include "game/level/Stage.h"
#include "game/player/arrows/ArrowBase.h"

namespace game {

void RevivalBrawler::GuardAgainst(Hit& hit) {
    RosterBoss::GuardAgainst(hit);
    if (hit.stopped) return;
    if (!hit.part) return hit.Stop();
    if (hit.part->hitMaterial != HitMaterial::Head || isWeak) return;
    // A head shot that lands is counted as it lands.
    hit.Then({this, [this] {
                  if (isDead) return;
                  // With 3 hits to weaken, the event comes at the 3rd, 6th and 9th.
                  // HeadHitsToWeaken is the divisor, so it must not be 0.
                  if (++HeadHits() % HeadHitsToWeaken() == 0) Events::Event_AIWeak.Dispatch(this);
              }});
}

void RevivalBrawler::PriceByPart(Hit& hit) {
    RosterBoss::PriceByPart(hit);
    if (!hit.part || hit.part->hitMaterial != HitMaterial::Head) return;
    hit.isHeadShot = true;
    if (isWeak) hit.damage *= 2;
}

void RevivalBrawler::RemoveFallenAfter(float seconds) {
    ArmTimer(deathTimer, seconds, {this, [this] {
                                       if (aiView) {
                                           // The arrows hang under his view, so they are returned
                                           // before it is taken away.
                                           for (const Ref<ArrowBase>& arrow : view()->GetAllInChildren<ArrowBase>())
                                               Stage::ReturnArrow(arrow);
                                       }
                                       if (const Ref<BattleAICtrl> actors = BattleCtrl<BattleAICtrl>()) {
                                           actors->RemoveAI(this);
                                       } else {
                                           UnloadView();
                                       }
                                   }});
}

void RevivalBrawler::Dispose() {
    RosterBoss::Dispose();
    // A removal still waiting must not run on a disposed brawler.
    StopTimer(deathTimer);
}

}  // namespace game
