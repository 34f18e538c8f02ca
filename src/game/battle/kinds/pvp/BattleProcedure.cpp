/*
 * Passes each restart on to the event reader made with it, and gathers end callbacks that run once
 * and are then dropped.
 */
#include "game/battle/kinds/pvp/BattleProcedure.h"

#include "game/battle/objectives/EventReader.h"

namespace game {

BattleProcedure::BattleProcedure() : eventCtrl(New<EventReader>()) {}

void BattleProcedure::OnRestart(const Ref<LevelInfo>& level) { eventCtrl->OnRestart(level); }

void BattleProcedure::OnComplete(const Callback<>& callback) { onComplete += callback; }

void BattleProcedure::End() {
    onComplete();
    onComplete.Clear();
}

}  // namespace game
