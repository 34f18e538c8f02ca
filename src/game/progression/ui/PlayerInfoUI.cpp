/*
 * Fills the player's profile screen from the profile, weapon, equipment, rank and campaign data,
 * and borrows the shared 3D scene while it is open. Refresh saves and changes the scene state
 * first, registers for the name and head events, then runs the separate fill steps, which read
 * global systems and write straight to the widgets. SwitchMode ends with the choice of character,
 * kept in `ispvp` between refreshes. Closing undoes the scene changes in two stages: OnCloseStart
 * handles the camera, events, mesh and fog, and OnCloseComplete handles the character and the
 * eagle.
 */
#include "game/progression/ui/PlayerInfoUI.h"

#include "engine/input/Clipboard.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/ui/controls/Slider.h"
#include "game/campaign/Chapter.h"
#include "game/campaign/modes/PlayMode.h"
#include "game/core/events/Events.h"
#include "game/core/util/Entities.h"
#include "game/core/util/Formatting.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/CampaignTables.h"
#include "game/data/tables/PlayerCampaignTables.h"
#include "game/progression/CultivateSystem.h"
#include "game/progression/PlayerLevels.h"
#include "game/progression/equipment/EquipmentSystem.h"
#include "game/progression/showcase/UI3DManager.h"
#include "game/progression/ui/SuitStore.h"
#include "game/progression/ui/WeaponStore.h"
#include "game/progression/ui/WeaponWidgets.h"
#include "game/pvp/RankSystem.h"
#include "game/skills/talents/PVPTalentSystem.h"
#include "game/ui/framework/PopWinCtrl.h"
#include "game/ui/framework/UICommpont.h"
#include "game/ui/framework/UIModel.h"

namespace game {

REGISTER_CLASS(PlayerInfoUI);

namespace {

// Opaque black marks the label of the chosen mode button and opaque white the other; SwitchMode
// applies both.
const Color kChosenText{0, 0, 0, 1};
const Color kOtherText{1, 1, 1, 1};
/// The part levels that fill the left half of the weapon's ring.
constexpr float kNormalLevelsOfRing = 30;

// Shows the image before loading into it, because an earlier fill may have hidden it, as
// SetPlayerInfo does when no best rank is found.
void LoadIcon(const Weak<Image>& image, const std::string& path) {
    SetShown(image, true);
    Util::LoadSprite(image, path);
}

// The weapon families for which Refresh turns on the extra bow camera; for every other type it
// stays as it is.
bool ShowsBowCamera(WeaponType type) {
    return type == WeaponType::CompositeArch || type == WeaponType::Hidden || type == WeaponType::HandArch;
}

}  // namespace

// Only the widgets are described. The running state, such as `ispvp`, `fogWas` and
// `eagleWasShown`, stays out of the list.
void PlayerInfoUI::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(headImage, headImageBtn, PlayerName, NameBtn, expSli, level, weaponname, weaponDamage);
    FIELDS(leftWeaponImage, rightWeaponImage, WeaponImage, WeaponImage_mask, percentage);
    FIELDS(WeaponBtn, EuqipmentBtn, health, Defense, suitLevel, talentLevel, talentObj);
    FIELDS(rank_icon, cup, Rank_info, playCount, winCount, killCount, deadCount, kdaCount, MaxCount, MaxRankicon);
    FIELDS(GVE_btn, PVP_btn, vipIcon, playerUID, modeInfoBtn, levelvalue, maxLevel, progressArgs, uidBtn);
}

// Listeners are attached here and not in Refresh, which runs again while the buttons still hold
// them. The buttons are used without a null check, so the layout has to supply every one of them.
void PlayerInfoUI::OnChildStart() {
    GVE_btn->AddListener({this, &PlayerInfoUI::SetGVE});
    PVP_btn->AddListener({this, &PlayerInfoUI::SetPVP});
    NameBtn->AddListener({this, &PlayerInfoUI::OpenChangeNamePOPWin});
    headImageBtn->AddListener({this, &PlayerInfoUI::OpenChangeHeadImagePOPWin});
    modeInfoBtn->AddListener({this, &PlayerInfoUI::MovePlayPanel});
    EuqipmentBtn->AddListener({this, &PlayerInfoUI::OpenEquipmentWin});
    WeaponBtn->AddListener({this, &PlayerInfoUI::OpenWeaponUI});
    uidBtn->AddListener({this, &PlayerInfoUI::OnUidBtn});
}

