/*
 * Runs one PVP match from paying its entry to returning to the menu. BeginEntry picks the map and
 * opens the match in the profile, and later steps such as LoadGround use the PVPLevel it leaves
 * set without checking it. StartGame hooks the events and starts StartRoutineSteps, which plays
 * the opening steps and then announces the start. The player's death and revival arrive as events
 * until OnResult decides the match. Leaving is split into LeaveBegins, LeaveScreens and LeaveEnds;
 * the last clears battleShowTask, which ReturnToMenu still has to read.
 */
#include "game/battle/kinds/pvp/BattlePVPController.h"

#include "game/activities/rank/RankTask.h"
#include "game/ai/actor/AIBase.h"
#include "game/battle/BattleController.h"
#include "game/battle/BattleKinds.h"
#include "game/battle/BattleScreens.h"
#include "game/battle/aspects/BattleEffectCtrl.h"
#include "game/battle/aspects/BattleNoviceCtrl.h"
#include "game/battle/aspects/BattlePlayerCtrl.h"
#include "game/battle/aspects/BattleTimerCtrl.h"
#include "game/battle/camera/PlayerCameraCtrl.h"
#include "game/battle/kinds/pvp/MatchScreens.h"
#include "game/battle/kinds/pvp/PVPAspects.h"
#include "game/battle/kinds/pvp/PVPScoring.h"
#include "game/battle/kinds/pvp/PVPSteps.h"
#include "game/battle/kinds/pvp/fighters/PVPPlayerRoleFunc.h"
#include "game/core/GameDebug.h"
#include "game/core/events/Events.h"
#include "game/data/enums/ShopEnums.h"
#include "game/data/profile/Player.h"
#include "game/data/tables/PVPTables.h"
#include "game/fx/audio/AudioController.h"
#include "game/net/season/SeasonSystem.h"
#include "game/player/Role.h"
#include "game/player/animation/PlayerAnimationCtrl.h"
#include "game/player/weapons/Weapon.h"
#include "game/pvp/PVPAIMatch.h"
#include "game/pvp/PVPController.h"
#include "game/pvp/RankSystem.h"
#include "game/resources/ResMgr.h"
#include "game/sdk/SDKMgr.h"
#include "game/sdk/facades/AnalyticsBase.h"
#include "game/shop/GiftSpecialSystem.h"

