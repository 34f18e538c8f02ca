#pragma once

#include "engine/ui/Forward.h"
#include "game/core/util/RewardEntry.h"
#include "game/ui/framework/UIViewBase.h"
#include "game/ui/framework/WindowArgs.h"

// The small windows around the arena's lobby: the choice of mode and maps, a map just opened, the report of an
// opponent and its thanks, and a list of rewards under a title.
namespace game {

class TemplatePool;
class UIBtnBase;
struct PVPLevel;
struct PVPLevelData;

/// The maps that the battle button may draw from, and what to do after a map's entry was touched (it also closes).
struct SelectMapPopWinArgs {
    static constexpr WinName window = WinName::SelectMapPopWin;
    List<Ref<PVPLevel>> maps;
    Completion<> then = {};

    Args Pack() const { return {maps, then ? Value(then) : Value()}; }
};

/// Whom the player reports, and what to do once the report is sent.
struct ReportPopWinArgs {
    static constexpr WinName window = WinName::ReportPopWin;
    std::string name;
    Completion<> onReported;

    Args Pack() const { return {name, onReported}; }
};

/// The colours of what is chosen and what is not, on the map entries and on the two mode toggles.
namespace SelectMapColors {
inline constexpr Color kSelected = Color::FromBytes(211, 43, 43, 255);
inline constexpr Color kNotSelected = Color::FromBytes(72, 72, 72, 255);
}  // namespace SelectMapColors

/// A map on the map choice: its picture and name, the cups it asks, and whether the battle button may draw it. At least
/// one map always stays chosen.
class SelectMapItem : public Component {
public:
    Weak<Image> Icon;
    Weak<Label> Name;
    Weak<Toggle> SelectBattleBtn;
    Ref<PVPLevel> _data;
    /// Kept for the pop-up; the entry itself does not run it.
    Completion<> _callback;
    Weak<Label> cup;
    Weak<Entity> CantEnter, EnterText;
    Weak<Image> FrameImage;

    void Describe(Fields& fields) override;
    void Refresh(const Ref<PVPLevel>& data, Completion<> callback);
    /// The toggle changed.
    void SetBattle(bool isOn);

private:
    void OnCreate() override;
    void Tint(bool isOn);
};

/// The choice of the arena's mode (single, or camps once they are open) and of the maps that a match may be played on.
/// Both are written to the preferences at each change.
class SelectMapPopWin : public UIViewBase {
public:
    Weak<Entity> item;
    Ref<TemplatePool> itempool;
    Weak<Entity> content, parentContet, parentContet_two;
    Weak<Toggle> single, multiple;
    Weak<Entity> MutipleMode;
    Weak<Image> SingleImage, MultipleImage;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnPhysicalBack() override { CloseSelf(); }
    /// Either toggle changed.
    void SetMode(bool isOn);

private:
    static void SetMaps(const List<Ref<PVPLevel>>& maps);
};

/// Announces a map that the player's cups have just opened.
class NewMapPopWin : public UIViewBase {
public:
    Weak<Image> LockImage;
    Weak<Label> MapName;

    void Describe(Fields& fields) override;
    void Refresh(const Args& args) override;
    void OnPhysicalBack() override { CloseSelf(); }
};

/// Reports an opponent of the last match. The confirm button wakes once a reason is ticked.
class ReportPopWin : public UIViewBase {
public:
    Weak<Label> PlayerName;
    Weak<UIBtnBase> ComfirmBtn;
    Completion<> callback;
    Weak<InputField> inputText;
    List<Weak<Toggle>> toggles;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnPhysicalBack() override { CloseSelf(); }

private:
    void CheckConfirm(bool = false);
    void Confirm();
};

/// Thanks the player for a report.
class ReportSuccessPopWin : public UIViewBase {
public:
    void OnPhysicalBack() override { CloseSelf(); }
};

/// One reward of `PVPRewardShowPopWin`: its picture by kind and its count.
class PVPRewardShowCell : public Component {
public:
    Weak<Image> icon;
    Weak<Label> count;
    /// One picture for each kind of reward, in the order of its enumeration; the first stands for any other.
    List<Ref<Sprite>> kindSprites;

    void Describe(Fields& fields) override;
    /// `value` is an amount, an id (one of it) or "id_count".
    void Refresh(CheakPassRewardType kind, const std::string& value);
};

/// Lists rewards under a title; both buttons and the back key run the opener's action and close it.
class PVPRewardShowPopWin : public UIViewBase {
public:
    Weak<UIBtnBase> confirm;
    Weak<Label> title;
    Weak<UIBtnBase> cancel;
    Weak<Entity> awardParent, award;
    Ref<TemplatePool> pool;
    List<RewardEntry> reward;
    Completion<> callback;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnPhysicalBack() override;
};

}  // namespace game