void PlayerInfoUI::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    const Ref<UICommpont> root = UIController::commpont();
    root->SetParentObjShowOrHide(true);
    modelName = UI3DManager::Instance().curModelname;
    SetShown(root->meshObj, false);
    // Read before the next line hides the eagle, since OnCloseComplete puts back exactly this
    // state.
    eagleWasShown = root->UIEagle && root->UIEagle->IsActiveSelf();
    if (root->UIEagle) SetShown(root->UIEagle, false);

    WeaponSystem& weapons = Arsenal();
    // The player may have been looking at a weapon other than the equipped one. The profile
    // describes the equipped weapon, so that one is announced and selected before the camera
    // choice below reads `currShowWeapon`.
    if (weapons.currentWeapon != weapons.currShowWeapon) {
        Events::Event_OnEquipWeapon.Dispatch(weapons.currentWeapon);
        weapons.SelectWeapon(weapons.currentWeapon);
    }
    if (root->PlayerInfoCompositeBowCamera && ShowsBowCamera(weapons.currShowWeapon->type))
        SetShown(root->PlayerInfoCompositeBowCamera, true);

    // Removing each handler before adding it keeps a single registration when Refresh runs again
    // without a close in between.
    Events::Event_ChangeName.Unregister({this, &PlayerInfoUI::RefreshPlayerName});
    Events::Event_ChangeName.Register({this, &PlayerInfoUI::RefreshPlayerName});
    Events::Event_ChangeHead.Unregister({this, &PlayerInfoUI::RefreshHeadImage});
    Events::Event_ChangeHead.Register({this, &PlayerInfoUI::RefreshHeadImage});
    OpenTopBar(true);

    RefreshHeadImage();
    RefreshPlayerName();
    RefreshLevelAndEXP();
    RefreshPlayerWeapon();
    SetPlayerInfo();
    RefreshEquipment();
    RefreshRank();
    SetShown(vipIcon, Player::player->IsVip());
    RefreshCampaign();
    SetFog(false);
    // Passing the stored side keeps the player's last choice across refreshes; the first one
    // starts on the PVP side.
    SwitchMode(ispvp);
    // The arena's figures and the choice between the arena and the siege wait for those modes to exist.
    const bool hasModes = UIController::Instance().Get(WinName::PVPmainUI)->HasTemplate();
    for (const std::string_view part : {"PVPArea", "Modes"}) {
        if (const Ref<Entity> shown = entity->FindDescendant(part)) shown->SetActive(hasModes);
    }
}

void PlayerInfoUI::RefreshHeadImage() { LoadIcon(headImage, "UI/Jibie/" + Player::player->data->HeadImage); }

void PlayerInfoUI::RefreshPlayerName() {
    PlayerName->SetText(Player::player->data->nickName);
    playerUID->SetText(Tr("player_uid", Player::player->data->UID));
}

void PlayerInfoUI::RefreshLevelAndEXP() {
    const Level& progress = *Player::player->level;
    // A level with no experience requirement shows a full bar, which also avoids dividing by zero.
    // With 30 of 120 points the bar stands at 0.25.
    expSli->SetValueQuietly(progress.maxExp > 0 ? static_cast<float>(progress.exp) / progress.maxExp : 1);
    level->SetText(Tr("mp5", progress.level));
}

void PlayerInfoUI::RefreshPlayerWeapon() {
    const WeaponInfo& weapon = *Arsenal().currentWeapon;
    weaponname->SetText(Tr(weapon.name));
    weaponDamage->SetText(Format("{0}", weapon.GetDamage()));
    // Each half of the ring is worth at most 0.5. With 15 normal levels the left half gets 15 / 30
    // * 0.5 = 0.25, and a break progress of 0.5 gives the right half 0.25, so the text reads 50.
    // Normal levels past 30 add nothing more.
    const float left = std::min(weapon.GetPartInfoNormallevelAdd() / kNormalLevelsOfRing * 0.5f, 0.5f);
    const float right = weapon.GetPartInfoBreaklevelProgress() * 0.5f;
    leftWeaponImage->SetFillAmount(left);
    rightWeaponImage->SetFillAmount(right);
    // The cast drops the fraction, and the cap keeps the text at 100 even if the two halves add up
    // to more.
    percentage->SetText(Format(GetPerectStr(), std::min(100, static_cast<int>((left + right) * 100))));
    LoadIcon(WeaponImage, "UI/Gift/weapon/" + weapon.name);
    LoadIcon(WeaponImage_mask, "UI/Gift/weapon/" + weapon.name);
}