namespace game {

REGISTER_BATTLE_KIND(BattlePVPController);
namespace {

constexpr float kNextTestMatchSeconds = 2;
/// Places after this one push the PVP gift.
constexpr int kGiftPlace = 4;

}  // namespace

Ref<PlayerRoleFuncBase> BattlePVPController::MakeRoleFunc(Role& role) const { return New<PVPPlayerRoleFunc>(&role); }

// Entering

void BattlePVPController::EnterBattle(bool campMode) {
    // Set before the entry starts, because BeginEntry chooses the opponents' setup by this flag.
    isCampMode = campMode;
    playerCampZL = Random::Value() < 0.5f;
    if (isCampMode) {
        // A camp match always plays the camp variant, of the chosen map or else of one drawn now.
        PVPController& maps = PVPController::Instance();
        if (!maps.pvplevel) maps.SetRandomLevel();
        maps.SetCampLevel();
    }
    EnterBattle();
}

bool BattlePVPController::BeginEntry() {
    BattleResultWin = false;
    if (isCampMode) {
        PVPAIMatch::InitPVPCampAIInfos();
    } else {
        PVPAIMatch::InitPVPAIInfos();
    }
    Player::player->AddTotalPVPCount();
    PVPController& maps = PVPController::Instance();
    // PVPLevel keeps this match's own map, a chosen one before a random one, so the draw that
    // LeaveBegins makes in PVPController does not replace it.
    PVPLevel = maps.pvplevel ? maps.pvplevel : maps.GetRandomPVPLevel();
    if (!PVPLevel || !PVPLevel->levelInfo) {
        // The lobby offers a match only with a map to play; without one nothing is entered.
        Log::Warning("No PVP map to play");
        BattleScreens().ReturnToHub();
        return false;
    }
    GameDebug::Log("PVP map {0}, scene {1}", PVPLevel->ID, PVPLevel->levelInfo->sceneName);
    pvpTestCup = Player::player->data->cup;
    // The match is open from the frame that pays its entry, which the lobby's stamina and the count join in one
    // commit: a kill while its map loads leaves a match that the next start charges as lost, never an entry paid for
    // nothing.
    const Ref<SeasonInfo> season = SeasonSystem::Instance().currentSeasonInfo;
    Player::player->OpenPVPMatch(season ? season->id : 1);
    return true;
}

void BattlePVPController::LoadGround() { LoadScene(static_cast<SceneName>(PVPLevel->levelInfo->sceneName)); }

void BattlePVPController::OnGroundLoaded() { AudioController::Instance().Play(AudioName::Battle_01, true); }

// Other methods look these aspects up by type: GetAllRoles uses the AI controller, OnResult the
// value controller and OnPlayerFell the player control. Where one is absent, they skip that part.
void BattlePVPController::InitCtrls() {
    Append(New<BattlePVPAIController>());
    Append(New<BattlePlayerCtrl>());
    Append(New<BattleTimerCtrl>());
    Append(New<BattleEffectCtrl>());
    Append(New<BattleNoviceCtrl>());
    Append(New<BattlePVPUIController>());
    Append(New<BattlePVPValueController>());
    Append(New<BattlePVPTaskCtrl>());
    Append(New<BattlePVPSpawnerController>());
    Append(New<BattlePVPActivityController>());
}

void BattlePVPController::RegisterApplicationHooks(bool on) {
    HookBackground(on);
    const Callback<Ref<IRole>, HitMaterial, Ref<IArrow>> fell{this, &BattlePVPController::OnPlayerFell};
    const Callback<> reborn{this, &BattlePVPController::RebirthPlayer};
    // The handlers come off first whether the hooks go on or off, so a repeated call with true
    // does not leave a death or revival handled twice.
    Events::Event_PVP_OnPlayerDie.Unregister(fell);
    Events::Event_PVP_PlayerRebirthWithTimer.Unregister(reborn);
    Events::Event_PVP_PlayerRebirthWithPay.Unregister(reborn);
    if (!on) return;
    Events::Event_PVP_OnPlayerDie.Register(fell);
    Events::Event_PVP_PlayerRebirthWithTimer.Register(reborn);
    Events::Event_PVP_PlayerRebirthWithPay.Register(reborn);
}

// The player's fall and rebirth

void BattlePVPController::OnPlayerFell(const Ref<IRole>&, HitMaterial, const Ref<IArrow>&) {
    if (IsResult) return;
    disposeTools.AddItem(Delay::Seconds(kDieCameraSeconds, {this, [] {
                                                                // The role is looked up when the delay fires, as the
                                                                // current one may be gone or replaced by then.
                                                                const Ref<Role> role = Role::Current();
                                                                const auto func =
                                                                    role ? role->playerRoleFunc.As<PVPPlayerRoleFunc>()
                                                                         : nullptr;
                                                                if (func) func->PlayDieCameraAnim();
                                                            }}));
    // Without a map row the extra wait and the diamond price are both 0. The countdown includes
    // the camera's time: a rebornTime of 5 gives kDieCameraSeconds plus 5.
    const float wait = PVPLevel && PVPLevel->selfData ? static_cast<float>(PVPLevel->selfData->rebornTime) : 0;
    const int diamonds = PVPLevel && PVPLevel->selfData ? PVPLevel->selfData->consumptionDiamond : 0;
    if (const Ref<BattlePlayerCtrl> control = BattleCtrl<BattlePlayerCtrl>())
        control->StartRebirthTimer(kDieCameraSeconds + wait, diamonds);
}

void BattlePVPController::RebirthPlayer() {
    const Ref<Role> role = Role::Current();
    // Both kinds of revival end here, and an event that comes after the result, outside the battle
    // or for a living player must change nothing.
    if (IsResult || !inBattle || !role || !role->isDead) return;
    role->Rebirth();
}

void BattlePVPController::StartGame() {
    Data = BattleData();
    GAStart(0);
    RegisterApplicationHooks(true);
    DisposeBattleProcessAndCoroutine();
    if (const Ref<Role> role = Role::Current()) role->ReadyForAttempt(true);
    Restart();
    GoIntoBattle(true, StartRoutineSteps());
}

void BattlePVPController::RestartAttempt() {
    // Clearing IsResult lets OnPlayerFell and RebirthPlayer act again; StartRoutineSteps sets
    // haveStartTask anew.
    IsResult = haveStartTask = false;
    RestartAspects(PVPLevel->levelInfo);
}

Routine BattlePVPController::StartRoutineSteps() {
    // From the entry until the result, a match that the game does not see end costs a last place at the next start.
    haveStartTask = true;
    // The aspects get OnNextEvent, and StartTask goes out, only once the whole step queue has run.
    co_await RunStepQueue(BattlePVPProcess::Names());
    ForEachOwnCtrl([](PVPBattleCtrl& ctrl) { ctrl.OnNextEvent(); });
    Events::StartTask.Dispatch();
}

// The end of a match

void BattlePVPController::OnResult() {
    const auto ends = [] { GameDebug::Log("PVP match ends"); };
    // When Decide returns false, neither the result screen nor the gift follows.
    if (!Decide(true, ends, [] { Player::player->SetThisDayFinishNum(&PlayerData::PVPCompleteInfo); })) return;
    MatchScreens().ShowResult(true);
    const Ref<BattlePVPValueController> scoring = GetCtrl<BattlePVPValueController>();
    const Ref<RoleScoreInfo> mine = scoring ? scoring->GetPlayerInfo() : nullptr;
    // Rank counts from 0, so 1 is added to get the place: rank 3 is fourth place and pushes
    // nothing, rank 4 is fifth place and pushes the gift. Without a score entry for the player no
    // gift is pushed.
    if (mine && mine->Rank() + 1 > kGiftPlace)
        GiftSpecialSystem::Instance().PushGift(static_cast<int>(GigtPushEnum::PVP));
}

void BattlePVPController::LeaveBegins() {
    Events::Event_PVP_CompletePVP.Dispatch(BattleResultWin);
    PVPController::Instance().SetRandomLevel();
}

void BattlePVPController::LeaveScreens() {
    BattleScreens().CloseAllWindows();
    ResMgr::Instance().aiTransformCache.Clear();
    ReturnToMenu();
}

// Has to run after LeaveScreens, since clearing the task earlier would send every player to the
// lobby instead of the rank list. In test mode the next match is asked for 2 seconds later.
void BattlePVPController::LeaveEnds() {
    RegisterApplicationHooks(false);
    if (PVPController::Instance().isPVPTest) {
        testRoutine = Delay::Seconds(kNextTestMatchSeconds, [] { Events::Event_PVP_TestStart.Dispatch(); });
    }
    PVPController::Instance().battleShowTask = nullptr;
}

void BattlePVPController::ReturnToMenu() {
    const Ref<TaskBase> task = PVPController::Instance().battleShowTask;
    // A new season leads to the lobby even when a task started the match. The value passed as next
    // is 0 for the lobby, 2 for the week list and 1 for other tasks.
    const bool toLobbyOnly = !task || SeasonSystem::Instance().HaveNewSeason();
    // A match started from a rank-list task returns to that list.
    const int list = task && task->rankListEnum == RankListEnum::WeekRankList ? 2 : 1;
    MatchScreens().Leave({.won = BattleResultWin, .next = toLobbyOnly ? 0 : list});
}

// The background

void BattlePVPController::OnAbortedInBackground() {
    // The loss is charged at once, so that the notice cannot be outlived by a kill that would charge it twice.
    GAStart(1);
    RankSystem::Instance().TryForceLose();
}

// Questions

List<Ref<IRole>> BattlePVPController::GetAllRoles(const std::function<bool(const Ref<IRole>&)>& condition) const {
    // An empty condition accepts everyone. Opponents come first and the player last. Nothing here
    // tests isDead, so a caller who wants only the living must say so in the condition.
    List<Ref<IRole>> roles;
    if (const Ref<BattlePVPAIController> ai = GetCtrl<BattlePVPAIController>()) {
        for (const Ref<AIBase>& opponent : ai->curAIList) {
            if (!condition || condition(opponent)) roles.Add(opponent);
        }
    }
    if (const Ref<Role> role = Role::Current()) {
        if (!condition || condition(role)) roles.Add(role);
    }
    return roles;
}

// Status 0 reports a start and any other value an end, where 2 is sent as Complete and the rest,
// such as the 1 of a background abort, as Fail. The map ID is 0 while no map is set.
void BattlePVPController::GAStart(int status) const {
    const std::string mapID = PVPLevel ? std::to_string(PVPLevel->ID) : "0";
    const auto send = [](const std::string& event, const Json& parameters) {
        SDKMgr::Instance().MyAnalytics->OnEvent(event, parameters, AnalyticsType::Tessmar);
    };
    if (status == 0) return send("start_play", Json::Object({{"ectype_type", "pvp"}, {"ectype_id", mapID}}));
    send("end_play", Json::Object({{"ectype_type", "pvp"},
                                   {"ectype_id", mapID},
                                   {"ectype_result", status == 2 ? "Complete" : "Fail"},
                                   {"ectype_star", 0}}));
}

void BattlePVPController::OnPlayerDie(const Ref<IRole>& role) {
    const Ref<Role> player = Role::Current();
    // The animation plays only while the player is not yet marked dead, so this has to be called
    // before that flag is set.
    if (!player || player->isDead || !player->weapon || !player->weapon->animatorCtrl) return;
    player->weapon->animatorCtrl->Play(RoleAnimType::Die, "0");
    if (player->camera) player->camera->FovBackward(0, 0);
}

}  // namespace game
