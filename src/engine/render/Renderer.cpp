/*
 * Copies the shared material once, and again only after another is assigned.
 */
#include "engine/render/Renderer.h"

namespace engine {

Ref<Material> Renderer::OwnMaterial() {
    if (!HasOwnMaterial()) material = ownMaterial_ = Clone(SharedMaterial());
    return material;
}

}  // namespace engine
