/*
 * Fills the small windows around the arena's lobby and writes the player's choices back to the
 * preferences. The chosen maps live in one stored string that the map entries and their window
 * read and rewrite directly, so neither keeps a copy. The map window must therefore store a
 * selection before it fills its entries. The report and reward windows hold an opener's action,
 * which they give up before running it, so it runs at most once for each opening. Controls are
 * filled with the quiet setters, so that opening a window does not pass for a player's touch.
 */
#include "game/pvp/ui/PVPMapWindows.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Toggle.h"
#include "game/core/ConstKey.h"
#include "game/core/GameDebug.h"
#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/core/util/Entities.h"
#include "game/data/profile/Player.h"
#include "game/data/store/LocalFileMgr.h"
#include "game/data/tables/PlayerData.h"
#include "game/fx/audio/AudioController.h"
#include "game/pvp/PVPController.h"
#include "game/pvp/ui/PVPLobby.h"
#include "game/pvp/ui/PVPWindows.h"
#include "game/ui/framework/PopWinCtrl.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIParts.h"
#include "game/ui/framework/widgets/TemplatePool.h"

namespace game {

REGISTER_CLASS(SelectMapItem);
REGISTER_CLASS(SelectMapPopWin);
REGISTER_CLASS(NewMapPopWin);
REGISTER_CLASS(ReportPopWin);
REGISTER_CLASS(ReportSuccessPopWin);
REGISTER_CLASS(PVPRewardShowCell);
REGISTER_CLASS(PVPRewardShowPopWin);

namespace {

// These numbers are what the mode preference holds on the device, so changing them would give a
// different meaning to choices already saved.
constexpr int kSingleMode = 0;
constexpr int kCampMode = 1;

// Read afresh at each use. An entry that kept its own copy would write it back over what another
// entry has changed since.
std::string Selection() { return LocalFileMgr::GetString(PVPLobbyRules::kMapSelect); }

/// Whether the stored selection names the map. Each id is followed by "_", so one id never matches inside another.
bool IsSelected(const std::string& selection, int id) {
    return SplitNonEmpty(selection, '_').Contains(std::to_string(id));
}

// The map entries and the new map window share these pictures: map 3 uses "UI/LockImage/PVP_3".
std::string MapPicture(int id) { return fmt::format("UI/LockImage/PVP_{}", id); }

void PlayClick() { AudioController::Instance().PlayOneShot(AudioName::UI_Button); }

using UIParts::SetShown;

}  // namespace

// A map's entry

void SelectMapItem::Describe(Fields& fields) {
    FIELDS(Icon, Name, SelectBattleBtn, cup, CantEnter, EnterText, FrameImage);
}

void SelectMapItem::OnCreate() {
    if (SelectBattleBtn) SelectBattleBtn->onValueChanged.Add({this, &SelectMapItem::SetBattle});
}

// Draws the entry from the stored selection, then corrects it for a map that is out of reach.
// `_data` has to be set first, because SetBattle does nothing without it. `data` and its
// `selfData` must not be null.
void SelectMapItem::Refresh(const Ref<PVPLevel>& data, Completion<> callback) {
    _data = data;
    _callback = std::move(callback);
    if (Icon) Util::LoadSprite(Icon.Lock(), MapPicture(data->ID));
    if (Name) Name->SetText(Tr(data->selfData->name));
    if (SelectBattleBtn) SelectBattleBtn->SetOnQuietly(IsSelected(Selection(), data->ID));

    // Having exactly the cups asked is enough: with 300 asked, 299 locks the map and 300 opens it.
    const bool isLocked = Player::player->data->cup < data->selfData->cup;
    if (isLocked) {
        // Out of reach, it leaves the draw unless it is the only map left there; either way it shows as not ticked.
        SetBattle(false);
        if (SelectBattleBtn) SelectBattleBtn->SetOnQuietly(false);
        if (cup) cup->SetText(std::to_string(data->selfData->cup));
    }
    SetShown(CantEnter, isLocked);
    SetShown(EnterText, !isLocked);
    if (SelectBattleBtn) SelectBattleBtn->SetInteractable(!isLocked);
    // Read from the toggle at the very end, because SetBattle may just have tinted a locked map as
    // chosen when it was the last one in the selection.
    Tint(SelectBattleBtn && SelectBattleBtn->IsOn());
}

// Rewrites the stored selection for one map. Turning 7 off in "3_7_" leaves "3_"; turning 3 off
// after that is refused and its toggle goes back on. Turning on a map already named adds no second
// token, which matters because the count of tokens decides what is the last map.
void SelectMapItem::SetBattle(bool isOn) {
    if (!_data) return;
    std::string selection = Selection();
    GameDebug::Log("PVP map choice: {} turns {} in {}", _data->ID, isOn ? "on" : "off", selection);
    const std::string token = std::to_string(_data->ID) + "_";
    if (!isOn) {
        // A map that is not in the selection has nothing to remove, so a locked entry that was
        // never chosen ends here, without a click or a write.
        if (!IsSelected(selection, _data->ID)) return;
        if (SplitNonEmpty(selection, '_').Count() < 2) {
            // The last map chosen stays chosen.
            if (SelectBattleBtn) SelectBattleBtn->SetOnQuietly(true);
            return Tint(true);
        }
        // The string is rebuilt from whole ids. Cutting "1_" out of the text itself would also
        // damage "11_".
        List<std::string> kept = SplitNonEmpty(selection, '_');
        kept.Remove(std::to_string(_data->ID));
        selection.clear();
        for (const std::string& id : kept) selection += id + "_";
    } else if (!IsSelected(selection, _data->ID)) {
        selection += token;
    }
    GameDebug::Log("PVP map choice: now {}", selection);
    PlayClick();
    LocalFileMgr::SetString(PVPLobbyRules::kMapSelect, selection);
    Tint(isOn);
}

void SelectMapItem::Tint(bool isOn) {
    if (FrameImage) FrameImage->color = isOn ? SelectMapColors::kSelected : SelectMapColors::kNotSelected;
}

// The choice of mode and maps

void SelectMapPopWin::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(item, content, parentContet, parentContet_two, single, multiple, MutipleMode, SingleImage, MultipleImage);
}

