#include "game/battle/aspects/BattleUIController.h"

#include "game/ai/actor/AIBase.h"
#include "game/battle/BattleController.h"
#include "game/battle/BattlePVEController.h"
#include "game/battle/aspects/BattleAICtrl.h"
#include "game/battle/aspects/BattlePlayerCtrl.h"
#include "game/battle/aspects/BattleValueCtrl.h"
#include "game/campaign/daily/DailyChallenge.h"
#include "game/campaign/modes/StoryModes.h"
#include "game/campaign/select/CommandExhibitionUI.h"
#include "game/campaign/settlement/SettlementWindows.h"
#include "game/campaign/story/PlotSystem.h"
#include "game/core/time/Clock.h"
#include "game/data/enums/ShopEnums.h"
#include "game/data/enums/TalentEnums.h"
#include "game/data/profile/Player.h"
#include "game/data/store/LocalFileMgr.h"
#include "game/fx/audio/AudioController.h"
#include "game/level/props/Tips.h"
#include "game/player/PlayerRoleFunc.h"
#include "game/player/Role.h"
#include "game/progression/weapons/RecommandWeaponController.h"
#include "game/sdk/ads/AdsItem.h"
#include "game/sdk/ads/UIAdsController.h"
#include "game/shop/PurchaseSystem.h"
#include "game/shop/SavingPotController.h"
#include "game/shop/ui/GiftBagUI.h"
#include "game/skills/PlayerSkill.h"
#include "game/skills/eagle/EagleEye.h"
#include "game/ui/battle/HudMarkers.h"
#include "game/ui/battle/UIHud.h"
#include "game/ui/battle/icons/NpcIconController.h"
#include "game/ui/battle/icons/PropIcons.h"
#include "game/ui/framework/UICommpont.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/menu/TopMenu.h"

