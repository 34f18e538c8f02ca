#pragma once

#include "engine/ui/layout/Layout.h"

namespace engine {

/// Places the active children of its widget, which it anchors to the top left corner.
class LayoutGroup : public LayoutComponent {
public:
    void Describe(Fields& fields) override;

    const Margin& Padding() const { return padding_; }
    void SetPadding(const Margin& padding);
    /// Where the children go when they do not fill the room.
    void SetAlignment(Alignment alignment) { Change(alignment_, alignment); }

    /// The room that the children and the padding need.
    virtual LayoutSize Measure(int axis) const = 0;

protected:
    List<Ref<Widget>> Members() const;
    float TotalPadding(int axis) const { return (padding_.low + padding_.high)[axis]; }
    /// The widget's size less the padding.
    float Room(int axis) const;
    /// How far from the left or top edge something of that size begins when it is aligned in the room.
    float AlignedStart(int axis, float size) const;
    static void Place(Widget& member, int axis, float start, float size);

private:
    Margin padding_;
    Alignment alignment_ = Alignment::TopLeft;
};

/// A row or a column. Children keep their own size unless the group controls it: then they get what they ask for, as
/// far as there is room. `expandWidth` and `expandHeight` share the room that is left over among all of them.
class LinearLayout : public LayoutGroup {
public:
    void Describe(Fields& fields) override;

    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing) { Change(spacing_, spacing); }

    LayoutSize Measure(int axis) const override;
    void Arrange(int axis) override;

protected:
    explicit LinearLayout(int mainAxis) : mainAxis_(mainAxis) {}

private:
    bool ControlsSize(int axis) const { return axis == 0 ? controlWidth_ : controlHeight_; }
    LayoutSize Wish(const Ref<Widget>& member, int axis) const;
    void ArrangeAlong(int axis);
    void ArrangeAcross(int axis);

    int mainAxis_;
    float spacing_ = 0;
    bool controlWidth_ = false;
    bool controlHeight_ = false;
    bool expandWidth_ = false;
    bool expandHeight_ = false;
};

class HorizontalLayout : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(0) {}
};

class VerticalLayout : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(1) {}
};

/// Cells of one size, filled row by row: `columns` of them, or as many as fit. With `rows` it fills column by column.
class GridLayout : public LayoutGroup {
public:
    void Describe(Fields& fields) override;

    Vec2 CellSize() const { return cellSize_; }
    void SetCellSize(Vec2 size) { Change(cellSize_, size); }
    Vec2 Spacing() const { return spacing_; }
    void SetSpacing(Vec2 spacing) { Change(spacing_, spacing); }
    /// 0 for as many as fit.
    int Columns() const { return columns_; }
    void SetColumns(int columns) { Change(columns_, columns); }

    LayoutSize Measure(int axis) const override;
    void Arrange(int axis) override;

private:
    /// The columns and rows that so many cells take up.
    glm::ivec2 Shape(int cells) const;
    float Extent(int axis, int cells) const;

    Vec2 cellSize_{100};
    Vec2 spacing_{0};
    int columns_ = 0;
    int rows_ = 0;
};

}  // namespace engine
