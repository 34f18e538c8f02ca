#pragma once

#include "engine/scene/Forward.h"
#include "game/Prelude.h"

namespace game {

class AIBase;

ENUM(PartType, None, Head, RightHand, LeftHand, Back, RealBack, Body);

/// A prop that an enemy wears or holds. One made for the `Back` plays its wearer's animation in step.
class AIGoods : public Component {
public:
    PartType Type = PartType::None;
    Weak<AIBase> owner;
    Weak<Animator> animator;

    void Describe(Fields& fields) override { FIELDS(Type); }
    void SetColor(const Color& color);

private:
    void OnCreate() override;
    void Update() override;
};

/// Marks the carried prop that a route's camera animation plays on.
class AICamera : public AIGoods {};

}  // namespace game
