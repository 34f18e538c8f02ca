/*
 * Small behaviours for single widgets: timed hiding and revealing, fading, counting, links,
 * dragging, selection, and switching off what is off the screen. They work independently, except
 * that `SelectedGroup` tells each `SelectedSwitcher` its state. The timed ones start from
 * `OnEnable`, so each showing begins a new wait.
 */
#include "game/ui/framework/widgets/SmallWidgets.h"

#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/WorldText.h"
#include "engine/ui/controls/Button.h"
#include "game/core/util/Formatting.h"
#include "game/net/NetWorkHttp.h"

namespace game {
namespace {

/// Hides its entity some time after each showing.
class AutoHide : public Component {
    void Describe(Fields& fields) override { FIELDS(time); }
    void OnEnable() override { StartRoutine(DisableSelf()); }
    Routine DisableSelf() {
        co_await Seconds(time);
        entity->SetActive(false);
    }

    float time = 5;
};

/// Lets an animation fade a text in the scene.
class TextMeshSetter : public Component {
    void Describe(Fields& fields) override { FIELDS(alpha); }
    // Written every frame, so an alpha set elsewhere does not last; the rest of the colour is left
    // alone.
    void Update() override { entity->Get<WorldText>()->color.a = alpha; }

    float alpha = 1;
};

// Opens the address in `mLink` when clicked.
class HyperlinkText : public Component, public IPressHandler {
    void Describe(Fields& fields) override { FIELDS(mLink); }
    void OnPointerClick(const Ref<PointerEvent>&) override { NetWorkHttp::OpenWeb(mLink); }

    std::string mLink;
};

/// A button that follows the pointer while it is dragged, and cannot be clicked meanwhile.
class UIDrag : public WidgetComponent, public IDragHandler {
    void OnBeginDrag(const Ref<PointerEvent>&) override { entity->Get<Button>()->SetInteractable(false); }
    void OnDrag(const Ref<PointerEvent>& event) override {
        // A local position is relative to the parent, so the pointer is converted into the
        // parent's space.
        entity->SetLocalPosition({entity->Parent().As<Widget>()->ScreenToLocal(event->position), 0});
    }
    void OnEndDrag(const Ref<PointerEvent>&) override { entity->Get<Button>()->SetInteractable(true); }
};

}  // namespace

REGISTER_CLASS(AutoHide);
REGISTER_CLASS(TextMeshSetter);
REGISTER_CLASS(HyperlinkText);
REGISTER_CLASS(UIDrag);
REGISTER_CLASS(TextFlash);
REGISTER_CLASS(SelectedSwitcher);
REGISTER_CLASS(SelectedGroup);
REGISTER_CLASS(DisableOutScreenUI);
REGISTER_CLASS(RevealLater);

void RevealLater::OnEnable() {
    // One wait at a time, counted from the latest showing.
    reveal.Stop();
    reveal = StartRoutine(Reveal());
}

void RevealLater::OnDisable() { reveal.Stop(); }

Routine RevealLater::Reveal() {
    // Real time: a paused game still gets its way out.
    co_await RealSeconds(seconds);
    // The target may be gone by the time the wait ends.
    if (target) target->SetActive(true);
}

void TextFlash::SetValue(int64_t startNum, int64_t value, const std::string& prefixString) {
    const auto show = [=, this](float progress) {
        // Works downwards too: from 200 to 100, a progress of 0.25 gives 175.
        const int64_t count = startNum + std::llround(static_cast<double>(value - startNum) * progress);
        entity->Get<Label>()->SetText(prefixString + Util::SpiteDot(count));
    };
    if (startNum == value) return show(1);
    tweener.Kill();
    tweener = Tween::Between(this, 0.0f, 1.0f, time, show).SetUnscaled();
}

void SelectedSwitcher::SwitchState(bool selected) {
    // `IsSelected` starts false, so a first call with false would pass for no change; `inited`
    // gets it reported. The exchange below stands left of the ||, so the state is stored on every
    // call.
    const bool isFirst = !std::exchange(inited, true);
    if (std::exchange(IsSelected, selected) != selected || isFirst) OnSelectedChanged(selected);
}

void SelectedGroup::OnCreate() {
    for (const Ref<Entity>& child : GroupRoot->Children()) {
        SelectedArray.Add(child->Get<SelectedSwitcher>());
        SelectedArray.Last()->CurrentSelectedGroup = this;
    }
}

// Matches each item's `CurrentIndex`, not its place in the array; an index that no item has
// deselects all.
void SelectedGroup::SelectIndex(int index) {
    CurrentSelectedIndex = index;
    for (const Weak<SelectedSwitcher>& item : SelectedArray) item->SwitchState(item->CurrentIndex == index);
}

void DisableOutScreenUI::Update() {
    const Rect rect = GetWidget()->ScreenRect();
    const Vec2 screen = Screen::Size();
    // Touching an edge counts as off: x = -200 with a width of 200 ends at 0, which is not above
    // 0.
    const bool isOnScreen =
        rect.x < screen.x && rect.x + rect.width > 0 && rect.y < screen.y && rect.y + rect.height > 0;
    const Ref<Canvas> canvas = entity->GetOrAdd<Canvas>();
    if (canvas->IsEnabled() == isOnScreen) return;
    // Only the canvas is switched: the entity stays active, so `Update` can notice the widget's
    // return.
    canvas->SetEnabled(isOnScreen);
    isOnScreen ? OnShow() : OnHide();
}

}  // namespace game
