#pragma once

#include "engine/scene/Forward.h"
#include "game/ai/actor/kinds/Branches.h"

namespace game {

/// A ghost warrior. Some carry a shield, which the first arrow on their armour breaks; they all vanish in a smoke and
/// crumble away as they die.
class GhostSoldiers : public HumanAttacker {
public:
    static constexpr float kBodyLasts = 5.2f;

    /// The shield's breaking, which happens once.
    RoutineHandle routine;
    bool HasShield = false;
    Weak<ParticleSystem> particle;
    Weak<Entity> shield, shieldEff;

    using AIBase::BeDead;
    using HumanAttacker::HumanAttacker;

    void OnBeforeDie() override;
    void Dispose() override;
    void BeDead(const Ref<IHitObject>& hitPartcal, const Ref<IAttackObject>& attacker, Vec3 velocity) override;
    void PlayHurtBloodEffect(Vec3 point, Vec3 euler) override;
    void PlayBloodEffect(Vec3 point) override {}

    Routine OnShieldBroken();
    void HideWeapon();

protected:
    void Construct() override;
    void OnViewObjectLoaded(const Ref<AITransform>& model) override;
    /// The first arrow on his armour breaks the shield instead of hurting him; a shot only priced there is always
    /// turned away.
    void GuardAgainst(Hit& hit) override;
    void AnnounceHurt(Hit& hit) override;

private:
    bool shieldStruck = false;
};

/// How a ghost crumbles away at death: every dissolving part of `body` fades after `delay` seconds, and the arrows
/// stuck in it go back to the player.
void CrumbleGhost(const Ref<Entity>& body, float delay);

}  // namespace game
