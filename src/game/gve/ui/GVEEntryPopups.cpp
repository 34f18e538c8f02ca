/*
 * Runs three windows on the way into a defence battle: the list of difficulty cards, the popup for
 * a weapon that is too weak, and the search that precedes the battle. The search is a list of two
 * steps: StartMatching runs the Matching routine, whose outcome leads either to EnterGame or to
 * EnterFailed. A long absence or a lost network ends it through Abandon, which also closes the
 * window.
 */
#include "game/gve/ui/GVEEntryPopups.h"

#include "engine/ui/Label.h"
#include "game/app/GameHooks.h"
#include "game/battle/BattleController.h"
#include "game/battle/kinds/gve/BattleGVEController.h"
#include "game/core/GameDebug.h"
#include "game/core/language/LanguageController.h"
#include "game/data/profile/EnergyValue.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/GVETables.h"
#include "game/gve/ui/DifLevelItem.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/pvp/ui/PVPGates.h"
#include "game/resources/HUtils.h"
#include "game/resources/ResMgr.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/UIParts.h"
#include "game/ui/framework/widgets/TemplatePool.h"
#include "game/ui/menu/TopMenu.h"

namespace game {

REGISTER_CLASS(GVEDifSelectPopWin);
REGISTER_CLASS(GVEChallengePopUI);
REGISTER_CLASS(GVEEnterGamePopWin);

using UIParts::SetShown;

namespace {

UIController& Windows() { return UIController::Instance(); }

bool HasNetwork() { return HUtils::IsMobileData() || HUtils::IsWifi(); }

/// A window that is still opening would ignore its closing, so this waits until it has opened.
Routine CloseWhenOpen(WinName name) {
    // The wait also ends when the window is gone, as it would otherwise never finish for one that
    // was hidden before it had opened.
    co_await Until([name] { return !Windows().Get(name)->isVisiable() || Windows().IsOpen(name); });
    // Asked again because the wait may have ended through the window's disappearance, which leaves
    // nothing to close.
    if (Windows().Get(name)->isVisiable()) Windows().CloseWin(name);
}

constexpr int kPlayers = 3;
/// The pause after the last defender has been found, and after the title says that the battle is entered.
constexpr float kFullTeamSeconds = 0.5f;
constexpr float kEnteringSeconds = 2;
/// Each defender takes between these to be found.
constexpr float kShortestFind = 1, kLongestFind = 5;

bool CoinFlip() { return Random::Range(0, 2) == 1; }

}  // namespace

// The difficulty list

void GVEDifSelectPopWin::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(itemTemplate, content);
}

void GVEDifSelectPopWin::OnChildStart() {
    UIViewBase::OnChildStart();
    // The rows are read once here, and each Refresh builds its cards from the same list.
    sqldata = Table<MagickaDifData>().WhereList();
    pool = New<TemplatePool>(itemTemplate.Lock(), content.Lock());
}

void GVEDifSelectPopWin::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    // The first argument is optional, and opening the window without it shows no unlock animation.
    const bool showUnlock = !args.IsEmpty() && args[0].Or(false);
    TopMenu::Instance().Open(true, TopMenuRetureState::Return, TopMenuInfoButtonState::All);
    pool->RemoveAll();
    items.Clear();
    for (const Ref<MagickaDifData>& row : sqldata) {
        const Ref<DifLevelItem> item = pool->Spawn<DifLevelItem>();
        item->Refresh({}, row, showUnlock);
        items.Add(item);
    }
}

void GVEDifSelectPopWin::OnPhysicalBack() { Windows().Back(); }

void GVEDifSelectPopWin::OnCloseStart() {
    UIViewBase::OnCloseStart();
    // The cards need their last update before the list lets go of them.
    for (const Ref<DifLevelItem>& item : items) item->Close();
    items.Clear();
    TopMenu::Instance().Close(true);
}

// The challenge

void GVEChallengePopUI::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(needDamageText, equipText, equipBtn, upgradeBtn, weaponBtn);
}

void GVEChallengePopUI::OnChildStart() {
    UIViewBase::OnChildStart();
    equipBtn->AddListener({this, &GVEChallengePopUI::Equip});
    upgradeBtn->AddListener({this, &GVEChallengePopUI::Upgrade});
    weaponBtn->AddListener({this, &GVEChallengePopUI::GoToWeapons});
}

void GVEChallengePopUI::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    // What an earlier opening offered must not carry over into this one.
    recommondWeapon = nullptr;
    PartUp = false;
    callback = {};
    // Arguments are told apart by type and not by position, so their order is free and an absent
    // one keeps the default set above. Of two with the same type, the later wins.
    for (const Value& arg : args) {
        if (arg.Is<Ref<WeaponInfo>>()) recommondWeapon = arg.As<Ref<WeaponInfo>>();
        if (arg.Is<bool>()) PartUp = arg.As<bool>();
        if (arg.Is<Completion<>>()) callback = arg.As<Completion<>>();
        if (arg.Is<Ref<MagickaDifData>>()) needData = arg.As<Ref<MagickaDifData>>();
    }
    if (needData) UIParts::SetText(needDamageText, std::to_string(needData->damage));
    if (recommondWeapon) UIParts::SetText(equipText, Tr("mp7") + " " + Tr(recommondWeapon->name));
    SetShown(upgradeBtn, PartUp);
    // Equip uses recommondWeapon without a check, so its button may be shown only when there is
    // one.
    SetShown(equipBtn, recommondWeapon != nullptr);
    SetShown(weaponBtn, true);
}

void GVEChallengePopUI::OnPhysicalBack() { Windows().CloseWin(winName); }

