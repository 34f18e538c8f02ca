#pragma once

#include "engine/render/Material.h"

namespace engine {

/// Base of the components that cameras draw.
class Renderer : public Component {
public:
    /// Usually shared with other renderers; none stands for the renderer's default.
    Ref<Material> material;
    /// Among see-through things a higher order is drawn later; equals are drawn from far to near.
    int sortingOrder = 0;

    /// The material that is drawn with, never none.
    Ref<Material> SharedMaterial() const { return material ? material : DefaultMaterial(); }
    /// A material that only this renderer uses: the first call copies the shared one.
    Ref<Material> OwnMaterial();
    bool HasOwnMaterial() const { return material && material == ownMaterial_; }

    void Describe(Fields& fields) override { FIELDS(material, sortingOrder); }

protected:
    virtual Ref<Material> DefaultMaterial() const = 0;

private:
    Ref<Material> ownMaterial_;
};

}  // namespace engine
