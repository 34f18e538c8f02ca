#pragma once

#include "engine/render/Vertex.h"

namespace pack {

/// The triangles of a self-contained .gltf or .glb file's scene, with base colours as vertex colours, in our space.
engine::Triangles ReadGltf(std::string_view bytes);

}  // namespace pack
