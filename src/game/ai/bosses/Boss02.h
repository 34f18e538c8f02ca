#pragma once

#include "game/ai/actor/control/AnimController.h"
#include "game/ai/actor/kinds/Vehicles.h"
#include "game/fx/audio/AudioName.h"

namespace game {

class Boss02Partical;

/// Where the second boss's gun is and what shows as his weak parts fail. Set in his view.
class Boss02MonoConfig : public Component {
public:
    Weak<Entity> gunPos;
    AudioName fireAudio = AudioName::None;
    /// Shown once the head, and once the root, has been destroyed.
    Weak<Entity> SmokeHead, SmokeRoot;

    void Describe(Fields& fields) override { FIELDS(gunPos, fireAudio, SmokeHead, SmokeRoot); }
};

/// A gun platform with two weak parts, its head and its root, each destroyed by one arrow. He dodges an arrow on any
/// other part, ignores arrows while he dodges or reels, and dies once both are gone.
class Boss02 : public VehicleBase {
public:
    Weak<Boss02MonoConfig> boss02MonoConfig;

    using AIBase::Hurt;
    using VehicleBase::VehicleBase;

    /// One shot at the fighting target, from the muzzle; the tasks of his tree call it.
    void Fire();
    /// An arrow on one of his pieces.
    void Hurt(const Ref<Boss02Partical>& part, const RaycastHit& hit);
    void PlayDefeatAnim(AIAnimType animType, const std::string& animName);
    void ReturnToIdle();
    void OnDie();
    void Attack() { ReturnToIdle(); }
    void JudgeDie();
    bool HeadDestroyed() const { return headDestroyed; }
    bool RootDestroyed() const { return rootDestroyed; }

    Ref<FightingController> CreateFightingController() override;
    void OnBeforeDie() override;
    bool PreChangeHp(HitMaterial part, const Ref<ArrowBase>& arrow) override { return false; }
    void Dispose() override;

protected:
    void OnViewObjectLoaded(const Ref<AITransform>& model) override;
    /// What a hit does is his own: the pieces tell him, and no hit goes on to the common hurt.
    void GuardAgainst(Hit& hit) override;
    /// His death clip plays from `OnBeforeDie`, and he falls as one piece.
    float PlayDieAnim(HitMaterial part) override { return 0; }
    bool HasStiffBody() const override { return false; }
    bool IgnorePuppetDead() const override { return true; }

private:
    bool isDefeat = false;
    bool headDestroyed = false;
    bool rootDestroyed = false;
    RoutineHandle disposable;
};

}  // namespace game
