/*
 * Drives the campaign screens' entries to the PVP and GVE modes: where they stand, their season
 * countdown, lock, red tip and the way in. The holding screen calls a refresh, which sets the
 * state that seldom changes, and `Update` then redraws the countdown. A click goes through
 * `Enter`, which opens the mode's download window first.
 */
#include "game/campaign/select/BattleModeEntries.h"

#include "game/core/ConstKey.h"
#include "game/core/time/TimeUtil.h"
#include "game/core/util/TimeFormatting.h"
#include "game/data/profile/Player.h"
#include "game/data/store/LocalFileMgr.h"
#include "game/net/GVEServer.h"
#include "game/net/season/SeasonSystem.h"
#include "game/progression/equipment/EquipmentSystem.h"
#include "game/pvp/ui/PVPWindows.h"
#include "game/skills/talents/PVPTalentSystem.h"

namespace game {

REGISTER_CLASS(PVPItem);
REGISTER_CLASS(GVEitem);

void BattleModeEntry::Place(ModeType mode) {
    entity->SetName(std::string(ToString(mode)));
    // Position and name come from the current chapter's record. Without one for this mode, the
    // entry keeps the place and text it had.
    const MissionInfo* record =
        config->Find(CurrentChapter()->index, [mode](const MissionInfo& info) { return info.mode == mode; });
    if (!record) return;
    GetWidget()->SetAnchoredPosition(record->position);
    NameText->SetText(Tr(record->nameKey));
}

void BattleModeEntry::RefreshTimer(const Ref<SeasonInfo>& season, bool utc) {
    if (!season) return timer->SetText("");
    // `utc` chooses the clock that the season's end is measured against: PVP passes true and GVE
    // false.
    timer->SetText(
        Util::formatDateTimeDayToSec((season->endTime - TimeUtil::GetServerTimeNow(true, utc)).TotalSeconds()));
}

void BattleModeEntry::Enter(WinName downloadWindow, WinName mainWindow) {
    EquipmentSystem::Instance().Init();
    // The main window is not opened here but handed over as the download window's completion.
    const Completion<> open{this, [mainWindow] { UIController::Instance().OpenWin(mainWindow); }};
    UIController::Instance().OpenWin(ModeDownloadArgs{downloadWindow, open});
}

void PVPItem::Describe(Fields& fields) {
    BattleModeEntry::Describe(fields);
    FIELDS(Lock);
}

void PVPItem::Refresh() {
    MainUIRefresh();
    entity->SetActive(!Player::player->PVPLock());
    Place(ModeType::PVP);
}

void PVPItem::MainUIRefresh() {
    const bool open = !Player::player->PVPLock();
    SetShown(Lock, !open);
    SetShown(timer, open);
    SetShown(NameText, open);
    selectBtn->SetInteractable(open);
    needShowTalentRedTip = open && PVPTalentSystem::Instance().ShowRed();
}

void PVPItem::Update() {
    const SeasonSystem& seasons = SeasonSystem::Instance();
    RefreshTimer(seasons.realCurrentSeasonInfo, true);
    // The lock object's visibility, set by `MainUIRefresh`, serves as the locked state here. An
    // open mode still shows no tip without a current season.
    SetShown(tishi, !Lock->IsActiveSelf() && seasons.realCurrentSeasonInfo &&
                        (seasons.HaveNewSeason() || needShowTalentRedTip));
}

void PVPItem::OnClickSelectButton() {
    LocalFileMgr::SetInt(ConstKey::NewSeasonPVPItemRedPoint, 0);
    Enter(WinName::PVPDownloadUI, WinName::PVPmainUI);
}

void GVEitem::Refresh() {
    entity->SetActive(Player::player->GVEUnLock());
    SetShown(tishi, Player::player->CanGetMagickaFree() || EquipmentSystem::Instance().CheckEquipmentRedPointGVE());
    Place(ModeType::GVE);
}

void GVEitem::Update() { RefreshTimer(GVEServer::Instance().gveseasonInfo, false); }

}  // namespace game
