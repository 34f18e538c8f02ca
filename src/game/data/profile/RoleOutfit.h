#pragma once

#include "engine/scene/Forward.h"
#include "game/Prelude.h"

namespace game {

/// The equipment pieces on one figure of the player, which arrive one by one.
class RoleOutfit : public Object {
public:
    /// The pieces go under `body`, and follow its bones.
    explicit RoleOutfit(const Ref<Entity>& body) : body(body) {}

    /// Calls back when the last piece is on, and at once if there are none. A piece that is missing is left off.
    void LoadEquipment(const List<std::string>& rolePaths, Completion<> onComplete);
    void SetInvisible(bool isInvisible);

private:
    struct Part {
        Weak<MeshRenderer> renderer;
        Ref<Material> material;
    };

    void LoadRoleEquipCallBack(const Ref<Entity>& piece);
    void PutOn(const Ref<Entity>& piece);

    Weak<Entity> body;
    List<Part> parts;
    int loadEquipCount = 0;
    Completion<> onDressed;
};

}  // namespace game
