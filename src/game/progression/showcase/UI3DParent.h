#pragma once

#include "engine/render/Camera.h"
#include "game/Prelude.h"

namespace game {

/// A character stage of the showcase.
class UI3DParent : public Component {
public:
    Weak<Camera> camera3d;

    void Describe(Fields& fields) override { FIELDS(camera3d); }

    // TODO(showcase): the whole class.
};

}  // namespace game
