#pragma once

#include "engine/scene/Forward.h"
#include "game/ai/actor/weapons/AIWeaponMount.h"
#include "game/battle/hit/Hit.h"
#include "game/fx/audio/AudioName.h"

namespace game {

class AIBase;
class IBiology;
class Rocket;

ENUM(AIWeaponType, AK47, Pistol, SniperGun01, PoliceBat, RPG, Bow, LongWuQi, GuiZhongWuQi, JiaTeLin);

/// An enemy's weapon, "AIWeapon/" + name. A gun only makes the flash, tracer and sound: the kill timer does the
/// killing.
class AIWeapon : public Component, public IAttackObject {
public:
    /// Where an armed human carries it, unless its body says otherwise; a weapon without one is not carried.
    std::optional<AIWeaponMount> mount;
    /// The muzzle, pointing along the shot.
    Weak<Entity> gunPos;
    AudioName fireAudio{};
    /// The aim line, if it has one.
    Weak<LineRenderer> lineRenderer;
    AIWeaponType Type = AIWeaponType::AK47;
    Weak<Rigidbody> rigidbody;

    void Describe(Fields& fields) override;

    using IAttackObject::Fire;
    /// One shot of a gun.
    virtual void Fire();
    /// Launches a missile at the owner's target, for the weapons that have one.
    virtual void FireAtTarget(const Ref<AIBase>& owner) {}
    /// Shows the next missile.
    virtual void ReLoad() {}
    /// Call it every frame while aiming.
    virtual void Aim(const Ref<IBiology>& biology);
    void StopAim();
    /// Of all enemies' shots, at most two are heard at a time.
    void TryPlayFireAudio();

protected:
    void DrawAimLine(Vec3 to);
    /// Hides the aim line when the player dies.
    void ListenForPlayerDeath();
};

class AiBow : public AIWeapon {
public:
    /// The one shown nocked.
    Weak<Entity> arrow;
    /// The seconds from the order to the release.
    float delayTime = 0;

    void Describe(Fields& fields) override;
    void FireAtTarget(const Ref<AIBase>& owner) override;
    void ReLoad() override { arrow->SetActive(true); }

private:
    void DoFire(const Ref<AIBase>& owner);

    RoutineHandle delayTimer;
};

class AIRPG : public AIWeapon {
public:
    /// The one shown loaded, of which a copy flies.
    Weak<Rocket> rocket;
    Weak<Entity> smoke;

    void Describe(Fields& fields) override;
    void FireAtTarget(const Ref<AIBase>& owner) override;
    void ReLoad() override;
};

/// A rifle whose red dot wanders round the target and then slides onto it.
class AISniperWeapon : public AIWeapon {
public:
    void Aim(const Ref<IBiology>& biology) override;
    void SeekTarget(const Ref<IBiology>& biology);
    void StopSeek();

private:
    void OnCreate() override { ListenForPlayerDeath(); }

    /// Where the line ends.
    std::optional<Vec3> dot;
    Tween tween;
};

class AiWeaponGuiZhong : public AIWeapon {
public:
    /// How far above the target's feet it aims.
    float amiHigh = 1.5f;

    void Describe(Fields& fields) override;
    void Aim(const Ref<IBiology>& biology) override;

private:
    void OnCreate() override { ListenForPlayerDeath(); }
};

class CloseWeapon : public AIWeapon {};

class AIPoliceBat : public CloseWeapon {
public:
    void Fire() override {}
};

}  // namespace game