void GVEChallengePopUI::Equip() {
    WeaponSystem& weapons = WeaponSystem::Instance();
    weapons.SelectWeapon(recommondWeapon);
    weapons.EquipWeapon();
    // Runs after the weapon is equipped, because a difficulty card's Select redraws the cards
    // against the current weapon. The callback is taken out of the field first, so it runs at most
    // once per opening.
    if (const Completion<> then = std::exchange(callback, {})) then();
    CloseSelf();
}

void GVEChallengePopUI::Upgrade() {
    CloseSelf();
    Windows().OpenWin(WinName::LevelUpUI, OpenFlag::Ignore);
}

void GVEChallengePopUI::GoToWeapons() {
    CloseSelf();
    Windows().OpenWin(WinName::WeaponTypeUI, OpenFlag::Ignore);
}

// The search

void GVEEnterGamePopWin::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(titleText, playersText);
}

void GVEEnterGamePopWin::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    enterSuccess = false;
    // The list of an earlier search is disposed of before a new one takes its place.
    if (lists) lists->Dispose();
    // The steps of an earlier search wait on the same reports; they must not hear this one's.
    onEnterSuccess.Clear();
    onEnterFailed.Clear();
    lists = New<ActionList>();
    // This step waits for one of the two reports, and the battle is entered only by the step after
    // it.
    lists->AddAction({this, &GVEEnterGamePopWin::StartMatching}, {&onEnterSuccess, &onEnterFailed},
                     {this, &GVEEnterGamePopWin::EnterFailed});
    lists->AddAction({this, &GVEEnterGamePopWin::EnterGame});
    // Taken off before it is added, so a repeated Refresh leaves one registration and not two.
    StopWatchingBackground();
    GameHooks::OnBackApplication.Add({this, &GVEEnterGamePopWin::OnBackApplication});
    // Started last: without a network Matching may abandon right away, and the background watch
    // that Abandon removes must be in place by then.
    lists->StartAction();
}

void GVEEnterGamePopWin::OnCloseStart() {
    UIViewBase::OnCloseStart();
    // However the search ended, a later absence elsewhere in the game is none of its business.
    matching.Stop();
    StopWatchingBackground();
}

bool GVEEnterGamePopWin::IsWatchingBackground() {
    return GameHooks::OnBackApplication.Contains(Callback<double>(this, &GVEEnterGamePopWin::OnBackApplication));
}

void GVEEnterGamePopWin::StopWatchingBackground() {
    GameHooks::OnBackApplication.Remove({this, &GVEEnterGamePopWin::OnBackApplication});
}

void GVEEnterGamePopWin::StartMatching() {
    // Keeps two routines from running side by side and each reporting an outcome.
    matching.Stop();
    matching = StartRoutine(Matching());
}

Routine GVEEnterGamePopWin::Matching() {
    ShowPlayers(0);
    UIParts::SetText(titleText, Tr("DevilWar_UI56"));
    if (!HasNetwork()) {
        Abandon();
        co_return;
    }
    // The count shown follows random draws. One course starts at 1 and pauses twice for 1 to 5
    // seconds, another starts at 2 and pauses once, and the third shows the full team at once.
    // With the 0.5 and 2 seconds that follow, the search lasts 4.5 to 12.5, 3.5 to 7.5 or 2.5
    // seconds.
    if (CoinFlip()) {
        ShowPlayers(1);
        co_await Seconds(Random::Range(kShortestFind, kLongestFind));
        ShowPlayers(2);
        co_await Seconds(Random::Range(kShortestFind, kLongestFind));
    } else if (CoinFlip()) {
        ShowPlayers(2);
        co_await Seconds(Random::Range(kShortestFind, kLongestFind));
    }
    ShowPlayers(kPlayers);
    co_await Seconds(kFullTeamSeconds);
    UIParts::SetText(titleText, Tr("scoreType_29"));
    co_await Seconds(kEnteringSeconds);
    // The network is checked a second time, since it may have dropped during the pauses.
    if (HasNetwork()) {
        // Set before the success is reported, so that a return from the background can no longer
        // abandon a battle that is being entered.
        enterSuccess = true;
        StopWatchingBackground();
        EnterBattleSuccess();
    } else {
        EnterBattleFailed();
    }
}

void GVEEnterGamePopWin::ShowPlayers(int found) {
    UIParts::SetText(playersText, std::to_string(found) + "/" + std::to_string(kPlayers));
}

void GVEEnterGamePopWin::EnterGame() {
    engine::StartRoutine(ResMgr::Instance().ClearEquipmentAssetBundle());
    // Energy is taken here and not when the search starts, so an abandoned search costs none.
    Player::player->gveEnergyValue->ChangeEnergy(-1);
    if (const Ref<BattleGVEController> battle = Battle<BattleGVEController>()) battle->EnterBattle();
}

void GVEEnterGamePopWin::EnterFailed() { Abandon(); }

void GVEEnterGamePopWin::OnBackApplication(double secondsAway) {
    GameDebug::Log("GVE search: {} s away", secondsAway);
    // A short absence with the network still there lets the search go on. Either a longer one or a
    // missing network ends it.
    if (enterSuccess || (secondsAway <= kMostSecondsAway && HasNetwork())) return;
    GameDebug::Log("GVE search abandoned");
    // Without this the routine would carry on after the error and could still enter the battle.
    matching.Stop();
    Abandon();
}

void GVEEnterGamePopWin::Abandon() {
    StopWatchingBackground();
    PVPGatePopups::NetError();
    // Matching can fail while the window is still opening, so the closing is left to a routine
    // that waits for it.
    engine::StartRoutine(CloseWhenOpen(winName));
}

}  // namespace game
