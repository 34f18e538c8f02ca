#pragma once

#include <map>

#include "engine/ui/controls/ScrollView.h"
#include "game/ui/framework/widgets/TemplatePool.h"

/// Lists that have widgets only for the items in view.
namespace game {

class ScrollViewPool_Item : public Component {
public:
    /// The first argument is the cell's item.
    virtual void Refresh(const Args& args) {}
};

/// A vertical grid, beside its `ScrollView`. A cell's pivot is its centre, and it is anchored at the top left.
class ScrollViewPool : public WidgetComponent {
public:
    int horizontalCellNum = 1;
    float cellWidth = 100, cellHeight = 100;
    /// The gaps between rows, and between columns.
    float cellHorizontalSpace = 0, cellSpace = 0;
    /// The margins at the left and the top.
    int right = 0, down = 0;
    Weak<Widget> content;
    Weak<ScrollViewPool_Item> cell;

    /// Shows these, from the top.
    void Refresh(Args newItems);
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void RefreshItems();
    float RowPitch() const { return cellHorizontalSpace + cellHeight; }
    int totalHorizontalNum() const { return (items.Count() + horizontalCellNum - 1) / horizontalCellNum; }

    Args items;
    Ref<TemplatePool> pool;
    /// By item index.
    std::map<int, Ref<Entity>> shown;
};

/// An item of an infinite list, known by its identity.
class InfiniteListData : public Object {};

class InfiniteListScrollRect;

class InfiniteListElement : public WidgetComponent {
public:
    virtual void OnUpdateData(InfiniteListScrollRect& scrollRect, const Ref<InfiniteListData>& data) {}
    /// Before it goes idle.
    virtual void OnClearData() {}
};

/// A scrolling list of equal rows, or columns when it scrolls sideways. Elements are anchored at the top left.
class InfiniteListScrollRect : public ScrollView {
public:
    Weak<InfiniteListElement> ElementTemplate;
    /// An element's extent along the list, and the gap before it.
    int Height = 20;
    int Interval = 5;

    int DataCount() const { return _datas.Count(); }
    /// An item that is there already is skipped.
    void AddData(const Ref<InfiniteListData>& data) { AddDatas<InfiniteListData>({data}); }
    template <class T>
    void AddDatas(const List<Ref<T>>& datas) {
        for (const Ref<T>& data : datas) Append(data);
        RefreshScrollContent();
    }
    void RemoveData(const Ref<InfiniteListData>& data);
    void ClearData();
    /// Also destroys the elements.
    void ClearAndDestoryData();
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void Append(const Ref<InfiniteListData>& data);
    void RefreshScrollContent();
    void RefreshScrollView();
    Ref<InfiniteListElement> TakeElement();
    void Recycle(const InfiniteListData* data);

    List<Ref<InfiniteListData>> _datas;
    OrderedMap<const InfiniteListData*, Ref<InfiniteListElement>> _displayElements;
    List<Ref<InfiniteListElement>> _elementsPool;
};

class IScrollItem {
public:
    virtual ~IScrollItem() = default;
    virtual void Refresh(int index, const Value& data) = 0;
};

/// A strip of equal items, of which its owner shows a stretch.
class ScrollContent : public Component {
public:
    Weak<Entity> ItemTemplate;
    Weak<Widget> ItemContent;
    /// How many are shown after the first.
    int ShownCount = 7;
    float ItemWidth = 100;
    Args currentDataList;

    /// Shows none until `UpdateCurrentShow`.
    void ShowData(Args list);
    virtual void UpdateCurrentShow(int index);
    /// Refreshes those that are shown.
    void RefAllInfo();
    void ClearItems() { pool->RemoveAll(); }
    void Describe(Fields& fields) override { FIELDS(ItemTemplate, ItemContent, ShownCount, ItemWidth); }

protected:
    void OnCreate() override { pool = New<TemplatePool>(ItemTemplate, ItemContent); }
    virtual void SetContent();
    Ref<Entity> SpawnItem(int index);
    void RemoveItem(const Ref<Entity>& item) { pool->Remove(item); }

private:
    Ref<TemplatePool> pool;
};

/// A strip of equal pages, the children of `ItemContainer`, that jumps or glides to one of them.
class ScrollMoveGroup : public Component {
public:
    Weak<Widget> MovedContent;
    Weak<Widget> ItemContainer;
    float MoveTotalTime = 0.2f;
    Ease MoveEase = Ease::OutQuad;

    void SetTo(int index) { MovedContent->SetAnchoredX(-PlaceContainer(index)); }
    void MoveTo(int index) { MovedContent->TweenAnchoredX(-PlaceContainer(index), MoveTotalTime).SetEase(MoveEase); }
    void Describe(Fields& fields) override { FIELDS(MovedContent, ItemContainer, MoveTotalTime, MoveEase); }

private:
    void Start() override;
    float PageWidth() const { return ItemContainer->Children().First().As<Widget>()->Width(); }
    float PlaceContainer(int index);
};

}  // namespace game
