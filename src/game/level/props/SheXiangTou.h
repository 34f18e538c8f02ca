#pragma once

#include "engine/scene/Forward.h"
#include "game/level/props/PropObject.h"

namespace game {

class AIBase;
class HorizonTools;

ENUM(SheXiangTouState, Idle, Exception, Broken);

/// A security camera. It raises the alarm, once, on seeing somebody the player has killed.
class SheXiangTou : public HittableProp {
public:
    /// The head, which sweeps along `animationCurve`, and its viewpoint.
    Weak<Entity> RotateObject;
    Weak<Entity> eyeObject;
    Curve animationCurve;
    /// The alarm light, the ordinary light and the sparks.
    Weak<Entity> Red;
    Weak<Entity> Light;
    Weak<Entity> HuoXing;
    /// The beam, whose tint shows the state.
    Weak<Renderer> lineRenderer;
    float fieldOfViewAngle = 100;
    float viewDistance = 15;
    float viewRange = 3;
    Weak<Entity> HideObj;

    SheXiangTouState state = SheXiangTouState::Idle;
    /// Blinded by smoke or darkness.
    bool notUsed = true;

    SheXiangTou() { showRadius = false; }

    void SwitchState(SheXiangTouState next);
    void OnHit(const Ref<IAttackObject>& attacker, const RaycastHit& hit) override;

    void Describe(Fields& fields) override;

protected:
    void Start() override;

private:
    void Update() override;
    void SeeDeadBody();
    bool IsSuspicious(const Ref<AIBase>& actor) const;
    void JudgeSmoke();

    Ref<HorizonTools> horizonTools;
    Tween sweep;
};

}  // namespace game
