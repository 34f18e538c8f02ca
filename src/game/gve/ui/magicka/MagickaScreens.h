#pragma once

#include "engine/ui/Forward.h"
#include "game/data/enums/GVEEnums.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIViewBase.h"
#include "game/ui/framework/widgets/PooledLists.h"

namespace game {

class PlayerMagicka;
class TemplatePool;

/// One magicka as the bag, the slots and the reward window show it. It also keeps the two stored lists of what the
/// player has already seen: bag entries opened once, and kinds shown once as a new gain.
class MagickaCell : public ScrollViewPool_Item {
public:
    static constexpr float kBarWidth = 600, kBarHeight = 50;

    Ref<PlayerMagicka> magicka;
    bool fromBag = true;
    bool SpecialLvText = false, SpecialDescribe = false, showLevelUpTips = false, isFromShowUI = false;

    Weak<UIBtnBase> btn;
    Weak<Label> title, describe, levelText, countText, timeLimitText, tipText, expText;
    Weak<Image> icon, typeBadge, timeLimitImage, expBar;
    Weak<Entity> levelUpTips, countPanel, bagNewPoint, newPoint, expPanel;

    void Describe(Fields& fields) override;
    /// The magicka, then whether it stands in the bag.
    void Refresh(const Args& args) override;
    void Refresh(const Ref<PlayerMagicka>& pm, bool inBag = true);
    void ClickEnterDetail();

    /// A bag entry: the kind's number, with the level for a time-limited kind.
    static std::string BagEntry(const PlayerMagicka& pm);
    static bool PrefHolds(std::string_view key, std::string_view entry);
    static void AddToPref(std::string_view key, std::string_view entry);
    static void SetGetBagPref(const PlayerMagicka& pm);
    static void SetGetSealPref(int ID);
    /// Grows the experience bar from nothing to its width.
    void DOExpSlider(float seconds);
    /// The experience bar's width for this much experience towards the next level.
    static float ExpBarWidth(int exp, int need);

private:
    void OnCreate() override;
    void CheckNewPointFromBag();
    void CheckNewPoint();
    void SetGetMagickaExp();
};

/// One of the five slots of the magicka screen.
class EquipedMagickaCell : public UIViewPartBase {
public:
    MagickaEquipEnum type = MagickaEquipEnum::First;
    Weak<MagickaCell> cell;
    Weak<Entity> describedPanel, expPanel, iconPanel, filledPanel, emptyText, timeLine, equipEffect;
    Weak<Label> timeText;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnCloseComplete() override { Detach(); }
    using UIViewPartBase::Refresh;
    void Refresh(const Ref<PlayerMagicka>& pm);
    void RefreshTime();

private:
    void ShowEffect(MagickaEquipEnum slot);
    void Detach();
    Ref<PlayerMagicka> current;
};

/// The five worn magicka and the bag of owned ones, with the way to the chests.
class GVEMagickaUI : public UIViewBase {
public:
    List<Weak<EquipedMagickaCell>> equipedList;
    Weak<Entity> listContent, itemTemplate, chestRedPoint;
    /// Says that the bag is empty, while it is.
    Weak<Entity> bagEmpty;
    Weak<ScrollView> scroll;
    Weak<UIBtnBase> buyBtn;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnCloseStart() override;
    void OnPhysicalBack() override;

    void RefreshRedPoint();
    void RefreshEquipedList();
    void RefreshScroll();
    void JumpBuy();

private:
    void RefreshAll(bool) {
        RefreshEquipedList();
        RefreshScroll();
    }
    Ref<TemplatePool> pool;
};

/// One owned magicka: wear it or take it off, level it up, and its time left.
class GVEMagickaDetailPopWin : public UIViewBase {
public:
    Weak<Label> exp, timeLimit_text;
    Weak<Image> TimeLimit_img, exp_slider;
    Weak<UIBtnBase> EquipOrUnequip_btn, LevelUp_btn;
    Weak<MagickaCell> cell;
    Ref<PlayerMagicka> playermagicka;
    Ref<Sprite> EquipSprite, UnEquipSprite;
    Weak<Label> leftTime;
    Weak<Entity> Exp_obj, Light;
    Weak<Label> price;
    Weak<Entity> Lock_obj, Lock_image;
    Weak<Label> Lock_text, btnText;
    Weak<Entity> LevelUP_Effect;
    bool fromBag = true;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    /// The magicka, then whether it was opened from the bag.
    void Refresh(const Args& args) override;
    void OnCloseStart() override;
    void OnPhysicalBack() override;

    void RefreshUI();
    void SetExp();
    void SetTimeLimit();
    void RefreshBtn();
    void EquipOrUnequip();
    void LevelUp();
    void RefreshTime();

private:
    std::string ChapterLockText() const;
    /// After gold has been bought: levels the stone that was asked for, and shows it when this window still does.
    void RetryLevelUp(const Ref<PlayerMagicka>& asked);
};

class ReplaceMagickaPopWin;

/// A slot of the replace window.
class ReplaceMagickaItem : public Component {
public:
    MagickaEquipEnum type = MagickaEquipEnum::First;
    Weak<UIBtnBase> btn;
    Weak<MagickaCell> cell;
    Weak<ReplaceMagickaPopWin> win;

    void Describe(Fields& fields) override { FIELDS(btn, cell, win); }
    void OnCreate() override;
    void Click();
};

/// Which of the five worn magicka a new one takes the place of.
class ReplaceMagickaPopWin : public UIViewBase {
public:
    static constexpr float kIdleScale = 0.7f;

    List<Weak<ReplaceMagickaItem>> cells;
    Weak<UIBtnBase> Equip_btn;
    Weak<ReplaceMagickaItem> selectMagicka;
    Ref<PlayerMagicka> equipMagicka;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnCloseStart() override;
    void OnPhysicalBack() override;

    void SelectPos(const Ref<ReplaceMagickaItem>& item);
    void ReplaceSelectMagicka();
    void Close(bool);
};

/// Says that this magicka, or one of its kind, is worn already.
class GVEMagickaEquipedTips : public UIViewBase {
public:
    void OnPhysicalBack() override { CloseSelf(); }
};

/// Warns that a time-limited copy will be used up; the confirm button goes on.
class GVEMagickaUnEquipedTips : public UIViewBase {
public:
    Completion<> callback;
    Weak<UIBtnBase> confirmBtn;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnPhysicalBack() override { CloseSelf(); }
    void Confirm();
};

}  // namespace game
