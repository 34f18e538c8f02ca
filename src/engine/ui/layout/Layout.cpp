/*
 * Queues the trees whose layout changed and lays them out in the layout phase, or at once on
 * request. `MarkDirty` climbs to the top of a tree and queues it, `Flush` empties the queue and
 * `LayOut` fits and arranges one axis after the other. Groups call `Measure` for the members whose
 * size they control, so wishes rise through nested groups.
 */
#include "engine/ui/layout/Layout.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/layout/LayoutGroups.h"

namespace engine {
namespace {

/// Laying out one tree may resize others inside it. Layouts that keep undoing each other go on in the next frame.
constexpr int kMostRounds = 8;

// A tree is a widget with the widgets that it reaches through unbroken groups; it is laid out as one.
List<Weak<Widget>> dirtyTrees;
// While this is set, changes that a tree makes to itself do not queue it again, and a nested
// `Flush` returns at once.
Weak<Widget> treeInProgress;

template <class T>
Ref<T> Enabled(const Ref<Entity>& entity) {
    const Ref<T> component = entity ? entity->Get<T>() : nullptr;
    return component && component->IsEnabled() ? component : nullptr;
}

int DepthOf(const Weak<Widget>& widget) {
    int depth = 0;
    for (Ref<Entity> entity = widget; entity; entity = entity->Parent()) ++depth;
    return depth;
}

// Goes below an entity only if it has an enabled group; without one, the children belong to trees
// of their own.
void CollectParentsFirst(const Ref<Entity>& entity, List<Ref<LayoutComponent>>& found) {
    for (const Ref<LayoutComponent>& component : entity->GetAll<LayoutComponent>()) {
        if (component->IsRunning()) found.Add(component);
    }
    if (!Enabled<LayoutGroup>(entity)) return;
    for (const Ref<Entity>& child : entity->Children()) {
        if (child->IsActive()) CollectParentsFirst(child, found);
    }
}

void LayOut(const Ref<Widget>& tree) {
    List<Ref<LayoutComponent>> components;
    CollectParentsFirst(tree, components);
    for (int axis : {0, 1}) {
        // Walking the list backwards lets a fitter measure members that already have their size.
        // Arranging walks it forwards, so a nested group divides the size that its parent has just
        // given it.
        for (int index = components.Count() - 1; index >= 0; --index) components[index]->Fit(axis);
        for (const Ref<LayoutComponent>& component : components) component->Arrange(axis);
    }
}

FRAME_SYSTEM(Phase::Layout, Layout::Flush);
AT_STARTUP(Widget::onLayoutChanged.Add(&Layout::MarkDirty), true);

}  // namespace

void Layout::Flush() {
    if (treeInProgress) return;
    for (int round = 0; round < kMostRounds && !dirtyTrees.IsEmpty(); ++round) {
        // Takes the whole queue, so trees marked from here on wait for the next round.
        List<Weak<Widget>> trees = std::exchange(dirtyTrees, {});
        // Outer trees go first, as they may resize the trees inside them.
        trees.SortBy(DepthOf);
        for (const Weak<Widget>& tree : trees) {
            if (!tree) continue;
            treeInProgress = tree;
            Guard("layout", [&] { LayOut(tree); });
            treeInProgress = nullptr;
        }
    }
}

void Layout::RebuildNow(const Ref<Widget>& widget) {
    MarkDirty(widget);
    Flush();
}

void Layout::MarkDirty(const Ref<Widget>& widget) {
    // For a row inside a column on a plain panel, a change to the row queues the column, since the
    // row's siblings may have to move too.
    Ref<Widget> tree = widget;
    while (tree && Enabled<LayoutGroup>(tree->Parent())) tree = tree->Parent().As<Widget>();
    if (!tree || !tree->IsActive() || treeInProgress == tree || dirtyTrees.Contains(tree)) return;
    if (tree->Get<LayoutComponent>()) dirtyTrees.Add(tree);
}

LayoutSize Layout::Measure(const Ref<Widget>& widget, int axis) {
    LayoutSize size;
    if (const Ref<LayoutGroup> group = Enabled<LayoutGroup>(widget)) {
        size = group->Measure(axis);
    } else if (const Ref<Graphic> graphic = Enabled<Graphic>(widget)) {
        size.preferred = axis == 0 ? graphic->PreferredWidth() : graphic->PreferredHeight();
    }
    const Ref<LayoutElement> element = Enabled<LayoutElement>(widget);
    return element ? element->Overrule(size, axis) : size;
}

REGISTER_CLASS(LayoutElement);

void LayoutElement::Describe(Fields& fields) {
    FIELDS(ignoreLayout_, minWidth_, minHeight_, preferredWidth_, preferredHeight_, flexibleWidth_, flexibleHeight_);
}

void LayoutElement::Hold(int axis, LayoutSize size) {
    Change(axis == 0 ? minWidth_ : minHeight_, size.min);
    Change(axis == 0 ? preferredWidth_ : preferredHeight_, size.preferred);
    Change(axis == 0 ? flexibleWidth_ : flexibleHeight_, size.flexible);
}

LayoutSize LayoutElement::Overrule(LayoutSize measured, int axis) const {
    const auto choose = [axis](Vec2 own, float fallback) { return own[axis] >= 0 ? own[axis] : fallback; };
    // The minimum comes first because it also lifts the preferred size: a minimum of 80 over a
    // measured preferred size of 50 makes both 80.
    const float min = choose({minWidth_, minHeight_}, measured.min);
    return {.min = min,
            .preferred = Max(min, choose({preferredWidth_, preferredHeight_}, measured.preferred)),
            .flexible = choose({flexibleWidth_, flexibleHeight_}, measured.flexible)};
}

}  // namespace engine