void PlayerInfoUI::SetPlayerInfo() {
    const PlayerData& data = *Player::player->data;
    playCount->SetText(ToText(data.pvpTotalCount));
    winCount->SetText(ToText(data.pvpWinCount));
    killCount->SetText(ToText(data.pvpKillCount));
    deadCount->SetText(ToText(data.pvpDeadCount));
    // Without deaths the ratio is the kill count itself, so 7 kills and 0 deaths give 7, while 7
    // kills and 2 deaths give 3.5.
    const float kda = data.pvpDeadCount != 0 ? static_cast<float>(data.pvpKillCount) / data.pvpDeadCount
                                             : static_cast<float>(data.pvpKillCount);
    kdaCount->SetText(Format("{0:F}", kda));
    // Looked up from the highest cup count, unlike RefreshRank, which shows the current rank.
    if (const Ref<RankInfo> best = RankSystem::Instance().CheckRankInfo(data.maxcup)) {
        LoadIcon(MaxRankicon, "UI/Jibie/" + best->icon);
        // The ranks' names already end in their numeral.
        MaxCount->SetText(Tr(best->name));
    } else {
        SetShown(MaxRankicon, false);
        MaxCount->SetText("-");
    }
}

void PlayerInfoUI::RefreshRank() {
    // Without a current rank the name and icon keep what they had; the cup count is written either
    // way.
    if (const Ref<RankInfo> rank = RankSystem::Instance().CurrentRankInfo()) {
        Rank_info->SetText(Tr(rank->name));
        LoadIcon(rank_icon, "UI/Jibie/" + rank->icon);
    }
    cup->SetText(ToText(Player::player->data->cup));
}

void PlayerInfoUI::RefreshEquipment() {
    const RoleSuitInfo& suit = *EquipmentSystem::Instance().currentRole;
    health->SetText(ToText(suit.GetAllHp()));
    Defense->SetText(ToText(suit.GetAllDef()));
    suitLevel->SetText(ToText(EquipmentSystem::Instance().GetSuitLevel()));
    // Talents are looked up by the role of the current suit. A role with no entry hides the talent
    // block and leaves its label untouched.
    const Ref<PVPTalentRoleInfo> talents = PVPTalentSystem::Instance().pvpTalentRoleDic.GetOr(suit.roleID);
    SetShown(talentObj, talents != nullptr);
    if (talents) talentLevel->SetText(ToText(talents->Level()));
}

// The total comes from the chapter's main mode, while the completed ones are counted from the
// mission table and matched by mode and chapter. A mission without a progress row counts as not
// complete. An unknown chapter, or one with no main mode, gives {0, 0}, so callers must guard
// their division.
std::pair<int, int> PlayerInfoUI::ChapterProgress(int chapterID) {
    const Ref<Chapter> chapter = Campaign().GetChapter(chapterID);
    const Ref<PlayMode> main = chapter ? chapter->GetMode(ModeType::Main) : nullptr;
    if (!main) return {0, 0};
    const int total = main->missionList.Count();
    int done = 0;
    for (const Ref<MissionData>& mission : Table<MissionData>().WhereList()) {
        if (mission->playMode != ModeType::Main || mission->chapterID != main->chapterID) continue;
        const Ref<PlayerProgressData> progress = Table<PlayerProgressData>().Where(
            [&](const PlayerProgressData& row) { return row.missionID == mission->missionID; });
        if (progress && progress->station == MissionStation::Complete) ++done;
    }
    return {done, total};
}

void PlayerInfoUI::RefreshCampaign() {
    const Ref<Chapter> chapter = Campaign().GetNearestChapter();
    if (!chapter) return;
    maxLevel->SetText(Tr(chapter->chapterName));
    const auto [done, total] = ChapterProgress(chapter->chapterID);
    const float share = total > 0 ? static_cast<float>(done) / total : 0;
    levelvalue->SetFillAmount(share);
    // Scaling by 1000, truncating and dividing by 10 keeps one decimal and never rounds up: 1 of 3
    // missions gives 333, shown as 33.3.
    progressArgs->SetText(Format(GetPerectStr(), static_cast<int>(share * 1000) / 10.0f));
}

std::string PlayerInfoUI::GetPerectStr() {
    return LanguageController::Instance().currentLanguage == LanguageEnum::Turkish ? "%{0} " : "{0}%";
}

