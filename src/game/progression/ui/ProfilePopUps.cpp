/*
 * Holds two profile pop-ups, one that renames the player and one that changes the portrait. Typed
 * text, from the field or from the device's keyboard, passes through SetName and ends in
 * currentInputText, which is what ChangeName reads and submits. In the portrait pop-up a tap on an
 * item calls back into OnSelectImage, which records currentName and lets the items redraw their
 * marks. The profile stays unchanged until the confirm button runs ChangeName or Equip.
 */
#include "game/progression/ui/ProfilePopUps.h"

#include "game/app/GameHooks.h"
#include "game/core/util/Entities.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/RoleTables.h"
#include "game/net/PVPServer.h"
#include "game/sdk/SDKMgr.h"
#include "game/sdk/facades/CommonBase.h"
#include "game/ui/framework/widgets/TemplatePool.h"

namespace game {

REGISTER_CLASS(CustomInputFiled);
REGISTER_CLASS(ChangeNamePopUI);
REGISTER_CLASS(HeadItem);
REGISTER_CLASS(ChangeHeadImagePopUI);

namespace {

/// Where the typing panel goes while the device's keyboard covers the lower half.
constexpr Vec2 kAboveKeyboard{0, 300};
/// What a name that measures too much is cut to when the game comes back to the front.
constexpr int kRefocusCharacters = 14;

// In UTF-8 the bytes after a character's first have the top bits 10. For 0xC3 0xA9 the second byte
// masks to 0x80 and the first to 0xC0, so the pair counts as one character.
bool IsContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

/// The byte offsets at which each character ends.
List<size_t> CharacterEnds(std::string_view text) {
    List<size_t> ends;
    for (size_t at = 0; at < text.size(); ++at) {
        // A character ends where the next byte starts a new one or the text stops. Testing for the
        // last byte first keeps the look ahead inside the text. One ASCII letter followed by a
        // two-byte character gives 1 and 3; an empty text gives no ends.
        if (at + 1 == text.size() || !IsContinuationByte(text[at + 1])) ends.Add(at + 1);
    }
    return ends;
}

int CharacterLength(std::string_view character) {
    // In ASCII form another character becomes a question mark, and each question mark counts twice.
    return character.size() == 1 && character[0] != '?' ? 1 : 2;
}

CommonBase& Device() { return *SDKMgr::Instance().MyCommon; }

}  // namespace

// The name

void ChangeNamePopUI::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(inputlabel, confimbtn, cancelbtn, cancelbtn_2, defaultInputText, currentInputText, InputCDKey, Content1);
}

void ChangeNamePopUI::OnChildStart() {
    cancelbtn->AddListener({this, &ChangeNamePopUI::Close});
    cancelbtn_2->AddListener({this, &ChangeNamePopUI::Close});
    confimbtn->AddListener({this, &ChangeNamePopUI::ChangeName});
    SetShown(InputCDKey, true);
    ClearInput();
    inputlabel->onValueChanged += {this, &ChangeNamePopUI::OnValueChanged};
    inputlabel->onEndEdit += {this, &ChangeNamePopUI::OnEndEdit};
}

void ChangeNamePopUI::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    Device().ClearClipboard();
    // Removed before it is added, so that repeated Refresh calls leave a single registration.
    // OnCloseStart takes it off again.
    GameHooks::OnGameApplicationFocus -= {this, &ChangeNamePopUI::OnGameApplicationFocus};
    GameHooks::OnGameApplicationFocus += {this, &ChangeNamePopUI::OnGameApplicationFocus};
    // Set quietly because OnValueChanged would hide the hint and open the device's input as soon
    // as the pop-up appears.
    inputlabel->SetTextQuietly("");
    ClearInput();
}

void ChangeNamePopUI::OnCloseStart() {
    UIViewBase::OnCloseStart();
    GameHooks::OnGameApplicationFocus -= {this, &ChangeNamePopUI::OnGameApplicationFocus};
}

void ChangeNamePopUI::Close() { UIController::Instance().CloseWin(winName); }