namespace game {

namespace {

constexpr int kRebellionThatFeedsThePot = 700201;
/// Either purchase has the eagle ready for every battle.
const List<int> kEaglePurchases = {21300005, 21300006};

UIController& Windows() { return UIController::Instance(); }

Ref<EagleEye> EagleEyeSkill() { return Player::player->skill->GetSkill(SkillName::EagleEye).As<EagleEye>(); }

bool IsBossHunt() { return BattlePVEController::Instance().IsBossHunt(); }

void CountUp(std::string_view key) { LocalFileMgr::SetInt(key, LocalFileMgr::GetInt(key, 0) + 1); }

void RecordBattle(const Mission& mission) {
    UIAdsController& ads = UIAdsController::Instance();
    for (const RewardAdsType placement : {RewardAdsType::AdRefreshSkill, RewardAdsType::AdGetAllSkill}) {
        if (const Ref<AdsItem> item = ads.GetAdsItem(placement)) item->Reset();
    }
    CountUp("PlayMissionCount");
    ads.OnBattlePass();

    const auto isDarkness = [](const Ref<DailyModifier>& rule) { return rule.Is<DarknessDescendsModifier>(); };
    if (mission.modeType == ModeType::Land && LandMode::isDailyChallenge &&
        DailyChallenge::Instance().allDailyModifiers.Any(isDarkness))
        DarknessDescendsModifier::ResetFogEffect();

    const Ref<Clock> eagleClock = Clock::Get(SkillName::EagleEye);
    if (eagleClock && kEaglePurchases.Any([](int id) { return PurchaseSystem::Instance().IsBuyIap(id); }))
        eagleClock->Reset();
}

void RecordWin(const Ref<Mission>& mission) {
    if (mission->modeType == ModeType::Main || IsBossHunt() || mission->missionID == kRebellionThatFeedsThePot)
        SavingPotController::Instance().OnMissionResult(mission);
    if (mission->modeType == ModeType::Land) CountUp("FirstPlayLandMode");
    PlotSystem::SavePlotData(mission->missionID);
}

Routine RecommendWeapon(bool result) {
    co_await EndOfFrame();
    RecommandWeaponController::Instance().OnBattleResult(result);
}

void ClearMarkers() {
    UIHud::ReturnAllIcon();
    BreakableTipIconController::UnRegistAll();
}

void UnloadBattleWindows() {
    for (const WinName name : {WinName::HudUI, WinName::VictorySettlementUI, WinName::FailedSettlementUI})
        Windows().UnLoadUI(name);
}

void UnloadOnceOpen(WinName name, const Ref<UIPlayCallBack>& opening) {
    opening->OnCompleteCallBack(Completion<>([name] {
        UnloadBattleWindows();
        if (name == WinName::BeachLandingUI) UIController::commpont()->SetParentObjShowOrHide(true);
    }));
}

void OpenAfterBattle(WinName name, OpenFlag flag = OpenFlag::CheckRepeat) {
    UnloadOnceOpen(name, Windows().OpenWin(name, flag));
}

template <WindowArgs T>
void OpenAfterBattle(const T& args, OpenFlag flag = OpenFlag::CheckRepeat) {
    UnloadOnceOpen(args.window, Windows().OpenWin(args, flag));
}

}  // namespace

void BattleUIController::ShowIcon(const Ref<EagleTipProp>& eagleTipProp) {
    if (HudMarkers::instance) HudMarkers::instance->propIconController->AddIcon(eagleTipProp);
}

void BattleUIController::ShowIcon(const Ref<AIInfo>& ai, bool showTarget) {
    NpcIconController::RegistTipIcon(ai->ai, NPCIconType::View, showTarget);
}

void BattleUIController::CloseTopMenuAndVictoryPanel() {
    TopMenu::Instance().Close(true);
    Windows().UnLoadUI(WinName::VictorySettlementUI);
}

void BattleUIController::BattlePrepare() { Windows().SwichUIGameStation(GameStation::Battle); }

void BattleUIController::OnRestart(const Level&) {
    UIHud::isPause = false;
    ClearMarkers();
    if (const Ref<EagleEye> eagleEye = EagleEyeSkill()) {
        eagleEye->Dispose();
        if (useEagleEye) eagleEye->Stop();
    }
    useEagleEye = false;
    UIController::commpont()->ResetTimeLineBtn();
    Windows().CloseAllShownWin(false);
}

void BattleUIController::OnNextEvent(const Node&, const Node&) {
    const Ref<BattlePlayerCtrl> player = BattleCtrl<BattlePlayerCtrl>();
    scrollDragEvent = {player, &BattlePlayerCtrl::RotateRole};
    scrollDragUpEvent = {player, &BattlePlayerCtrl::OnScrollDragUp};
}

void BattleUIController::OnPause() {
    if (!handPause) return;
    UIHud::isPause = true;
    Windows().OpenWin(WinName::GamePauseUI);
}

void BattleUIController::OnContinue() {
    const Ref<Role> role = Role::Current();
    if (role && !role->playerRoleFunc->IsLastAi()) Windows().OpenWin(HudUIArgs{});
}

void BattleUIController::OnTaskResult(bool result, const Ref<BattleTaskInfo>& battleTaskInfo,
                                      const Tasks& successedTasks) {
    const Ref<Mission> mission = BattlePVEController::Instance().m_mission;
    AudioController::Instance().StopAudio(AudioType::Effect);
    RecordBattle(*mission);
    if (result) RecordWin(mission);
    const auto window = Windows().OpenWin(result ? WinName::VictorySettlementUI : WinName::FailedSettlementUI);
    window->OnStartCallBack(Completion<>([result, battleTaskInfo, successedTasks] {
        BattleCtrl<BattleAICtrl>()->FreezeAllAI();
        if (result)
            Windows().ViewOf<VictorySettlementUI>(WinName::VictorySettlementUI)->Refresh(successedTasks);
        else
            Windows().ViewOf<FailedSettlementUI>(WinName::FailedSettlementUI)->Refresh(battleTaskInfo);
    }));
    UIController::commpont()->SetParentObjShowOrHide(false);
    StartRoutine(RecommendWeapon(result));
}

void BattleUIController::OnExit(OutGameStation station) {
    if (const Ref<EagleEye> eagleEye = EagleEyeSkill()) eagleEye->Dispose();
    if (const Ref<UIHud> hud = Windows().Get(WinName::HudUI)->GetEntityBase<UIHud>()) hud->OnExit();
    UIController::commpont()->ResetTimeLineBtn();
    Windows().OpenSortStack(Windows().Get(WinName::SubpageUI), OpenFlag::CheckRepeat);
    switch (station) {
        case OutGameStation::Premium: OpenAfterBattle(GiftBagUIArgs{NewGiftType::Special}, OpenFlag::Popup); break;
        case OutGameStation::Levelup: OpenAfterBattle(WinName::LevelUpUI); break;
        case OutGameStation::GotoShop: OpenAfterBattle(WinName::WeaponTypeUI); break;
        default: ReturnToHub(BattlePVEController::Instance().m_mission);
    }
    UIHud::isPause = false;
    ClearMarkers();
    scrollDragEvent = {};
    scrollDragUpEvent = {};
}

void BattleUIController::ReturnToHub(const Ref<Mission>& mission) {
    OpenAfterBattle(mission->modeType == ModeType::Land ? WinName::BeachLandingUI : WinName::SubpageUI);
    const Ref<GameResult> result = BattleCtrl<BattleValueCtrl>()->Result;
    const bool hasBeatenBoss = result && result->FirstCompleteMission && IsBossHunt();
    // The exhibition lowers the loading screen itself.
    if (hasBeatenBoss && Windows().Get(WinName::CommandExhibitionUI)->HasTemplate()) {
        Windows().OpenLoadingWithoutAnim();
        OpenAfterBattle(CommandExhibitionUIArgs{.animation = 1, .mission = mission});
    }
    std::exchange(exitAction, {})();
}

}  // namespace game
