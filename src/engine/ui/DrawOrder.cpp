/*
 * Walks the entity tree under each root canvas and gathers its running graphics, each with the
 * alpha, clip, sorting order and pointer switches in force at its place. The sorted list is what
 * the overlay's source draws from, back to front.
 */
#include "engine/ui/DrawOrder.h"

#include "engine/ui/Canvas.h"

namespace engine {
namespace {

// Passed down by value, so what one child enters never reaches its siblings.
struct Inherited {
    DrawState state;
    int sortingOrder = 0;
    bool canvasReceives = true;
    bool groupsBlock = true;

    void Enter(const Canvas& canvas) {
        canvasReceives = canvas.receivesPointers;
        if (!canvas.overrideSorting) return;
        sortingOrder = canvas.sortingOrder;
        // The clip gathered so far is dropped, but masks further down start a new one.
        state.clip.reset();
    }

    void Enter(const CanvasGroup& group) {
        // Alphas multiply: a 0.5 group inside a 0.5 group gives 0.25, or 0.5 if the inner one
        // ignores its parents.
        state.alpha = (group.ignoreParentGroups ? 1 : state.alpha) * Clamp01(group.alpha);
        groupsBlock = (group.ignoreParentGroups || groupsBlock) && group.blocksRaycasts;
    }

    void Enter(const Mask& mask) {
        const Rect rect = mask.GetWidget()->ScreenRect();
        state.clip = state.clip ? state.clip->Intersection(rect) : rect;
    }
};

void Collect(Entity& entity, Inherited inherited, List<ShownGraphic>& shown) {
    const int firstOwn = shown.Count();
    const Mask* ownMask = nullptr;
    for (const Ref<Component>& held : entity.Components()) {
        Component* component = held.Get();
        const auto* canvas = dynamic_cast<Canvas*>(component);
        if (!component->IsRunning()) {
            // A stopped canvas takes back the graphics already added from this entity and skips
            // its children.
            if (canvas) return shown.resize(firstOwn);
        } else if (canvas) {
            inherited.Enter(*canvas);
        } else if (auto* graphic = dynamic_cast<Graphic*>(component)) {
            shown.Add({graphic});
        } else if (const auto* group = dynamic_cast<CanvasGroup*>(component)) {
            inherited.Enter(*group);
        } else if (const auto* mask = dynamic_cast<Mask*>(component)) {
            ownMask = mask;
        }
    }
    // Filled in after the loop because a canvas or group may come later in the component list than
    // the graphic it affects.
    for (int i = firstOwn; i < shown.Count(); ++i) {
        shown[i].state = inherited.state;
        shown[i].takesPointers = inherited.canvasReceives && inherited.groupsBlock;
        shown[i].sortingOrder = inherited.sortingOrder;
    }
    // Entered only now, so a mask clips its children but not the graphics on its own entity.
    if (ownMask) inherited.Enter(*ownMask);
    for (const Ref<Entity>& child : entity.Children()) {
        if (child->IsActive()) Collect(*child, inherited, shown);
    }
}

void DrawCanvases(Overlay& overlay) {
    for (const ShownGraphic& shown : GraphicsInDrawOrder()) {
        if (shown.state.alpha > 0) Guard("drawing a graphic", [&] { shown.graphic->Draw(overlay, shown.state); });
    }
}

}  // namespace

AT_STARTUP(Overlay::SetSource(&DrawCanvases), true);

List<ShownGraphic> GraphicsInDrawOrder() {
    List<ShownGraphic> shown;
    for (const Ref<Canvas>& root : Canvas::Roots()) {
        // The root's order is passed in because Enter takes a canvas's order only when it
        // overrides sorting.
        Collect(*root->entity, {{.pixelsPerUnit = root->ScaleFactor()}, root->sortingOrder}, shown);
    }
    // Equal orders must stay in tree order, so this relies on a stable sort.
    shown.SortBy([](const ShownGraphic& each) { return each.sortingOrder; });
    return shown;
}

}  // namespace engine
