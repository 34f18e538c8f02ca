#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

/// Draws the particle systems on and below its widget at the widget's place in the draw order. Their sizes and speeds
/// are in design units.
class ParticleGraphic : public Graphic {
public:
    ParticleGraphic() { raycastTarget = false; }

    void Draw(Overlay& overlay, const DrawState& state) override;
};

}  // namespace engine
