#include "engine/ui/layout/Lift.h"

#include "engine/ui/layout/Layout.h"

namespace engine {

WidgetLift::WidgetLift(const Ref<Widget>& widget, const Ref<Entity>& to) {
    const Ref<Widget> parent = widget ? widget->Parent().As<Widget>() : nullptr;
    if (!parent || !to) return;
    Layout::Flush();
    const Ref<Widget> standIn = Entity::Create<Widget>(widget->Name() + " (lifted)", parent);
    standIn->SetActive(widget->IsActiveSelf());
    standIn->SetAnchors(widget->AnchorMin(), widget->AnchorMax());
    standIn->SetPivot(widget->Pivot());
    standIn->SetSizeDelta(widget->SizeDelta());
    standIn->SetAnchoredPosition(widget->AnchoredPosition());
    // A layout that sized or placed the widget gives the stand-in the same room.
    const Ref<LayoutElement> room = standIn->AddComponent<LayoutElement>();
    for (int axis : {0, 1}) room->Hold(axis, Layout::Measure(widget, axis));
    if (const Ref<LayoutElement> own = widget->Get<LayoutElement>())
        room->SetIgnored(own->IsEnabled() && own->IsIgnored());
    standIn->SetSiblingIndex(widget->SiblingIndex());
    widget->SetParent(to);
    widget_ = widget;
    standIn_ = standIn;
}

WidgetLift& WidgetLift::operator=(WidgetLift&& other) noexcept {
    if (this == &other) return *this;
    // What this lift holds goes back before it takes over the other's widget. The other is left
    // empty, so its end puts nothing back.
    PutBack();
    widget_ = std::exchange(other.widget_, nullptr);
    standIn_ = std::exchange(other.standIn_, nullptr);
    return *this;
}

void WidgetLift::PutBack() {
    const Ref<Widget> widget = std::exchange(widget_, nullptr).Lock();
    const Ref<Widget> standIn = std::exchange(standIn_, nullptr).Lock();
    if (!standIn) return;
    const Ref<Entity> place = standIn->Parent();
    if (widget && place) {
        widget->SetParent(place);
        widget->SetSiblingIndex(standIn->SiblingIndex());
        widget->SetAnchors(standIn->AnchorMin(), standIn->AnchorMax());
        widget->SetPivot(standIn->Pivot());
        widget->SetSizeDelta(standIn->SizeDelta());
        widget->SetAnchoredPosition(standIn->AnchoredPosition());
    }
    standIn->DestroyNow();
}

}  // namespace engine
