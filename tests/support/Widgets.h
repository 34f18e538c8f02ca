#pragma once

#include <ostream>

#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine {
inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << fmt::format("({}, {}) {} x {}", rect.x, rect.y, rect.width, rect.height);
}
}  // namespace engine

/// Building widget trees in tests.
namespace support {

/// A canvas on a screen of the design size, so that one unit is one pixel.
inline engine::Ref<engine::Widget> MakeCanvas() {
    engine::Screen::SetSize(2160, 1080);
    const auto root = engine::Entity::Create<engine::Widget>("Canvas");
    root->AddComponent<engine::Canvas>();
    root->AddComponent<engine::CanvasScaler>();
    return root;
}

/// A widget with the fields that content would give it, as JSON.
inline engine::Ref<engine::Widget> AddWidget(const engine::Ref<engine::Entity>& parent,
                                             std::string_view fields = "{}") {
    const auto widget = engine::New<engine::Widget>();
    engine::JsonReader().ReadFields(engine::Fields::Of(*widget), engine::Json::Parse(fields, "widget"));
    widget->SetParent(parent, engine::Keep::LocalPose);
    return widget;
}

}  // namespace support