void ChangeNamePopUI::ClearInput() {
    currentInputText->SetText("");
    SetShown(currentInputText, false);
    SetShown(defaultInputText, true);
}

// Walks the text character by character: "ab" measures 2, "a?" measures 3, and an empty text 0.
int ChangeNamePopUI::StrLength(std::string_view inputString) {
    int length = 0;
    size_t start = 0;
    for (const size_t end : CharacterEnds(inputString)) {
        length += CharacterLength(inputString.substr(start, end - start));
        start = end;
    }
    return length;
}

std::string ChangeNamePopUI::ReplaceCharToEmpty(std::string_view str) {
    std::string kept(str);
    std::erase(kept, '*');
    return kept;
}

// Running it on its own result changes nothing, so OnValueChanged and OnInputValueChanged can both
// apply it to the same text.
std::string ChangeNamePopUI::SetName(std::string_view inputString) {
    const std::string text = ReplaceCharToEmpty(inputString);
    int length = 0;
    size_t start = 0;
    for (const size_t end : CharacterEnds(text)) {
        length += CharacterLength(std::string_view(text).substr(start, end - start));
        // Leaves before start moves on, so start still marks the end of the last character that
        // fits. Fourteen letters and then a two-byte character measure 16, and the cut keeps the
        // fourteen letters.
        if (length > kMaxNameLength) break;
        start = end;
    }
    return text.substr(0, start);
}

std::string ChangeNamePopUI::NameText() const { return currentInputText->GetText(); }

void ChangeNamePopUI::ChangeName() {
    const std::string name = NameText();
    const int length = StrLength(name);
    // A refused name shows a tip and leaves the pop-up open for another try.
    if (length <= 0 || length > kMaxNameLength) return ShowFlyTip(Tr("information17"));
    Player::player->ChangeName(name, true);
    Close();
}

void ChangeNamePopUI::OnGameApplicationFocus(bool focus) {
    if (!focus) return;
    Device().ClearClipboard();
    const std::string& text = inputlabel->GetText();
    const int length = StrLength(text);
    // A text that already measures 1 to 15 is left as it is.
    if (length >= 1 && length <= kMaxNameLength) return;
    const List<size_t> ends = CharacterEnds(text);
    // The entry at index 13 is the byte offset just past the fourteenth character, so the cut does
    // not split one. An empty text has no ends and stays empty.
    if (ends.Count() > kRefocusCharacters) inputlabel->SetTextQuietly(text.substr(0, ends[kRefocusCharacters - 1]));
}

void ChangeNamePopUI::OnValueChanged(const std::string& inputString) {
    const std::string cut = SetName(inputString);
    OnClickAndroidInput();
    // Written back only when SetName removed something, and quietly, so that this handler does not
    // set itself off again.
    if (cut != inputString) inputlabel->SetTextQuietly(cut);
    // Without the device's own keyboard, the field itself is the entry.
    OnInputValueChanged(cut);
}

void ChangeNamePopUI::OnEndEdit(const std::string& text) {
    std::string trimmed = ReplaceCharToEmpty(text);
    const size_t first = trimmed.find_first_not_of(' ');
    // For " a b " the first letter is at 1 and the last at 3, so three characters are kept, "a b"
    // with its inner space. A text of spaces alone becomes empty.
    trimmed = first == std::string::npos ? "" : trimmed.substr(first, trimmed.find_last_not_of(' ') - first + 1);
    if (trimmed != text) inputlabel->SetTextQuietly(trimmed);
    OnInputValueChanged(trimmed);
    // Has to follow OnInputValueChanged, which shows the entry and hides the hint even for an
    // empty text.
    if (trimmed.empty()) ClearInput();
}

void ChangeNamePopUI::OnClickAndroidInput() {
    SetShown(defaultInputText, false);
    SetShown(currentInputText, true);
    // The first callback receives the typed text, the second hears when the keyboard comes or
    // goes.
    Device().OpenInput({this, &ChangeNamePopUI::OnInputValueChanged}, {this, &ChangeNamePopUI::onKeybordShowChange});
}