// The chosen button is made non-interactable, so only the other side can be pressed. Both buttons
// are marked on each call, which keeps exactly one of them chosen.
void PlayerInfoUI::SwitchMode(bool pvp) {
    ispvp = pvp;
    const auto mark = [](const Weak<UIBtnBase>& button, bool chosen) {
        button->SetInteractable(!chosen);
        // Hidden labels are coloured too, so they have the right colour if they are shown later.
        for (const Ref<Label>& label : button->entity->GetAllInChildren<Label>(Hidden::Include))
            label->color = chosen ? kChosenText : kOtherText;
        if (const Ref<Entity> selected = button->entity->Find("Selected")) selected->SetActive(chosen);
    };
    mark(PVP_btn, pvp);
    mark(GVE_btn, !pvp);
    UI3DManager::Instance().SwitchUIPlayerModel(pvp ? UIplayerName::player_UI_PVP : UIplayerName::player_UI_GVE);
}

void PlayerInfoUI::OpenChangeNamePOPWin() {
    PopWinCtrl::Instance().PushPopWin(WinName::PlayerInfoUI, WinName::ChangeNamePopUI);
}

void PlayerInfoUI::OpenChangeHeadImagePOPWin() {
    PopWinCtrl::Instance().PushPopWin(WinName::PlayerInfoUI, WinName::ChangeHeadImagePopUI);
}

void PlayerInfoUI::OpenWeaponUI() {
    const Ref<WeaponInfo> weapon = Arsenal().currentWeapon;
    UIController::Instance().OpenWin(BuyingWeaponsUIArgs{.family = weapon->type, .weapon = weapon},
                                     OpenFlag::CheckRepeat);
}

void PlayerInfoUI::OpenEquipmentWin() {
    UIController& windows = UIController::Instance();
    // The way back goes through the arena's lobby. While the game has none, it comes back here instead of passing
    // over the lobby to the mission selection, where the player never was.
    if (windows.Get(WinName::PVPmainUI)->HasTemplate()) {
        // PVPmainUI is opened last of the three, which places the lobby directly behind the
        // equipment window.
        for (const WinName name : {WinName::SubpageUI, WinName::LevelSelectUI, WinName::PVPmainUI})
            windows.OpenWin(name, OpenFlag::CheckRepeat);
    }
    windows.OpenWin(BuyEquipmentsTypeUIArgs{.worn = true}, OpenFlag::CheckRepeat);
}

void PlayerInfoUI::MovePlayPanel() { UIController::Instance().OpenWin(WinName::LevelSelectUI); }

void PlayerInfoUI::OnUidBtn() {
    ShowFlyTip(Tr("playerInfo001"));
    // Copies the bare UID, without the translated text that surrounds it on the label.
    Clipboard::SetText(Player::player->data->UID);
}

// Switching off remembers whether the scene had fog, and switching on brings it back only in that
// case. A scene that had none when the screen opened therefore stays clear after it closes.
void PlayerInfoUI::SetFog(bool on) {
    const Ref<SceneLighting> lighting = SceneLighting::Current();
    if (!on) fogWas = lighting->fog;
    lighting->fog = on && fogWas;
}

void PlayerInfoUI::OnCloseStart() {
    UIViewBase::OnCloseStart();
    const Ref<UICommpont> root = UIController::commpont();
    // Hidden whatever the weapon type, so the result doesn't depend on which weapon is on show by
    // now.
    if (root->PlayerInfoCompositeBowCamera) SetShown(root->PlayerInfoCompositeBowCamera, false);
    CloseTopBar();
    Events::Event_ChangeName.Unregister({this, &PlayerInfoUI::RefreshPlayerName});
    Events::Event_ChangeHead.Unregister({this, &PlayerInfoUI::RefreshHeadImage});
    SetShown(root->meshObj, true);
    SetFog(true);
}

void PlayerInfoUI::OnCloseComplete() {
    UIViewBase::OnCloseComplete();
    // The window that comes next chooses its own character. A return from the suit store refreshes this screen with
    // the arena's character on show, so going back to that one would leave the hub dressed as the arena.
    UI3DManager::Instance().LoadUI3D(Arsenal().currShowWeapon);
    if (const Ref<Entity> eagle = UIController::commpont()->UIEagle) eagle->SetActive(eagleWasShown);
}

}  // namespace game
