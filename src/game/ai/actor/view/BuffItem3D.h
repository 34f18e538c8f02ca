#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "game/skills/status/IBuffReceiver.h"

namespace game {

/// The icon of a status effect over an enemy.
class BuffItem3D : public Component {
public:
    Weak<MeshRenderer> meshRenderer;
    float nearDistance = 1, midDistance = 16, farDistance = 20;
    float nearScale = 0.25f, midScale = 0.6f, farScale = 1;

    void Init(const Ref<BuffSystem::Buff>& buff);
    void SetThornTrapItem();
    /// Larger from afar and smaller when zoomed in, so that it stays readable and covers little.
    float ScaleAt(float distance, float fieldOfView) const;

    void Describe(Fields& fields) override;

private:
    void ShowSprite(const Ref<Sprite>& sprite);
};

/// Holds an enemy's icons, and keeps them turned to the camera.
class BuffItem3DManager : public Component {
public:
    void AddBuff(const Ref<BuffItem3D>& icon);
    void RemoveBuff(const Ref<BuffItem3D>& icon) { buffs.Remove(icon); }

private:
    void LateUpdate() override;

    List<Weak<BuffItem3D>> buffs;
};

}  // namespace game
