/*
 * Keeps a list of the enabled canvases, finds which of them are roots, and fits the scaled roots
 * to the screen once a frame. Canvases join and leave the list as they are enabled and disabled.
 * Root lookup and the scale factor both rest on the same upward walk through the entities, which
 * also counts disabled canvases.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Screen.h"

namespace engine {
namespace {

LiveList<Canvas> enabledCanvases;

/// The last canvas of the topmost entity, on or above `entity`, that has any, enabled or not. Asked of every enabled
/// canvas each frame, so it walks up without gathering a list.
Canvas* TopmostCanvas(Entity& entity) {
    Canvas* topmost = nullptr;
    for (Ref<Entity> node(&entity); node; node = node->Parent()) {
        const List<Ref<Component>>& components = node->Components();
        for (int index = components.Count() - 1; index >= 0; --index) {
            if (Canvas* canvas = detail::CastTo<Canvas>(components[index].Get())) {
                topmost = canvas;
                // Leaves only this entity's components; the walk goes on, so a canvas higher up
                // replaces this one.
                break;
            }
        }
    }
    return topmost;
}

void FitCanvasesToScreen() {
    for (const Ref<Canvas>& canvas : Canvas::Roots()) {
        if (const auto scaler = canvas->entity->Get<CanvasScaler>(); scaler && scaler->IsRunning())
            scaler->FitToScreen();
    }
}

}  // namespace

REGISTER_CLASS(Canvas);
REGISTER_CLASS(CanvasScaler);
REGISTER_CLASS(CanvasGroup);
REGISTER_CLASS(Mask);
FRAME_SYSTEM(Phase::Poll, FitCanvasesToScreen);

List<Ref<Canvas>> Canvas::Roots() {
    List<Ref<Canvas>> roots;
    enabledCanvases.ForEach([&](Canvas& canvas) {
        // A canvas below a disabled topmost one fails this test, so disabling the top hides the
        // whole tree.
        if (TopmostCanvas(*canvas.entity) == &canvas) roots.Add(Ref<Canvas>(&canvas));
    });
    return roots;
}

Ref<Canvas> Canvas::RootOf(const Ref<Entity>& entity) { return Ref<Canvas>(TopmostCanvas(*entity)); }

// The walk starts at this canvas's own entity, so it finds at least one canvas.
float Canvas::ScaleFactor() const { return TopmostCanvas(*entity)->entity->WorldScale().x; }

void Canvas::OnEnable() { enabledCanvases.Add(this); }
void Canvas::OnDisable() { enabledCanvases.Remove(this); }

void CanvasScaler::SetMatch(std::optional<float> match) {
    match_ = match;
    FitToScreen();
}

float CanvasScaler::ScaleFor(Vec2 screenSize) const {
    const Vec2 ratio = screenSize / referenceResolution;
    // With a reference of 2160 x 1080, a 1080 x 1080 screen has ratios 0.5 and 1: no match gives
    // 0.5, match 1 gives 1, and match 0.5 gives about 0.71.
    return match_ ? std::pow(ratio.x, 1 - *match_) * std::pow(ratio.y, *match_) : Min(ratio.x, ratio.y);
}

void CanvasScaler::FitToScreen() {
    const Ref<Widget> widget = GetWidget();
    const float scale = ScaleFor(Screen::Size());
    const Vec2 size = Screen::Size() / scale;
    const Vec3 position(Screen::Size() * widget->Pivot(), 0);
    // Without a match, a screen of zero width gives scale 0 and a size that is not finite, which
    // must not reach the widget.
    if (scale <= 0 || (widget->Size() == size && widget->Position() == position)) return;
    widget->SetLocalScale(Vec3(scale));
    widget->SetPosition(position);
    widget->SetSize(size);
}

bool CanvasGroup::AllowsInteraction(const Ref<Entity>& entity) {
    for (const Ref<CanvasGroup>& group : entity->GetAllInParents<CanvasGroup>()) {
        if (!group->IsEnabled()) continue;
        if (!group->interactable) return false;
        // Checked after the group's own switch, so a group that ignores its parents can still
        // refuse. This relies on the groups coming nearest first.
        if (group->ignoreParentGroups) break;
    }
    return true;
}

Tween CanvasGroup::TweenAlpha(float to, float seconds) { return Tween::Field(this, alpha, to, seconds); }

}  // namespace engine
