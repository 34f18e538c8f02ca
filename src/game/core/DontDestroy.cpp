#include "game/Prelude.h"

namespace game {

/// Makes its entity outlive scene loads. Only content uses it.
class DontDestroy : public Component {
    void Start() override { entity->KeepAcrossScenes(); }
};

REGISTER_CLASS(DontDestroy);

}  // namespace game
