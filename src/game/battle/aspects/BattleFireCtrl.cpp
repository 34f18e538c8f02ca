/*
 * Routes drags from the HUD to whoever should receive them, by default the player controller.
 * Muting empties both callbacks, and unmuting, like the start of a node, binds them to the player
 * again.
 */
#include "game/battle/aspects/BattleFireCtrl.h"

#include "game/battle/BattleController.h"
#include "game/battle/aspects/BattlePlayerCtrl.h"

namespace game {

void BattleFireCtrl::SetMutePlayerFire(bool value) {
    mutePlayerFire = value;
    SwitchMutePlayerFire(value);
}

void BattleFireCtrl::SwitchMutePlayerFire(bool value) {
    if (value)
        UnRegisterPlayerScroll();
    else
        RegisterPlayerScroll();
}

// Without a player controller both callbacks become empty, so no binding from before is left
// behind.
void BattleFireCtrl::RegisterPlayerScroll() {
    const Ref<BattlePlayerCtrl> player = BattleCtrl<BattlePlayerCtrl>();
    scrollDragEvent = player ? Callback<Vec3>{player, &BattlePlayerCtrl::RotateRole} : Callback<Vec3>();
    scrollDragUpEvent = player ? Callback<>{player, &BattlePlayerCtrl::OnScrollDragUp} : Callback<>();
}

void BattleFireCtrl::UnRegisterPlayerScroll() {
    scrollDragEvent = {};
    scrollDragUpEvent = {};
}

void BattleFireCtrl::RegisterScroll(Callback<Vec3> action, Callback<> upAction) {
    scrollDragEvent = std::move(action);
    scrollDragUpEvent = std::move(upAction);
}

// The arguments are ignored: both callbacks are emptied whoever set them, and the player's own are
// not put back until RegisterPlayerScroll runs.
void BattleFireCtrl::UnRegisterScroll(const Callback<Vec3>&, const Callback<>&) { UnRegisterPlayerScroll(); }

void BattleFireCtrl::OnNextEvent(const Node&, const Node&) { RegisterPlayerScroll(); }

void BattleFireCtrl::OnExit(OutGameStation) { UnRegisterPlayerScroll(); }

void BattleFireCtrl::MuteCurrent(bool mute) {
    if (const Ref<BattleFireCtrl> fire = BattleCtrl<BattleFireCtrl>()) fire->SetMutePlayerFire(mute);
}

}  // namespace game