void SelectMapPopWin::OnChildStart() {
    UIViewBase::OnChildStart();
    // The template is hidden, so that it does not show as an entry beside those the pool spawns
    // from it.
    SetShown(item, false);
    itempool = New<TemplatePool>(item.Lock(), content.Lock());
    for (const Weak<Toggle>& toggle : {single, multiple})
        if (toggle) toggle->onValueChanged.Add({this, &SelectMapPopWin::SetMode});
}

// The order matters: old entries go first, then the selection is settled, then the entries are
// spawned, since each reads the selection as it is filled. Without arguments the list is simply
// empty.
void SelectMapPopWin::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    itempool->RemoveAll();
    const List<Ref<PVPLevel>> maps = args.IsEmpty() ? List<Ref<PVPLevel>>() : args[0].As<List<Ref<PVPLevel>>>();
    SetMaps(maps);

    const bool campsOpen = Player::player->data->unlockPVPMutipleMode;
    SetShown(MutipleMode, campsOpen);
    // While camps are closed the stored mode is forced back to single, so that an earlier choice
    // of camps cannot stay in force behind a hidden toggle.
    if (!campsOpen) LocalFileMgr::SetInt(ConstKey::PVPModeSelect, kSingleMode);
    const bool isSingle = LocalFileMgr::GetInt(ConstKey::PVPModeSelect, kSingleMode) == kSingleMode;
    if (single) single->SetOnQuietly(isSingle);
    if (multiple) multiple->SetOnQuietly(!isSingle);
    if (SingleImage) SingleImage->color = isSingle ? SelectMapColors::kSelected : SelectMapColors::kNotSelected;
    if (MultipleImage) MultipleImage->color = isSingle ? SelectMapColors::kNotSelected : SelectMapColors::kSelected;

    const Completion<> then = ActionAt(args, 1);
    const Completion<> thenClose{this, [this, then] {
                                     if (then) then();
                                     CloseSelf();
                                 }};
    for (const Ref<PVPLevel>& map : maps) itempool->Spawn<SelectMapItem>()->Refresh(map, thenClose);
}

// An empty selection is taken as all the maps offered. Maps 1, 2 and 3 give "1_2_3_"; if 3 is out
// of reach, its entry then takes itself out, leaving "1_2_". A selection that names anything is
// left as it is.
void SelectMapPopWin::SetMaps(const List<Ref<PVPLevel>>& maps) {
    std::string selection = Selection();
    if (!selection.empty()) return;
    for (const Ref<PVPLevel>& map : maps)
        if (!IsSelected(selection, map->ID)) selection += std::to_string(map->ID) + "_";
    LocalFileMgr::SetString(PVPLobbyRules::kMapSelect, selection);
}

// Both toggles report here and `isOn` does not tell which one did, so the mode is read from the
// toggles themselves. If both are on, single wins.
void SelectMapPopWin::SetMode(bool isOn) {
    GameDebug::Log("PVP mode choice: {}", isOn);
    if (isOn) PlayClick();
    const bool singleOn = single && single->IsOn();
    const bool campOn = multiple && multiple->IsOn();
    // Neither is on while one toggle has gone off and the other has not yet come on; nothing is
    // stored for that moment.
    if (!singleOn && !campOn) return;
    if (SingleImage) SingleImage->color = singleOn ? SelectMapColors::kSelected : SelectMapColors::kNotSelected;
    if (MultipleImage) MultipleImage->color = singleOn ? SelectMapColors::kNotSelected : SelectMapColors::kSelected;
    LocalFileMgr::SetInt(ConstKey::PVPModeSelect, singleOn ? kSingleMode : kCampMode);
    // Sent after the preference is written, so that a listener reading it finds the new mode.
    Events::Event_SetPVPMode.Dispatch();
}

// A new map

