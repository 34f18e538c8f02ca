/*
 * Measures and places the children of rows, columns and grids. `Members` picks the children that
 * take part and is read anew on each call, `AlignedStart` finds where the content begins, and
 * `Place` writes the result to a child, one axis at a time. Starts count from the left or the top
 * edge, so on the vertical axis they grow downwards until `Place` turns them round.
 */
#include "engine/ui/layout/LayoutGroups.h"

namespace engine {
namespace {

constexpr Vec2 kTopLeft{0, 1};
/// Keeps rounding from costing a grid a column that fits exactly.
constexpr float kFitTolerance = 0.01f;

/// An alignment as a share from the left or from the top.
float ShareOf(Alignment alignment, int axis) { return glm::abs(kTopLeft - AlignmentPoint(alignment))[axis]; }

}  // namespace

REGISTER_CLASS(HorizontalLayout);
REGISTER_CLASS(VerticalLayout);
REGISTER_CLASS(GridLayout);

void LayoutGroup::Describe(Fields& fields) { FIELDS(padding_, alignment_); }

void LayoutGroup::SetPadding(const Margin& padding) {
    padding_ = padding;
    MarkDirty();
}

List<Ref<Widget>> LayoutGroup::Members() const {
    List<Ref<Widget>> members;
    for (const Ref<Entity>& child : entity->Children()) {
        // Asks for the child's own switch, not its parents', so a hidden group still measures the
        // same members.
        if (!child->IsActiveSelf() || !child.Is<Widget>()) continue;
        const Ref<LayoutElement> element = child->Get<LayoutElement>();
        if (!element || !element->IsEnabled() || !element->IsIgnored()) members.Add(child.As<Widget>());
    }
    return members;
}

float LayoutGroup::Room(int axis) const { return GetWidget()->Size()[axis] - TotalPadding(axis); }

float LayoutGroup::AlignedStart(int axis, float size) const {
    // With a room of 100, a size of 40 and a share of 0.5, the start lies 30 past the padding.
    // Content larger than the room gives a negative offset, so it sticks out by the same share.
    return (axis == 0 ? padding_.low.x : padding_.high.y) + (Room(axis) - size) * ShareOf(alignment_, axis);
}

void LayoutGroup::Place(Widget& member, int axis, float start, float size) {
    // The size is read before the anchors move, because the other axis has to keep it. With both
    // anchors in one point, the size delta is the size itself.
    Vec2 newSize = member.Size();
    newSize[axis] = size;
    member.SetAnchors(kTopLeft, kTopLeft);
    member.SetSizeDelta(newSize);
    if (axis == 0) {
        member.SetAnchoredX(start + size * member.Pivot().x);
    } else {
        // Anchored positions refer to the pivot and count upwards: a start of 10, a size of 40 and
        // a pivot of 0.5 give -10 - 20 = -30.
        member.SetAnchoredY(-start - size * (1 - member.Pivot().y));
    }
}

void LinearLayout::Describe(Fields& fields) {
    FIELDS(spacing_, controlWidth_, controlHeight_, expandWidth_, expandHeight_);
    LayoutGroup::Describe(fields);
}

LayoutSize LinearLayout::Measure(int axis) const {
    // Members of 30 and 50 add up to 80 along the main axis, but need only the larger 50 across
    // it.
    const auto combine = [&](float total, float part) { return axis == mainAxis_ ? total + part : Max(total, part); };
    const List<Ref<Widget>> members = Members();
    LayoutSize total;
    for (const Ref<Widget>& member : members) {
        const LayoutSize wish = Wish(member, axis);
        total = {combine(total.min, wish.min), combine(total.preferred, wish.preferred),
                 combine(total.flexible, wish.flexible)};
    }
    // `Max` keeps an empty group from subtracting one spacing.
    const float gaps = TotalPadding(axis) + (axis == mainAxis_ ? spacing_ * Max(members.Count() - 1, 0) : 0);
    return {total.min + gaps, total.preferred + gaps, total.flexible};
}

void LinearLayout::Arrange(int axis) { axis == mainAxis_ ? ArrangeAlong(axis) : ArrangeAcross(axis); }

LayoutSize LinearLayout::Wish(const Ref<Widget>& member, int axis) const {
    const float own = member->Size()[axis];
    // A child that the group does not size has equal minimum and preferred sizes, so a lack of
    // room never shrinks its slot.
    LayoutSize wish = ControlsSize(axis) ? Layout::Measure(member, axis) : LayoutSize{own, own, 0};
    if (axis == 0 ? expandWidth_ : expandHeight_) wish.flexible = Max(wish.flexible, 1);
    return wish;
}

void LinearLayout::ArrangeAlong(int axis) {
    const LayoutSize total = Measure(axis);
    const float available = GetWidget()->Size()[axis];
    // Between the two totals, each member gets the same part of its own span. Totals of 100 and
    // 200 in 150 grant 0.5, so a member that asks for 20 to 60 gets 40. Only room beyond the
    // preferred total is shared by weight.
    const float granted = InverseLerp(total.min, total.preferred, available);
    const float perWeight = total.flexible > 0 ? Max(available - total.preferred, 0) / total.flexible : 0;
    const float used = Lerp(total.min, total.preferred, granted) + perWeight * total.flexible;

    // `used` contains the padding, which `AlignedStart` adds by itself.
    float start = AlignedStart(axis, used - TotalPadding(axis));
    for (const Ref<Widget>& member : Members()) {
        const LayoutSize wish = Wish(member, axis);
        const float slot = Lerp(wish.min, wish.preferred, granted) + perWeight * wish.flexible;
        const float size = ControlsSize(axis) ? slot : wish.preferred;
        // A child that keeps its own size is centred in its slot: 40 in a slot of 100 begins 30
        // further on.
        Place(*member, axis, start + (slot - size) / 2, size);
        start += slot + spacing_;
    }
}

void LinearLayout::ArrangeAcross(int axis) {
    for (const Ref<Widget>& member : Members()) {
        const LayoutSize wish = Wish(member, axis);
        const bool stretches = ControlsSize(axis) && wish.flexible > 0;
        // In a room of 100, a wish of 20 to 60 gets 60, or 100 if it stretches. In a room of 10 it
        // gets 20 and sticks out.
        const float size = Clamp(Room(axis), wish.min, stretches ? kInfinity : wish.preferred);
        Place(*member, axis, AlignedStart(axis, size), size);
    }
}

void GridLayout::Describe(Fields& fields) {
    FIELDS(cellSize_, spacing_, columns_, rows_);
    LayoutGroup::Describe(fields);
}

LayoutSize GridLayout::Measure(int axis) const {
    const int cells = Members().Count();
    const float padding = TotalPadding(axis);
    // A grid that wraps can do with one column, and would like a single row.
    if (axis == 0 && columns_ <= 0 && rows_ <= 0)
        return {padding + Extent(0, Min(cells, 1)), padding + Extent(0, cells)};
    // The shape of a wrapping grid comes from the widget's current width, so its height is right
    // only once the width is settled.
    const float size = padding + Extent(axis, Shape(cells)[axis]);
    return {size, size};
}

void GridLayout::Arrange(int axis) {
    const List<Ref<Widget>> members = Members();
    const glm::ivec2 shape = Shape(members.Count());
    const float start = AlignedStart(axis, Extent(axis, shape[axis]));
    for (int index = 0; index < members.Count(); ++index) {
        // With 2 rows, index 3 falls in column 1, row 1; with 3 columns and no rows, index 4 does.
        const Vec2 cell = rows_ > 0 ? Vec2(index / shape.y, index % shape.y) : Vec2(index % shape.x, index / shape.x);
        Place(*members[index], axis, start + (cell * (cellSize_ + spacing_))[axis], cellSize_[axis]);
    }
}

glm::ivec2 GridLayout::Shape(int cells) const {
    if (cells == 0) return {0, 0};
    // Rounds up: 7 cells in lines of 3 take (7 + 2) / 3 = 3 lines.
    const auto linesOf = [cells](int length) { return (cells + length - 1) / length; };
    if (rows_ > 0) return {linesOf(rows_), Min(rows_, cells)};
    // Columns have one gap fewer than their number, so one spacing is added to the room: with
    // cells of 100 and gaps of 10, a room of 320 gives 330 / 110 = 3.
    const int fitting = FloorToInt((Room(0) + spacing_.x + kFitTolerance) / (cellSize_.x + spacing_.x));
    // The lower bound of 1 keeps `linesOf` from dividing by zero when not even one column fits.
    const int columns = Clamp(columns_ > 0 ? columns_ : fitting, 1, cells);
    return {columns, linesOf(columns)};
}

float GridLayout::Extent(int axis, int cells) const {
    return cells == 0 ? 0 : cellSize_[axis] * cells + spacing_[axis] * (cells - 1);
}

}  // namespace engine
