/*
 * Passes the requests of the role and its weapons on to whichever part of the running battle
 * handles them: the battle rules, the screens, or one of the controllers for time, enemies, props,
 * player and HUD. The controllers are looked up afresh on every call and tested first, so a
 * request to an absent one is dropped. Only the arrow list is kept here.
 */
#include "game/player/PlayerBattle.h"

#include "game/battle/BattleController.h"
#include "game/battle/BattleScreens.h"
#include "game/battle/aspects/BattleAICtrl.h"
#include "game/battle/aspects/BattlePlayerCtrl.h"
#include "game/battle/aspects/BattlePropsCtrl.h"
#include "game/battle/aspects/BattleTimerCtrl.h"
#include "game/battle/aspects/BattleUIController.h"
#include "game/battle/layout/LevelInfo.h"
#include "game/core/BattleStatic.h"
#include "game/player/PlayerRoleFunc.h"
#include "game/player/Role.h"

namespace game::PlayerBattle {
namespace {

Ref<BattleControllerBase> Battle() { return BattleController::Instance().CurrentController(); }

IBattleScreens& Screens() { return BattleScreens(); }

}  // namespace

IBattle& Running() { return RunningBattle(); }

bool HasResult() { return Running().HasResult(); }

void Abandon() {
    if (!Battle()) return;
    Screens().Say("battle_weapon_missing");
    Battle()->LowerCover(1);
    Battle()->Leave(OutGameStation::Break);
}

// All callers share this one list and change it in place through the reference. Its entries are
// weak, so an arrow that is gone leaves an empty one; test each before use.
List<Weak<ArrowBase>>& arrowList() {
    // A restart returns them to the quiver itself; those still flying when the battle ends go with it.
    static BattleStatic<List<Weak<ArrowBase>>> arrows;
    return arrows;
}

Ref<LastArrow> GetLastArrow() { return Running().GetLastArrow(); }

void KillShotEnded() { Running().OnKillShotEnded(); }

void FreezeEnvironment(float timeScale, int order) {
    if (const auto timer = BattleCtrl<BattleTimerCtrl>()) timer->FreezeEnvironment(timeScale, order);
}

void UnFreezeEnvironment(int order) {
    if (const auto timer = BattleCtrl<BattleTimerCtrl>()) timer->UnFreezeEnvironment(order);
}

void FreezeAllAIOnLastArrow() {
    if (const auto actors = BattleCtrl<BattleAICtrl>()) actors->FreezeAllAIOnLastArrow();
}

void UnFreezeAllAIOnLastArrow() {
    if (const auto actors = BattleCtrl<BattleAICtrl>()) actors->UnFreezeAllAIOnLastArrow();
}

// The first range has no limit; the second stops 75 degrees to either side.
void FreeAim(Vec3 euler) {
    constexpr float kEndless = std::numeric_limits<float>::max();
    constexpr float kSteepest = 75;
    if (const auto player = BattleCtrl<BattlePlayerCtrl>())
        player->SetReferenceLine(euler, {-kEndless, kEndless}, {-kSteepest, kSteepest});
}

// Counts the rows set up for the node, not the enemies still alive: five rows, two of them of
// another camp, give 3 however many have fallen. PlayerRoleFuncBase::IsLastAi compares this total
// with its kills.
int EnemyRowsOfNode() {
    const Ref<layout::NodeInfo> node = Running().CurrentNode();
    if (!node) return 0;
    return node->aiInfo->aiItems.CountIf([](const Ref<AIItem>& row) { return row->camp == AIType::Enemy; });
}

void NoteEagleEyeUsed() {
    if (const auto ui = BattleCtrl<BattleUIController>()) ui->useEagleEye = true;
    if (Battle()) Battle()->Data.IsUseEagleEye = true;
}

void ShowIcons() {
    if (const auto actors = BattleCtrl<BattleAICtrl>()) actors->ShowIcon(true);
    if (const auto props = BattleCtrl<BattlePropsCtrl>()) props->ShowIcon();
}

void PauseForDeath() {
    // Cleared before the pause, so that whatever the pause sets off already finds it false.
    if (const auto ui = BattleCtrl<BattleUIController>()) ui->handPause = false;
    Running().Pause();
    Screens().WithdrawPause();
    Screens().SilenceHud();
}

// A missing role, or one without a role function yet, counts as not being in revival.
bool IsInRevival() {
    const Ref<Role> role = Role::Current();
    return role && role->playerRoleFunc && role->playerRoleFunc->IsInRevival();
}

// PlayerRoleFuncBase::Revive calls this last, once its revival flag is down and LandInvincible has
// run.
void ResumeAfterRevival() {
    Screens().RevealHud();
    if (const auto player = BattleCtrl<BattlePlayerCtrl>()) player->LandRevive();
}

}  // namespace game::PlayerBattle
