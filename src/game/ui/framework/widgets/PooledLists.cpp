/*
 * Gives widgets only to the items near the view. The grid and the infinite list react to
 * `onValueChanged`: they work out the range of indexes in view, take back the widgets that left it
 * and fill the gaps with free ones. `ScrollContent` instead waits for its owner to name the first
 * index, and `ScrollMoveGroup` only moves pages. New data goes in first, then the content's
 * length, then the widgets.
 */
#include "game/ui/framework/widgets/PooledLists.h"

#include "game/core/GameDebug.h"
#include "game/core/util/Parsing.h"
#include "game/ui/framework/fitting/RootCanvas.h"

namespace game {

REGISTER_CLASS(ScrollViewPool_Item);
REGISTER_CLASS(ScrollViewPool);
REGISTER_CLASS(InfiniteListElement);
REGISTER_CLASS(InfiniteListScrollRect);
REGISTER_CLASS(ScrollContent);
REGISTER_CLASS(ScrollMoveGroup);

// ScrollViewPool

void ScrollViewPool::Describe(Fields& fields) {
    FIELDS(horizontalCellNum, cellWidth, cellHeight, cellHorizontalSpace, cellSpace, right, down, content, cell);
}

void ScrollViewPool::OnCreate() {
    pool = New<TemplatePool>(cell->entity, content);
    entity->Get<ScrollView>()->onValueChanged += {this, &ScrollViewPool::RefreshItems};
}

void ScrollViewPool::Refresh(Args newItems) {
    content->SetAnchoredY(0);
    pool->RemoveAll();
    // Otherwise `RefreshItems` would take the old indexes for shown and skip the new items there.
    shown.clear();
    items = std::move(newItems);
    content->SetHeight(RowPitch() * static_cast<float>(totalHorizontalNum()) + static_cast<float>(down));
    RefreshItems();
}

void ScrollViewPool::RefreshItems() {
    constexpr int kSpareRows = 2;
    const Vec2 margin(right, down);
    // The spare rows cover those cut at the edges: a height of 450 at a pitch of 110 gives 4 + 2 =
    // 6. The total caps it, which also keeps the upper bound of the clamp below from falling under
    // 0.
    const int rows = std::min(FloorToInt(GetWidget()->Height() / RowPitch()) + kSpareRows, totalHorizontalNum());
    const int top =
        std::clamp(FloorToInt((content->AnchoredPosition().y - margin.y) / RowPitch()), 0, totalHorizontalNum() - rows);
    const int first = top * horizontalCellNum;
    const int end = std::min((top + rows) * horizontalCellNum, items.Count());

    std::erase_if(shown, [&](const auto& entry) {
        const bool hasLeft = entry.first < first || entry.first >= end;
        if (hasLeft) pool->Remove(entry.second);
        return hasLeft;
    });
    for (int index = first; index < end; ++index) {
        if (shown.contains(index)) continue;
        const Ref<Entity> item = shown[index] = pool->Spawn();
        item->Get<ScrollViewPool_Item>()->Refresh({items[index]});
        // With 3 columns, index 7 goes to column 1, row 2. The y is negated below, as rows run
        // downwards from the top.
        const Vec2 place(index % horizontalCellNum, index / horizontalCellNum);
        const Vec2 centre =
            margin + Vec2(cellWidth, cellHeight) * 0.5f + Vec2(cellWidth + cellSpace, RowPitch()) * place;
        item.As<Widget>()->SetAnchoredPosition({centre.x, -centre.y});
    }
}

// InfiniteListScrollRect

void InfiniteListScrollRect::Describe(Fields& fields) {
    ScrollView::Describe(fields);
    FIELDS(ElementTemplate, Height, Interval);
}

void InfiniteListScrollRect::OnCreate() { onValueChanged += {this, &InfiniteListScrollRect::RefreshScrollView}; }

void InfiniteListScrollRect::Append(const Ref<InfiniteListData>& data) {
    _datas.Contains(data) ? GameDebug::Log("添加数据至无限列表失败：列表中已存在该数据") : _datas.Add(data);
}

void InfiniteListScrollRect::RemoveData(const Ref<InfiniteListData>& data) {
    if (!_datas.Remove(data)) return GameDebug::Log("从无限列表中移除数据失败：列表中不存在该数据");
    if (_displayElements.Contains(data.Get())) Recycle(data.Get());
    RefreshScrollContent();
}

void InfiniteListScrollRect::ClearData() {
    for (const InfiniteListData* data : _displayElements.Keys()) Recycle(data);
    _datas.Clear();
    RefreshScrollContent();
}

// Displayed elements join the idle ones without `OnClearData`, and all are destroyed. `ClearData`
// then finds none displayed, and just empties the data and the content.
void InfiniteListScrollRect::ClearAndDestoryData() {
    _elementsPool.AddAll(std::exchange(_displayElements, {}).Values());
    for (const Ref<InfiniteListElement>& element : std::exchange(_elementsPool, {})) element->entity->Destroy();
    ClearData();
}

void InfiniteListScrollRect::RefreshScrollContent() {
    const auto length = static_cast<float>(DataCount() * (Height + Interval));
    vertical ? content->SetHeight(length) : content->SetWidth(length);
    RefreshScrollView();
}

// Positions become distances along the list, so one loop serves both directions: content at y = 60
// when vertical, or at x = -60 when sideways, gives `scrolled` = 60.
void InfiniteListScrollRect::RefreshScrollView() {
    const Vec2 along = vertical ? Vec2(0, -1) : Vec2(1, 0);
    const float scrolled = -Dot(content->AnchoredPosition(), along);
    const float viewEnd = scrolled + (vertical ? GetWidget()->Height() : GetWidget()->Width());
    for (const InfiniteListData* data : _displayElements.Keys()) {
        const float start = Dot(_displayElements[data]->GetWidget()->AnchoredPosition(), along);
        // Done before the filling below, which can then reuse these elements at once.
        if (start + static_cast<float>(Height) <= scrolled || start >= viewEnd) Recycle(data);
    }

    const int pitch = Height + Interval;
    // With `Height` 20, `Interval` 5, 60 scrolled and a view of 100, this runs from index 60 / 25
    // = 2 (start 55) to 6 (start 155), and stops at 7 (start 180).
    for (int index = std::max(static_cast<int>(scrolled) / pitch, 0); index < DataCount(); ++index) {
        const auto start = static_cast<float>(index * pitch + Interval);
        if (start >= viewEnd) break;
        const Ref<InfiniteListData> data = _datas[index];
        const bool isNew = !_displayElements.Contains(data.Get());
        if (isNew) _displayElements.Set(data.Get(), TakeElement());
        const Ref<InfiniteListElement> element = _displayElements[data.Get()];
        // Set for elements already shown too: after a removal, the later items move up by one
        // pitch.
        element->GetWidget()->SetAnchoredPosition(along * start);
        if (isNew) element->OnUpdateData(*this, data);
    }
}

Ref<InfiniteListElement> InfiniteListScrollRect::TakeElement() {
    const Ref<InfiniteListElement> element =
        _elementsPool.IsEmpty() ? Instantiate(ElementTemplate, content) : _elementsPool.TakeAt(0);
    element->entity->SetActive(true);
    return element;
}

void InfiniteListScrollRect::Recycle(const InfiniteListData* data) {
    const Ref<InfiniteListElement> element = _displayElements[data];
    _displayElements.Remove(data);
    element->OnClearData();
    element->entity->SetActive(false);
    _elementsPool.Add(element);
}

// ScrollContent

void ScrollContent::ShowData(Args list) {
    ClearItems();
    currentDataList = std::move(list);
    SetContent();
}

void ScrollContent::SetContent() { ItemContent->SetWidth(ItemWidth * static_cast<float>(currentDataList.Count())); }

// Both ends are included: a `ShownCount` of 7 from index 3 shows 3 to 10, eight items, or fewer at
// the list's end.
void ScrollContent::UpdateCurrentShow(int index) {
    ClearItems();
    for (int item = index; item <= index + ShownCount && item < currentDataList.Count(); ++item) SpawnItem(item);
}

Ref<Entity> ScrollContent::SpawnItem(int index) {
    const Ref<Widget> item = pool->Spawn<Widget>();
    // The name carries the index, which `RefAllInfo` parses back.
    item->SetName(std::to_string(index));
    item->Get<IScrollItem>()->Refresh(index, currentDataList[index]);
    item->SetAnchoredPosition({ItemWidth * static_cast<float>(index), 0});
    return item;
}

void ScrollContent::RefAllInfo() {
    for (const Ref<Entity>& item : ItemContent->Children()) {
        const int index = Util::ToInt(item->Name());
        if (item->IsActiveSelf()) item->Get<IScrollItem>()->Refresh(index, currentDataList[index]);
    }
}

// ScrollMoveGroup

// With room for the last page to reach the left edge.
void ScrollMoveGroup::Start() {
    // With pages 600 wide and a root of 1000, the width is 2400 + 400 = 2800: the last page starts
    // at 1800 and has 1000 left, a full root width.
    constexpr float kPages = 4;
    MovedContent->SetWidth(kPages * PageWidth() + std::trunc(RootCanvas::Width - PageWidth()));
}

// `SetTo` and `MoveTo` put `MovedContent` at the negative of the result: page 2 at 600 wide gives
// 1200 here and -1200 there. `PageWidth` measures the first child, so the container needs one.
float ScrollMoveGroup::PlaceContainer(int index) {
    const float offset = static_cast<float>(index) * PageWidth();
    ItemContainer->SetAnchoredX(offset);
    return offset;
}

}  // namespace game
