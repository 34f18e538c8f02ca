#pragma once

#include "engine/render/Renderer.h"
#include "game/data/enums/RoleEnums.h"

namespace game {

/// Sits on one piece of the showcase's suit, and makes it pulse while the piece of its slot is chosen in the store.
class EquipmentMaterial : public Component {
public:
    /// The pulsing look, whose shader reads "_SG_Alpha".
    Ref<Material> upMaterial;
    EquipmentType type{};

    void Describe(Fields& fields) override { FIELDS(upMaterial, type); }
    static void SetValue(float value, const Ref<Material>& material);
    void UpLevel();
    void ResetMat();
    bool IsPulsing() const { return tweener.IsPlaying(); }

private:
    void OnCreate() override;
    void OnDestroy() override { tweener.Kill(); }
    void PlayTweenAnim();
    Ref<Renderer> Surface() const;

    Ref<Material> selfMaterial;
    Tween tweener;
};

}  // namespace game