// The field's handlers and the device's keyboard meet here, so a name is cut to size whichever way
// it was entered.
void ChangeNamePopUI::OnInputValueChanged(const std::string& text) {
    const std::string name = SetName(text);
    currentInputText->SetText(name);
    InputCDKey->SetTextQuietly(name);
    SetShown(currentInputText, true);
    SetShown(defaultInputText, false);
}

void ChangeNamePopUI::onKeybordShowChange(bool shown) {
    if (shown) {
        Content1->SetAnchoredPosition(kAboveKeyboard);
        SetShown(inputlabel->placeholder, false);
        return;
    }
    SetShown(inputlabel->placeholder, true);
    Content1->SetAnchoredPosition({0, 0});
    const std::string name = NameText();
    if (name.find_first_not_of(' ') == std::string::npos) ClearInput();
    OnEndEdit(NameText());
    OnValueChanged(NameText());
}

// The portrait

void HeadItem::OnCreate() {
    select->AddListener({this, [this] {
                             // An item that has not been filled has neither a portrait nor a
                             // callback from Refresh, so a tap on it is ignored.
                             if (headdata) callback(headdata->icon);
                         }});
}

void HeadItem::Refresh(const Ref<PortraitData>& data, Callback<std::string> onPick) {
    headdata = data;
    callback = std::move(onPick);
    SetShown(equiped, data->icon == Player::player->data->HeadImage);
    // The selection is drawn later, when the pop-up calls OnSelect on its items.
    SetShown(selected, false);
    Util::LoadSprite(headImage, "UI/Jibie/" + data->icon);
}

void HeadItem::OnSelect(const std::string& select) {
    // Each item compares the name with its own, so picking one also clears the mark on the one
    // picked before.
    SetShown(selected, headdata && select == headdata->icon);
    SetShown(equiped, headdata && headdata->icon == Player::player->data->HeadImage);
}

void ChangeHeadImagePopUI::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(confimbtn, cancelbtn, HeadParent, HeadItem);
}

void ChangeHeadImagePopUI::OnChildStart() {
    cancelbtn->AddListener({this, &ChangeHeadImagePopUI::Close});
    confimbtn->AddListener({this, &ChangeHeadImagePopUI::Equip});
    contentPool = New<TemplatePool>(HeadItem.Lock(), HeadParent.Lock());
}

void ChangeHeadImagePopUI::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    // Emptied along with the pool, so that OnSelectImage does not reach items of an earlier
    // showing.
    items = {};
    contentPool->RemoveAll();
    for (const auto& [id, head] : Player::player->OwnHead) {
        // HeadItem::Refresh reads the portrait without a check, so empty entries must be left out
        // here.
        if (!head) continue;
        // Within this class HeadItem is the member holding the template, so the type has to be
        // named with its namespace.
        const Ref<game::HeadItem> item = contentPool->Spawn<game::HeadItem>();
        items.Add(item);
        item->Refresh(head, {this, &ChangeHeadImagePopUI::OnSelectImage});
    }
    // Runs after the list is filled, since it marks the items in it. It also sets currentName to
    // the worn picture, so confirming without a tap keeps that one.
    OnSelectImage(Player::player->data->HeadImage);
}

void ChangeHeadImagePopUI::OnSelectImage(const std::string& select_name) {
    currentName = select_name;
    for (const Ref<game::HeadItem>& item : items) item->OnSelect(select_name);
}

void ChangeHeadImagePopUI::Equip() {
    // The selection is kept as a picture name, while the server call takes the row's ID.
    const Ref<PortraitData> row =
        Table<PortraitData>().Where([this](const PortraitData& portrait) { return portrait.icon == currentName; });
    // A picture that the configuration does not know changes nothing.
    if (!row) return Close();
    PVPServer::ModifyHead(row->ID);
    Player::player->ReplaceHeadImage(currentName);
    // Comes after the profile has changed, because the items compare themselves with the profile's
    // picture to draw the worn mark.
    OnSelectImage(currentName);
    Close();
}

void ChangeHeadImagePopUI::Close() { UIController::Instance().CloseWin(winName); }

}  // namespace game
