#include "engine/render/Overlay.h"

namespace engine {
namespace {

std::function<void(Overlay&)>& Source() {
    static std::function<void(Overlay&)> source;
    return source;
}

}  // namespace

void Overlay::SetSource(std::function<void(Overlay&)> source) { Source() = std::move(source); }

Overlay Overlay::Collect() {
    Overlay overlay;
    if (Source()) Source()(overlay);
    return overlay;
}

void Overlay::CoverScreen() {
    triangles_.Clear();
    runs_.clear();
    coversScreen_ = true;
}

Triangles& Overlay::With(const OverlayStyle& style) {
    if (!runs_.empty() && runs_.back().firstIndex == triangles_.indices.size()) runs_.pop_back();
    if (runs_.empty() || runs_.back().style != style) runs_.push_back({style, triangles_.indices.size()});
    return triangles_;
}

}  // namespace engine
