#pragma once

#include "engine/render/Light.h"
#include "engine/render/Vertex.h"

namespace engine {

/// A coloured ball of radius 1 to be seen from its centre: the gradient, and the sun with its glow if there is one.
Triangles BuildSky(const SceneLighting& lighting, const Ref<Light>& sun);

}  // namespace engine
