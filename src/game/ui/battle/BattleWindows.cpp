/*
 * Turns the battle's requests into calls on the UI controller, the HUD view and the icon
 * registries, and holds no state of its own. Requests that go through OpenHudView do nothing while
 * the HUD is closed, and the crosshair's go to the weapon's own weaponStar. Leaving a battle has a
 * fixed order: the HUD hears of the exit, the hub is handed to the window stack, the next window
 * is opened, and only that window's completion callback unloads the battle's windows.
 */
#include "game/ui/battle/BattleWindows.h"

#include "engine/render/Camera.h"
#include "game/ai/actor/AIBase.h"
#include "game/battle/GameStation.h"
#include "game/battle/IBattleCtrl.h"
#include "game/campaign/Mission.h"
#include "game/campaign/select/CommandExhibitionUI.h"
#include "game/campaign/settlement/RebirthPop.h"
#include "game/campaign/settlement/SettlementWindows.h"
#include "game/core/language/LanguageController.h"
#include "game/player/weapons/Weapon.h"
#include "game/shop/ui/GiftBagUI.h"
#include "game/ui/battle/HudMarkers.h"
#include "game/ui/battle/HudUIBonus.h"
#include "game/ui/battle/UIHud.h"
#include "game/ui/battle/crosshairs/Crosshairs.h"
#include "game/ui/battle/icons/NpcIconController.h"
#include "game/ui/battle/icons/PropIcons.h"
#include "game/ui/battle/qte/QTEUI.h"
#include "game/ui/battle/widgets/BossUI.h"
#include "game/ui/framework/BlackFlyTipSpawner.h"
#include "game/ui/framework/UICommpont.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/widgets/WaitLoadingTools.h"
#include "game/ui/framework/windows/MessagePopUps.h"
#include "game/ui/menu/TopMenu.h"

