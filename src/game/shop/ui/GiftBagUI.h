#pragma once

#include <optional>

#include "engine/scene/tween/Ease.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/layout/LayoutGroups.h"
#include "game/data/enums/ShopEnums.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIViewBase.h"
#include "game/ui/framework/WindowArgs.h"

namespace game {

class PurchaseItem;
class GfitSubContentBase;
class VirtualListItem;

/// Opens the shop on a tab.
struct GiftBagUIArgs {
    static constexpr WinName window = WinName::GiftBagUI;
    NewGiftType tab;
    /// Where to scroll the strip to, from 0 to 1; it wins over the tab.
    std::optional<float> scroll = {};

    Args Pack() const { return scroll ? Args{tab, *scroll} : Args{tab}; }
};

/// The shop: one strip that scrolls sideways, a section for each tab, under a row of tab buttons. The middle four
/// sections (special offers, diamonds, gold, arena coins) are drawn by seven cells that are re-bound as the strip
/// scrolls, over one list of goods.
class GiftBagUI : public UIViewBase {
public:
    static constexpr int perItemCount = 6;
    static constexpr int perItemGroupCount = 3;
    static constexpr int itemCount = 7;

    Weak<Image> fadeImage;
    /// Of the tab labels that are not highlighted.
    Color selectColor{0.6f, 0.6f, 0.6f, 1};
    List<Weak<GfitSubContentBase>> subContentBases;
    List<Weak<Entity>> selectImageList;
    List<Weak<Label>> btnTextList;
    Weak<Entity> PackagesContent, GigBagContent, DiamondsContent, CoinsContent, specialContent, AdGiftContent;
    Weak<CanvasGroup> freeAdredDot, packageRedDot, goldPigRedDot;
    Weak<Entity> pigBagObj;
    Weak<Scrollbar> scrollBar;
    int currentType = static_cast<int>(NewGiftType::Special);
    int currentSelectTabIndex = -1;
    Weak<Widget> scrollRoot;
    float moveValue = -1;
    Weak<ScrollView> scrollRect;
    Weak<Widget> content;
    List<Weak<Widget>> sections;
    List<Weak<UIBtnBase>> buttons;
    int currentIndex = -1;
    int lastClickIndex = 0;
    bool isButtonClicking = false;
    Ease ease = Ease::OutCubic;
    Weak<HorizontalLayout> giftBaglayoutgroup;
    List<Ref<PurchaseItem>> showList;
    OrderedMap<PurchaseItemType, List<Ref<PurchaseItem>>> purchaseItemDics;
    List<Ref<PurchaseItem>> purchaseItems1, purchaseItems2, purchaseItems3, purchaseItems4;
    bool isSizeOverCalculate = false;

    // The recycled cells
    Weak<Widget> itemContent;
    Ref<VirtualListItem> itemTemplate;
    List<Weak<Widget>> ignoreList;
    Weak<HorizontalLayout> virtualItemGroup;
    Weak<Widget> itemRootRect;
    float ignoreWidth = 0;
    int itemWidth = 493;
    List<Ref<VirtualListItem>> items;
    List<Ref<VirtualListItem>> cacheVirtualListItemList;
    int firstIndex = 0;
    int lastIndex = itemCount - 1;
    Vec2 lastArg0{0};

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnOpenComplete() override;
    void OnPhysicalBack() override;
    void OnCloseStart() override;
    void OnCloseComplete() override;

    void OnButtonClick(int index);
    void SwitchSelectGiftType(NewGiftType type, float value);
    void SetcurrentType(NewGiftType type, float value);
    void RefCurrentOpenTab();
    void RefreshSpecialGift();
    void RefPigRedPoint();
    void RefPacakgeRedDot();
    void RefAdfreeRedPoint();
    void RefRedPoint();
    void RefContent(NewGiftType type);
    void ShowMore();
    void GigBagTab();
    void RefTabEnable() { GigBagTab(); }
    NewGiftType GetFirstOpenType() const;
    void RefreshAllDatas();
    List<Ref<PurchaseItem>> GetSpecialDataList() const;
    static List<Ref<PurchaseItem>> GetDiamondOrGoldDataList(PurchaseItemType type);
    void MoveScroll(float value);
    void MoveToTarget();
    void UpdateButtonStates(int active);
    void OnScrollChanged(Vec2 position);
    static bool IsShowGigBagTab();

    // Recycling
    bool LoadItem(const Ref<PurchaseItem>& goods, int index);
    void RefashVirturalItem();
    void GetRegionPositionX();
    Vec2 SetOneVec(int index) const;
    void MoveItem(Vec2 position);
    void Left();
    void Right();
    bool IsOutSideViewByLeft() const;
    bool IsOutSideViewByRight() const;
    static void SetAnchor(const Ref<Widget>& rect);
    void SetItemHight(const Ref<VirtualListItem>& cell) const;
    /// The cell x of a goods index, for tests: (gap + width) per cell, and the section gap between groups.
    float CellX(int index) const { return SetOneVec(index).x; }

private:
    Routine BuildCells();
    List<Ref<PurchaseItem>> SortedSpecials() const;
    void Bind(const Ref<VirtualListItem>& cell, int index);
    float CellGap() const;
    float SectionGap() const;
    float LeftMargin() const;
    /// The width of the strip beyond what the viewport shows.
    float Travel() const;
    void RegisterEvents();
    void UnregisterEvents();
    /// Widens every section that is narrower than the strip's view to its width, so that a tab shows its own section
    /// and none of the next; the widening is empty room on the section's right.
    /// True when it widened one.
    bool FitSectionsToView();
    void Update() override;

    bool isBuilding = false;
    Tween scrollTween;
    Tween barTween;
};

}  // namespace game
