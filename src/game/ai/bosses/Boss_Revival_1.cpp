#include "game/ai/bosses/Boss_Revival_1.h"

#include "game/ai/actor/view/AITransform.h"
#include "game/battle/BattleController.h"
#include "game/battle/aspects/BattleAICtrl.h"
#include "game/battle/hit/Hit.h"
#include "game/core/events/Events.h"
#include "game/core/time/Timer.h"
#include "game/level/Stage.h"
#include "game/player/arrows/ArrowBase.h"

namespace game {

REGISTER_AI(Boss_Revival_1);

namespace {

/// Gives back the arrows stuck in the boss and takes his body away.
void RemoveFallen(AIBase& boss) {
    if (boss.aiView) {
        for (const Ref<ArrowBase>& arrow : boss.view()->GetAllInChildren<ArrowBase>()) Stage::ReturnArrow(arrow);
    }
    if (const Ref<BattleAICtrl> actors = BattleCtrl<BattleAICtrl>()) {
        actors->RemoveAI(&boss);
    } else {
        boss.UnloadView();
    }
}

}  // namespace

/// A hurt that names no part does nothing to him.
void Boss_Revival_1::GuardAgainst(Hit& hit) {
    RosterBoss::GuardAgainst(hit);
    if (hit.stopped) return;
    if (!hit.part) return hit.Stop();
    if (hit.part->hitMaterial != HitMaterial::Head || isWeak) return;
    // A head shot that lands is counted as it lands.
    hit.Then({this, [this] {
                  if (isDead) return;
                  ++curHeadHurt;
                  if (curHeadHurt % maxHeadHurt == 0) Events::Event_AIWeak.Dispatch(this);
              }});
}

/// While weak a head shot costs double and is not counted; otherwise every second counted one weakens him.
void Boss_Revival_1::PriceByPart(Hit& hit) {
    RosterBoss::PriceByPart(hit);
    if (!hit.part || hit.part->hitMaterial != HitMaterial::Head) return;
    hit.isHeadShot = true;
    if (isWeak) hit.damage *= 2;
}

float Boss_Revival_1::PlayDieAnim(HitMaterial part) {
    const float length = RosterBoss::PlayDieAnim(part);
    ArmTimer(deathTimer, length, {this, [this] { RemoveFallen(*this); }});
    return length;
}

void Boss_Revival_1::Dispose() {
    RosterBoss::Dispose();
    StopTimer(deathTimer);
}

}  // namespace game