namespace game {
namespace {

UIController& Windows() { return UIController::Instance(); }

// Null while the HUD is closed, so a caller has to test the view before using it.
Ref<UIHud> OpenHudView() { return UIHud::isOpen ? Windows().ViewOf<UIHud>(WinName::HudUI) : nullptr; }

// Names both settlement windows, so it serves a won and a lost battle alike and needs no word of
// the result.
void UnloadBattleWindows() {
    for (const WinName name : {WinName::HudUI, WinName::VictorySettlementUI, WinName::FailedSettlementUI})
        Windows().UnLoadUI(name);
}

/// The battle's own windows go once the one that follows has opened.
void UnloadOnceOpen(WinName name, const Ref<UIPlayCallBack>& opening) {
    // The name is captured by value, as the callback may run after this call has returned.
    opening->OnCompleteCallBack(Completion<>([name] {
        UnloadBattleWindows();
        // The beach landing is the one follower that needs the shared menu root shown again.
        if (name == WinName::BeachLandingUI) UIController::commpont()->SetParentObjShowOrHide(true);
    }));
}

void OpenAfterBattle(WinName name, OpenFlag flag = OpenFlag::CheckRepeat) {
    UnloadOnceOpen(name, Windows().OpenWin(name, flag));
}

// For windows that open with arguments: the name comes from the arguments themselves, so the
// unloading waits on the same window that was opened.
template <WindowArgs T>
void OpenAfterBattle(const T& args, OpenFlag flag = OpenFlag::CheckRepeat) {
    UnloadOnceOpen(args.window, Windows().OpenWin(args, flag));
}

// Opens the mission's hub first, and the exhibition over it only when a boss was beaten and its
// window has a template. After a boss in a Land mission, BeachLandingUI opens first and
// CommandExhibitionUI second, and each one's completion asks for the unloading.
void ReturnToHubOf(const Ref<Mission>& mission, bool beatenBoss) {
    OpenAfterBattle(mission->modeType == ModeType::Land ? WinName::BeachLandingUI : WinName::SubpageUI);
    // The exhibition lowers the loading screen itself.
    if (beatenBoss && Windows().Get(WinName::CommandExhibitionUI)->HasTemplate()) {
        // Raised before the exhibition is asked for, so the loading screen is already up while
        // that window opens.
        Windows().OpenLoadingWithoutAnim();
        OpenAfterBattle(CommandExhibitionUIArgs{.animation = 1, .mission = mission});
    }
}

}  // namespace

// Around the battle

void BattleWindows::SwitchStation(GameStation station) { Windows().SwichUIGameStation(station); }

void BattleWindows::OpenLoading() { Windows().OpenLoading(); }

void BattleWindows::OpenLoadingWithoutAnim() { Windows().OpenLoadingWithoutAnim(); }

void BattleWindows::CloseLoading(float seconds) { Windows().CloseLoading(seconds); }

bool BattleWindows::IsLoading() const { return Windows().isLoading; }

void BattleWindows::CloseCurrentWindow() { Windows().CloseCurrentWin(); }

void BattleWindows::CloseAllWindows() { Windows().CloseAllShownWin(false); }

// Opens the hub and unloads nothing; LeaveBattle is the way out that also clears the battle's
// windows.
void BattleWindows::ReturnToHub() { Windows().OpenWin(WinName::SubpageUI, OpenFlag::CheckRepeat); }

void BattleWindows::Say(std::string_view key) { BlackFlyTipSpawner::Say(key); }

// Switches only the entity of the menu's 3D camera, and does nothing while there is no UI root or
// no such camera. ShowMenus, by contrast, needs the root to exist.
void BattleWindows::ShowMenuStage(bool shown) {
    const Ref<UICommpont> root = UIController::commpont();
    if (root && root->camera3D) root->camera3D->entity->SetActive(shown);
}

void BattleWindows::ShowMenus(bool shown) { UIController::commpont()->SetParentObjShowOrHide(shown); }

void BattleWindows::WaitForTap(Completion<> then) { ClickContinueTools::Open(then); }

// The HUD

bool BattleWindows::IsHudOpen() const { return UIHud::isOpen; }

void BattleWindows::OpenHud(const Ref<layout::NodeInfo>& node) { Windows().OpenWin(HudUIArgs{.node = node}); }

void BattleWindows::OpenBareHud() { Windows().OpenWin(WinName::HudUI); }

void BattleWindows::CloseHud() { Windows().CloseWin(WinName::HudUI); }

bool BattleWindows::ShowBossBar(const Ref<AIBase>& boss) {
    const Ref<UIHud> hud = OpenHudView();
    // Hidden parts are searched too, so the bar's place is found even while it is inactive.
    const Ref<UIBossHP> place = hud ? hud->entity->GetInChildren<UIBossHP>(Hidden::Include) : nullptr;
    if (!place) return false;
    place->OpenBossUI()->Init(boss);
    return true;
}

void BattleWindows::HideHud() {
    if (Windows().Get(WinName::HudUI)->isVisiable()) Windows().CloseWin(WinName::HudUI);
}

// The flag is static, so it can be set whether or not the HUD is open.
void BattleWindows::SetPaused(bool paused) { UIHud::isPause = paused; }

void BattleWindows::SilenceHud() {
    if (const Ref<UIHud> hud = OpenHudView()) hud->SetRZSoundStop();
}

// Only reactivates the entity of a HUD that still counts as open; a closed one has to come back
// through OpenHud or OpenBareHud.
void BattleWindows::RevealHud() {
    if (const Ref<UIHud> hud = OpenHudView()) hud->entity->SetActive(true);
}

void BattleWindows::ShowBonuses(const List<Bonus>& bonuses, float sum, const List<Ref<KillWayInfo>>& ways) {
    UICommpont::Instance()->UIBonus->OnAddBonus(bonuses, sum, ways);
}

// Marks on the HUD

void BattleWindows::MarkProp(const Ref<EagleTipProp>& prop) {
    // Without a HudMarkers instance the request is dropped, not kept for later.
    if (HudMarkers::instance) HudMarkers::instance->propIconController->AddIcon(prop);
}

void BattleWindows::MarkEnemy(const Ref<AIBase>& ai, bool showTarget) {
    NpcIconController::RegistTipIcon(ai, NPCIconType::View, showTarget);
}

void BattleWindows::MarkBreakable(const Ref<Entity>& anchor, Vec3 offset) {
    BreakableTipIconController::RegistTipIcon(anchor, offset);
}

void BattleWindows::UnmarkBreakable(const Ref<Entity>& anchor) { BreakableTipIconController::UnRegistTipIcon(anchor); }

// The breakables' icons have a registry of their own, which has to be emptied besides the HUD's.
void BattleWindows::ClearMarks() {
    UIHud::ReturnAllIcon();
    BreakableTipIconController::UnRegistAll();
}

// The weapon's crosshair

void BattleWindows::ShowCrosshair(const Weapon& weapon, bool shown) {
    if (weapon.weaponStar) weapon.weaponStar->entity->SetActive(shown);
}

void BattleWindows::RestartCrosshair(const Weapon& weapon) {
    if (weapon.weaponStar) weapon.weaponStar->Restart();
}

void BattleWindows::CrosshairFired(const Weapon& weapon) {
    if (weapon.weaponStar) weapon.weaponStar->OnFirePointUp();
}

// Cut-scenes

void BattleWindows::OfferSkip(const Callback<>& skip) { UIController::commpont()->ShowTimeLineBtn(skip); }

void BattleWindows::WithdrawSkip() { UIController::commpont()->ResetTimeLineBtn(); }

// The windows of a battle

void BattleWindows::ShowBriefing() { Windows().OpenWin(WinName::StageTaskPageUI); }

void BattleWindows::ShowPause() { Windows().OpenWin(WinName::GamePauseUI); }

void BattleWindows::ShowResult(bool won, const Ref<BattleTaskInfo>& battleTaskInfo, const Tasks& successedTasks,
                               Completion<> onShown) {
    const auto window = Windows().OpenWin(won ? WinName::VictorySettlementUI : WinName::FailedSettlementUI);
    // The window is filled from its start callback, after onShown has run. Everything is captured
    // by value, since the arguments passed by reference may be gone by then.
    window->OnStartCallBack(Completion<>([won, battleTaskInfo, successedTasks, onShown] {
        onShown();
        if (won)
            Windows().ViewOf<VictorySettlementUI>(WinName::VictorySettlementUI)->Refresh(successedTasks);
        else
            Windows().ViewOf<FailedSettlementUI>(WinName::FailedSettlementUI)->Refresh(battleTaskInfo);
    }));
}

void BattleWindows::ShowQTE(const Ref<QTEInfo>& info) { Windows().OpenWin(QTEUIArgs{.info = info}, OpenFlag::Ignore); }

void BattleWindows::CloseQTE() { Windows().CloseWin(WinName::QTEUI); }

// Running out of time takes the same path as a wrong action. A time-out that arrives when the
// window is no longer visible changes nothing.
void BattleWindows::TimeOutQTE() {
    const Ref<UIModel> window = Windows().Get(WinName::QTEUI);
    if (!window || !window->isVisiable()) return;
    if (const Ref<QTEUI> view = Windows().ViewOf<QTEUI>(WinName::QTEUI)) view->ActionWrong();
}

// Shares the window of a lost battle but fills it through RefreshToQTE, which needs no task info.
void BattleWindows::ShowQTEFailure(Completion<> onShown) {
    Windows().OpenWin(WinName::FailedSettlementUI)->OnStartCallBack(Completion<>([onShown] {
        onShown();
        Windows().ViewOf<FailedSettlementUI>(WinName::FailedSettlementUI)->RefreshToQTE();
    }));
}

void BattleWindows::WithdrawPause() {
    // The HUD's sound is stopped only if WithdrawPauseWindow reports true.
    if (WithdrawPauseWindow()) SilenceHud();
}

void BattleWindows::OfferRevival(const RevivalOffer& offer) {
    // A pause that opened after the death had begun would hide the offer, and its countdown with it.
    WithdrawPause();
    Windows().PopupWin(
        RebirthPopArgs{offer.result, offer.melee, offer.revivesLeft, offer.player, offer.killer, offer.killerView});
}

void BattleWindows::ClearForKnockOut() {
    TopMenu::Instance().Close(true);
    Windows().UnLoadUI(WinName::VictorySettlementUI);
}

void BattleWindows::LeaveBattle(OutGameStation station, const Ref<Mission>& mission, bool beatenBoss) {
    // Asks the window itself and not OpenHudView, so a HUD whose isOpen is already false still
    // hears of the exit if its view exists.
    if (const Ref<UIHud> hud = Windows().Get(WinName::HudUI)->GetEntityBase<UIHud>()) hud->OnExit();
    UIController::commpont()->ResetTimeLineBtn();
    // Has to come before the switch, so that the hub is on the stack before any following window
    // opens.
    Windows().OpenSortStack(Windows().Get(WinName::SubpageUI), OpenFlag::CheckRepeat);
    // Mission and beatenBoss count only in the default case: a beaten boss with the station
    // Levelup opens LevelUpUI and no exhibition.
    switch (station) {
        case OutGameStation::Premium: OpenAfterBattle(GiftBagUIArgs{NewGiftType::Special}, OpenFlag::Popup); break;
        case OutGameStation::Levelup: OpenAfterBattle(WinName::LevelUpUI); break;
        case OutGameStation::GotoShop: OpenAfterBattle(WinName::WeaponTypeUI); break;
        default: ReturnToHubOf(mission, beatenBoss);
    }
}

Vec2 BattleWindows::CanvasPoint(const Ref<Camera>& camera, Vec3 position) const {
    return UIUtility::Convert3DToUI(camera, position);
}

// The background

void BattleWindows::ShowAbortNotice(Completion<> then) {
    // The notice closes itself before it runs `then`, so whatever `then` opens does not meet it
    // still on screen.
    Windows().OpenWin(UniversalPopWinArgs{.title = Tr("PVPwar01"), .message = Tr("PVPwar02"), .cancel = [then] {
                                              UIController::Instance().CloseWin(WinName::UniversalPopWin);
                                              then();
                                          }});
}

}  // namespace game
