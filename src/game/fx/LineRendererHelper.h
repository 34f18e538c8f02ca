#pragma once

#include "game/Prelude.h"

namespace game {

/// Stretches its entity's line between two others, repeating the textures along it.
class LineRendererHelper : public Component {
public:
    Weak<Entity> startTrans;
    Weak<Entity> endTrans;
    /// Repeats a unit of length.
    float MainTextureLength = 1;
    float NoiseTextureLength = 1;

    void SetWidth(float startWidth, float endWidth);
    void Describe(Fields& fields) override { FIELDS(MainTextureLength, NoiseTextureLength); }

private:
    void Update() override;
};

}  // namespace game
