#include "game/player/PlayerBattle.h"

namespace game::PlayerBattle {

bool IsPVP() {
    // TODO(battle): whether BattleController's CurrentBattleType is PVP.
    return false;
}

bool HasResult() {
    // TODO(battle): the current controller's IsResult.
    return false;
}

void Abandon() {
    // TODO(battle): end the start-up and the loading screen, tell the player and return to the hub.
}

List<Weak<ArrowBase>>& arrowList() {
    static List<Weak<ArrowBase>> arrows;
    return arrows;
}

Ref<LastArrow> GetLastArrow() {
    // TODO(battle): the current controller's GetLastArrow.
    return nullptr;
}

void FreezeEnvironment(float timeScale, int order) {
    // TODO(battle): BattleTimerCtrl's FreezeEnvironment, at once and without a curve.
}

void UnFreezeEnvironment(int order) {
    // TODO(battle): BattleTimerCtrl's UnFreezeEnvironment. This is also called as the role is destroyed.
}

void FreezeAllAIOnLastArrow() {
    // TODO(battle): BattleAICtrl's FreezeAllAIOnLastArrow.
}

void UnFreezeAllAIOnLastArrow() {
    // TODO(battle): BattleAICtrl's UnFreezeAllAIOnLastArrow.
}

void FreeAim(Vec3 euler) {
    // TODO(battle): BattlePlayerCtrl's SetReferenceLine, with no limit sideways and 75 degrees up and down.
}

int EnemyRowsOfNode() {
    // TODO(battle): the spawn rows of the current node whose camp is Enemy.
    return 0;
}

void NoteEagleEyeUsed() {
    // TODO(battle): set the UI controller's useEagleEye and the battle data's IsUseEagleEye.
}

void ShowIcons() {
    // TODO(battle): have the AI and props controllers show their icons.
}

void PauseForDeath() {
    // TODO(battle): clear BattleUIController's handPause, Pause the PVE battle, then UIHud's SetRZSoundStop.
}

void ResumeAfterRevival() {
    // TODO(battle): show the HUD as its isOpen says, then BattlePlayerCtrl's LandRevive.
}

}  // namespace game::PlayerBattle
