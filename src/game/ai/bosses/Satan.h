#pragma once

#include "game/ai/actor/kinds/Branches.h"

namespace game {

class Timer;

/// A monster that bursts at any hit, and, unless it is of the smallest size, leaves two copies of half its size beside
/// it. A full-sized one takes seven kills.
class Satan : public AnimalAttacker {
public:
    static constexpr int kFullSize = 2;

    /// Splits left: 2 for a full-sized monster, 1 for its copies, 0 for theirs.
    int splitNum = kFullSize;
    Ref<Timer> disposable;

    using AIBase::BeDead;
    using AnimalAttacker::AnimalAttacker;

    void Dispose() override;
    /// Bursts, and its view goes at once.
    void BeDead(const Ref<IHitObject>& hitPartcal, const Ref<IAttackObject>& attacker, Vec3 velocity) override;
    float PlayDieAnim(HitMaterial part) override { return 0; }
    bool HaveLastArrow() const override { return false; }

    void SetSplitNum(int num) { splitNum = num; }
    void Split();

protected:
    void Construct() override;
    void GuardAgainst(Hit& hit) override;

private:
    /// Where the burst leaves a copy: its place and facing, read before its view goes.
    struct Spawn {
        Vec3 position;
        Vec3 right;
        Vec3 rotation;
    };
    void OnView();
    void CreateNewSatan(int index, const Spawn& at);
};

}  // namespace game
