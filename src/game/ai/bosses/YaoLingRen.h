#pragma once

#include "engine/scene/Forward.h"
#include "game/ai/actor/kinds/Bosses.h"

namespace game {

/// The spirit caller, who calls others through his tree and may be called himself. Called, he comes in smoke, and
/// dies dissolving, letting fall the arrows in him, and is gone a few seconds later.
class YaoLingRen : public AISummonerBase {
public:
    using AISummonerBase::AISummonerBase;

    void OnBeforeDie() override;
    void BeDead(const Ref<IHitObject>& hitPartcal, const Ref<IAttackObject>& attacker, Vec3 velocity) override;
    using AIBase::BeDead;
    bool IgnorePuppetDead() const override { return true; }
    void PlayBloodEffect(Vec3 point) override;

protected:
    void OnViewObjectLoaded(const Ref<AITransform>& model) override;
    float PlayDieAnim(HitMaterial part) override;

private:
    bool IsCalled() const { return AiInfo->isBeSummoner; }

    Weak<ParticleSystem> particle;
};

}  // namespace game
