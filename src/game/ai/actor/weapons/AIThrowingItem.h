#pragma once

#include "engine/physics/Listeners.h"
#include "game/core/pools/EffectName.h"

namespace game {

class ArrowBase;

/// Something that an enemy has put into the level, and that the player's arrows may strike.
class AISceneItem : public Component, public ITriggerListener {
public:
    /// Leaves the battle's dropped props and is destroyed. Only the first call does anything.
    virtual void RemoveGameobject();
    bool IsRemoved() const { return removed; }

protected:
    virtual void OnShot(const Ref<ArrowBase>& arrow) {}
    void OnTriggerEnter(const Ref<Collider>& other) override;

    /// Where the item is, turned as it is.
    void PlayEffect(EffectName name, float size = 1) const;
    /// Kills the player; false when there is no living one.
    static bool HurtPlayer();

private:
    bool removed = false;
};

/// Something that an enemy throws: "AIGoods/ThrowItem/" + its `GrenadeName`.
class AIThrowingItem : public AISceneItem {
public:
    Curve animationCurve;
    /// The arc bends towards a point this far above its higher end, at this share of the way.
    float high = 2;
    float highProgress = 0.5f;

    void Describe(Fields& fields) override { FIELDS(animationCurve, high, highProgress); }

    /// In an arc.
    virtual void Throw(Vec3 targetPos, float flyTime);
    /// In a straight line.
    virtual void Fly(Vec3 targetPos, float flyTime);
    /// Stops it in mid-air.
    void PlayBossEndTimeLine();
    void RemoveGameobject() override;

protected:
    /// The landing.
    virtual void OnCompletePath() {}

private:
    void Launch(const Tween& flight);

    Tween tweener;
};

}  // namespace game
