#pragma once

#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "support/Frames.h"
#include "support/Widgets.h"

/// Building controls and touching them, a frame for each action.
namespace support {

/// A widget that takes pointers, placed from its parent's bottom left corner.
inline engine::Ref<engine::Widget> AddPanel(const engine::Ref<engine::Entity>& parent, const engine::Rect& rect) {
    const auto panel = AddWidget(parent, R"({"anchor": "bottom-left"})");
    panel->SetOffsets(rect.Min(), rect.Max());
    panel->AddComponent<engine::Image>();
    return panel;
}

/// A component with the fields that content would give it, as JSON.
template <class T>
engine::Ref<T> AddComponent(const engine::Ref<engine::Entity>& entity, std::string_view fields) {
    const auto component = engine::New<T>();
    engine::JsonReader().ReadFields(engine::Fields::Of(*component), engine::Json::Parse(fields, "component"));
    entity->AddComponent(component);
    return component;
}

inline void Press(engine::Vec2 point, int pointer = 0) {
    engine::Input::PressPointer(pointer, point);
    RunFrames();
}

inline void Move(engine::Vec2 point, int pointer = 0) {
    engine::Input::MovePointer(pointer, point);
    RunFrames();
}

inline void Release(engine::Vec2 point, int pointer = 0) {
    engine::Input::ReleasePointer(pointer, point);
    RunFrames();
}

inline void Tap(engine::Vec2 point) {
    Press(point);
    Release(point);
}

inline void TapKey(engine::Key key) {
    engine::Input::PressKey(key);
    engine::Input::ReleaseKey(key);
    RunFrames(2);
}

}  // namespace support
