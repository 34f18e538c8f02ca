#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/pvp/ui/ChestRevealWindow.h"
#include "game/ui/framework/UIViewBase.h"
#include "game/ui/framework/widgets/PooledLists.h"

namespace game {

class AnimatorObject;
class SealInfo;
class UIBtnBase;
struct ChestData;

/// A seal in a list or a slot: its picture on the colour of its quality, its level and how many copies the player
/// holds. An item layout may leave out any part but the frames, the colour behind and the shape backgrounds.
class SealItem : public ScrollViewPool_Item {
public:
    Weak<Entity> Empty_obj, redpoint, levelUp_tip, ownObj, normalSeal, dazzleSeal;
    Weak<Label> sealNumName, sealQualityTitle, sealTitle, describe, sealLevel;
    Weak<Image> bg_img, bg_Icon, icon;
    Weak<UIBtnBase> btn;
    /// The three pips that count the copies towards a level-up.
    List<Weak<Image>> ownNums;
    /// One background for each shape, in shape order.
    List<Weak<Entity>> dazzleListBg;
    /// The text key that an empty slot shows.
    std::string titlename;
    /// May be empty.
    Ref<SealInfo> _info;

    void Describe(Fields& fields) override;
    void Refresh(const Args& args) override;
    /// `get` marks a seal that has just been obtained; `showOnly` leaves out the counts and the red points.
    void Refresh(const Ref<SealInfo>& info, bool get, bool hideNum, bool showOnly);
    void SetColor();
    void CheckNewPoint();
    void CheckPoint();
    /// The mark of a seal that can be levelled up, which takes the place of the red point.
    void SetLevel_tip(bool active);
    void Reset();
    void Click();

private:
    void OnCreate() override;
    void ShowEmpty();
    void ShowCounts(bool hideNum);
};

/// Reveals the seals that a chest, a reward or a level-up has given, one after another. The arguments are the list of
/// seals and, optionally, the chest's row or `false` for no mask over the rest of the screen. A chest opens first, and
/// its seals come once it has burst.
class ShowGetSealsPopWin : public ChestRevealWindow {
public:
    Weak<Entity> smallItemTemplate, smallParent;
    Weak<UIBtnBase> Cancel_btn;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    /// Opens a chest that waits for the player, and closes the window only once every seal has been shown.
    void OnPhysicalBack() override;

    /// The chest's opening, over the menus; the reveal follows it.
    void ShowTimeLine();
    void Pause();

private:
    Routine Reveal();
    List<Ref<Entity>> PrepareLarge();
    List<Ref<Entity>> PrepareSmall();
    void StartReveal();

    Ref<TemplatePool> itempool, smallItempool;
    List<Ref<SealInfo>> infos;
    Ref<ChestData> chest_data;
    bool showTimeLine = false;
};

/// Presents one dazzle seal that has just been obtained.
class ShowGetSealDazzlePopWin : public UIViewBase {
public:
    Weak<UIBtnBase> Confirm_btn;
    List<Weak<Entity>> dazzleListBg;
    Weak<Label> qualityText, nameText, descText;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnPhysicalBack() override { CloseSelf(); }
};

}  // namespace game
