#pragma once

#include "engine/scene/Forward.h"
#include "engine/ui/Canvas.h"
#include "game/Prelude.h"

namespace game {

class AIBase;
class TemplatePool;

/// An arrow that circles the crosshair for a moment, towards whoever has just attacked.
class DamageIndicator : public Component {
public:
    Weak<Entity> indicatorUI;
    /// In screen pixels.
    float radius = 194;
    float showDuration = 2;
    /// Whether, while the attacker is in view, the arrow stands beside him rather than on the circle, where it may
    /// cover him.
    bool besideTarget = false;
    /// From the attacker's head to the arrow's middle, in canvas units.
    float besideDistance = 130;

    /// Returns itself to `pool` when its time is up.
    void SetMonster(const Ref<AIBase>& attacker, const Ref<TemplatePool>& pool);

    void Describe(Fields& fields) override { FIELDS(indicatorUI, radius, showDuration, besideTarget, besideDistance); }

private:
    void LateUpdate() override;
    /// Level with the attacker's head on one side of him, or over him, wherever others in view are furthest from it,
    /// pointing at him.
    void PlaceBeside(const Camera& camera);

    Weak<Entity> monster;
    Tween timer;
};

/// An arrow on the edge of the screen, towards an enemy or a missile while that is out of sight.
class MonsterIndicator : public Component {
public:
    Weak<Entity> indicatorUI;
    Weak<CanvasGroup> cg;
    /// In screen pixels.
    float edgePadding = 40;

    void SetAi(const Ref<AIBase>& enemy);
    void SetOtherShow(const Ref<Entity>& target);

    void Describe(Fields& fields) override { FIELDS(indicatorUI, cg, edgePadding); }

private:
    void LateUpdate() override;

    Weak<AIBase> aiBase;
    Weak<Entity> monster;
};

/// Marks what the eagle is diving at.
class EagleIcon : public Component {
public:
    void Show(const Ref<Entity>& prey);
    void Hide() { entity->SetActive(false); }

private:
    void LateUpdate() override;

    Weak<Entity> target;
};

}  // namespace game
