#pragma once

#include "game/ai/actor/kinds/Branches.h"

namespace game {

/// The warden's shelters and the centre he rolls between, and his muzzle. Set in his view; its markers `Pos1` and
/// `Pos2` are moved to the shelters.
class Boss03MonoConfig : public Component {
public:
    Vec3 leftShelter, rightShelter, center;
    Weak<Entity> gunPos;

    void Describe(Fields& fields) override { FIELDS(leftShelter, rightShelter, center, gunPos); }
    /// Takes the markers' places back into the shelters, and its own into the centre.
    void SetPos();

protected:
    void OnCreate() override;

private:
    Weak<Entity> pos1, pos2;
};

/// The prison warden shoots from behind cover and rolls between two shelters and the centre. Arrows are blocked while
/// he rolls; one that reaches him in the open kills him.
class PrisonWarden : public HumanAttacker {
public:
    NESTED_ENUM(EludeDirection, Left, Right, LeftToCenter, RightToCenter);

    /// Set by his tasks while a roll covers him.
    bool playEludeAnim = false;
    EludeDirection eludeDirection = EludeDirection::Right;
    Weak<Boss03MonoConfig> boss03MonoConfig;
    /// He may go on shooting; cleared when an arrow is blocked during a roll.
    bool OnAttack = true;

    using HumanAttacker::HumanAttacker;

    /// Where the current roll ends; the origin for a direction that is none of the four.
    Vec3 GetEludePosition() const;
    /// A roll begins: to the right or the left shelter, even odds.
    void Elude();
    /// He rolls back towards the centre, from a shelter only.
    void EludeBack();
    /// One shot at the fighting target; the task plays the pistol's sound.
    void Fire();

protected:
    void OnViewObjectLoaded(const Ref<AITransform>& model) override;
    void GuardAgainst(Hit& hit) override;
};

}  // namespace game
