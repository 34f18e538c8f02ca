#pragma once

#include "game/battle/hit/Hit.h"

namespace game {

class AIBase;
class ArrowBase;

/// The trigger of one part of an enemy's body: it decides whether an arrow counts, lodges it and hurts the enemy.
class HumanParticalBase : public Component, public IHitObject {
public:
    /// Empty for a model that no actor drives, which arrows pass through.
    Ref<AIBase> aiBase() const;
    /// The part's share of a hit in the `AiHurtData` table.
    float hitPercent() const;

    /// The part's own body, which the killing hit pushes.
    Weak<Rigidbody> ForceRigidbody;

    void OnTriggerEnter(const Ref<Collider>& other) override;
    /// Only arrows.
    bool HearsOf(const Collider& other) const override;
    const Hearing* Heard() const override;
    void OnHit(const Ref<IAttackObject>& attackObject, const RaycastHit& hitInfo) override;
    /// The kill shot hits the part that it was aimed at, even when its ray misses.
    void OnLastArrowHit(const Ref<Collider>& other);

protected:
    explicit HumanParticalBase(HitMaterial madeOf) { hitMaterial = madeOf; }

    void OnCreate() override;

    /// Sticks an arrow into a machine with a clang; empty for any other attack.
    Ref<ArrowBase> StrikeMetal(const Ref<IAttackObject>& attackObject, const RaycastHit& hitInfo);
};

/// A part that is always of one material.
template <HitMaterial kMaterial>
class BodyPart : public HumanParticalBase {
public:
    BodyPart() : HumanParticalBase(kMaterial) {}
};

class HumanHead : public BodyPart<HitMaterial::Head> {};
class HumanBody : public BodyPart<HitMaterial::Body> {};
class HumanArmor : public BodyPart<HitMaterial::Armor> {};
class LArm : public BodyPart<HitMaterial::ArmL> {};
class RArm : public BodyPart<HitMaterial::ArmR> {};
class LegL : public BodyPart<HitMaterial::LegL> {};
class LegR : public BodyPart<HitMaterial::LegR> {};
class LeftEye : public BodyPart<HitMaterial::EyeL> {};
class RightEye : public BodyPart<HitMaterial::EyeR> {};
class TitanPartical : public BodyPart<HitMaterial::UAV> {};

/// Limbs whose model may name their material.
class HumanArm : public BodyPart<HitMaterial::Arm> {
public:
    void Describe(Fields& fields) override { fields.Add("material", hitMaterial); }
};

class HumanLeg : public BodyPart<HitMaterial::Leg> {
public:
    void Describe(Fields& fields) override { fields.Add("material", hitMaterial); }
};

/// A part of a drone, which every arrow hurts, whosever side it is on.
class UAVPartical : public BodyPart<HitMaterial::UAV> {
public:
    void OnHit(const Ref<IAttackObject>& attackObject, const RaycastHit& hitInfo) override;
};

ENUM(Boss02ParticalType, Human, Head, Root);

/// A piece of the second boss, who decides by its `type` what a hit does. Its actor settles what a hit costs, so it
/// gets no value.
class Boss02Partical : public BodyPart<HitMaterial::ArmL> {
public:
    Boss02ParticalType type = Boss02ParticalType::Human;

    void Describe(Fields& fields) override { FIELDS(type); }
    void OnHit(const Ref<IAttackObject>& attackObject, const RaycastHit& hitInfo) override;
};

}  // namespace game
