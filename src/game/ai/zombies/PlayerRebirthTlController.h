#pragma once

#include "engine/scene/Forward.h"
#include "game/Prelude.h"

namespace game {

class AIBase;

/// On a death or revive cut-scene of a landing: dresses the scene's zombie in the skin of the zombie that killed the
/// player.
class PlayerRebirthTlController : public Component {
public:
    List<Weak<Renderer>> zombieRenders;

    void Describe(Fields& fields) override;
    /// Any killer but a landing zombie leaves the scene's zombie as it is.
    void Init(const Ref<AIBase>& killer);
};

}  // namespace game
