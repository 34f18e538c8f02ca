/*
 * Keeps one table of layer names and converts layers and masks to and from JSON, looking names up
 * in that table.
 */
#include "engine/scene/Layers.h"

#include <algorithm>
#include <array>

#include "engine/base/Error.h"

namespace engine {
namespace {

constinit std::array<std::string_view, Layers::kCount> names{"Default"};

}  // namespace

void Layers::Define(int layer, std::string_view name) { names.at(static_cast<size_t>(layer)) = name; }

int Layers::Find(std::string_view name) {
    const auto found = std::ranges::find(names, name);
    // Unnamed layers hold empty names, so an empty `name` would otherwise match the first of them.
    return name.empty() || found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

std::string_view Layers::NameOf(int layer) { return names.at(static_cast<size_t>(layer)); }

Json Codec<LayerField>::Write(const LayerField& value) { return value.number; }

LayerField Codec<LayerField>::Read(const Json& json) {
    const int layer = json.IsString() ? Layers::Find(json.AsString()) : json.AsInt();
    if (layer < 0 || layer >= Layers::kCount) throw Error("there is no layer " + json.Dump());
    return {layer};
}

// Widened because a full mask, 4294967295, does not fit an int.
Json Codec<LayerMask>::Write(const LayerMask& value) { return int64_t{value.bits}; }

LayerMask Codec<LayerMask>::Read(const Json& json) {
    if (json == Json("all")) return LayerMask::All();
    if (json.IsNumber()) return {static_cast<uint32_t>(json.AsInt64())};
    LayerMask mask;
    // Names and numbers may mix in the list: layers 0 and 3 give 1 | 8 = 9.
    for (const Json& layer : json.Items()) mask = mask | LayerMask::Of({Codec<LayerField>::Read(layer).number});
    return mask;
}

}  // namespace engine