void NewMapPopWin::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(LockImage, MapName);
}

// Without a map the picture is hidden and the name is blank, so nothing remains from an earlier
// opening.
void NewMapPopWin::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    const Ref<PVPLevelData> map = args.IsEmpty() ? nullptr : args[0].As<Ref<PVPLevelData>>();
    if (LockImage) LockImage->entity->SetActive(static_cast<bool>(map));
    if (MapName) MapName->SetText(map ? Tr(map->name) : "");
    if (map && LockImage) Util::LoadSprite(LockImage.Lock(), MapPicture(map->ID));
}

// The report

void ReportPopWin::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(PlayerName, ComfirmBtn, inputText, toggles);
}

void ReportPopWin::OnChildStart() {
    UIViewBase::OnChildStart();
    for (const Weak<Toggle>& toggle : toggles)
        if (toggle) toggle->onValueChanged.Add({this, &ReportPopWin::CheckConfirm});
    if (ComfirmBtn) ComfirmBtn->AddListener({this, &ReportPopWin::Confirm});
}

void ReportPopWin::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    for (const Weak<Toggle>& toggle : toggles)
        if (toggle) toggle->SetOnQuietly(false);
    // The toggles were cleared quietly, so the button has to be put to sleep by hand here.
    CheckConfirm();
    if (inputText) inputText->SetTextQuietly("");
    if (PlayerName) PlayerName->SetText(args.IsEmpty() ? "" : args[0].As<std::string>());
    callback = ActionAt(args, 1);
}

// The argument is there to fit the toggles' event and is ignored: one toggle going off says
// nothing about the others, so all are looked at again.
void ReportPopWin::CheckConfirm(bool) {
    const bool anyReason = toggles.Any([](const Weak<Toggle>& toggle) { return toggle && toggle->IsOn(); });
    if (ComfirmBtn) ComfirmBtn->SetInteractable(anyReason);
}

void ReportPopWin::Confirm() {
    // A report stays on this device: the reasons and the words typed go nowhere else.
    if (const Completion<> reported = std::exchange(callback, {})) reported();
    PopWinCtrl::Instance().PopWinImmediately(WinName::ReportSuccessPopWin);
    CloseSelf();
}

// The rewards

void PVPRewardShowCell::Describe(Fields& fields) { FIELDS(icon, count, kindSprites); }

// Chooses the picture and the count. Gold, diamonds and PVP gold show the value itself, so "500"
// reads "x500". For other kinds the part after the last "_" is the count: "1203_5" reads "x5", and
// a bare id "1203" reads "x1".
void PVPRewardShowCell::Refresh(CheakPassRewardType kind, const std::string& value) {
    const int index = static_cast<int>(kind);
    if (icon && !kindSprites.IsEmpty())
        icon->SetSprite(kindSprites.HasIndex(index) && kindSprites[index] ? kindSprites[index] : kindSprites[0]);
    const bool isAmount = kind == CheakPassRewardType::gold || kind == CheakPassRewardType::diamond ||
                          kind == CheakPassRewardType::pvpGold;
    const List<std::string> parts = Split(value, '_');
    const std::string shown = isAmount ? value : parts.Count() > 1 ? parts.Last() : "1";
    if (count) count->SetText("x" + shown);
}

void PVPRewardShowPopWin::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(confirm, title, cancel, awardParent, award);
}

void PVPRewardShowPopWin::OnChildStart() {
    UIViewBase::OnChildStart();
    SetShown(award, false);
    pool = New<TemplatePool>(award.Lock(), awardParent.Lock());
    for (const Weak<UIBtnBase>& button : {confirm, cancel})
        if (button) button->AddListener({this, &PVPRewardShowPopWin::OnPhysicalBack});
}

// Takes the rewards, the key of the title and the closing action, in that order; the title and the
// action may be left out.
void PVPRewardShowPopWin::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    pool->RemoveAll();
    if (title) title->SetText(args.Count() > 1 ? Tr(args[1].As<std::string>()) : "");
    callback = ActionAt(args, 2);
    reward.Clear();
    // Openers may pass pairs of kind and number instead of reward entries. The number becomes text
    // and the cell interprets it by kind: 50 with gold is an amount, with a kind that is not a
    // currency it is the id of a single item.
    if (!args.IsEmpty() && args[0].Is<List<std::pair<CheakPassRewardType, int>>>()) {
        for (const auto& [kind, id] : args[0].As<List<std::pair<CheakPassRewardType, int>>>())
            reward.Add({kind, std::to_string(id)});
    } else if (!args.IsEmpty()) {
        reward = args[0].As<List<RewardEntry>>();
    }
    for (const RewardEntry& entry : reward) pool->Spawn<PVPRewardShowCell>()->Refresh(entry.kind, entry.value);
}

// Confirm and cancel are bound here too, so the opener cannot tell from its action which way the
// window was closed.
void PVPRewardShowPopWin::OnPhysicalBack() {
    if (const Completion<> then = std::exchange(callback, {})) then();
    CloseSelf();
}

}  // namespace game
