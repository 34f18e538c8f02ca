#pragma once

#include "game/ai/actor/kinds/Branches.h"

namespace game {

class Timer;

/// The fourth boss's three stations, each a place to stand and the point his tree attacks from. Set in his view; its
/// markers `Left_Pos` ... `Right_Attack` are moved to them.
class Boss04MonoConfig : public Component {
public:
    struct PosAndAttackPos {
        Vec3 spawnPos;
        Vec3 attackPos;

        void Describe(Fields& fields) { FIELDS(spawnPos, attackPos); }
    };

    PosAndAttackPos left, center, right;

    void Describe(Fields& fields) override { FIELDS(left, center, right); }
    /// Takes the markers' places back into the stations.
    void SetPos();

protected:
    void OnCreate() override;

private:
    /// Each marker with the place of the station that it stands for.
    std::array<std::pair<Weak<Entity>*, Vec3*>, 6> Markers();

    Weak<Entity> pos1, pos2, pos3, pos4, pos5, pos6;
};

/// A gunman who stands at one of three stations. The first two hits make him throw smoke and come out at another
/// station; the third kills him.
class Boss04 : public HumanAttacker {
public:
    using HumanAttacker::HumanAttacker;

    /// Moves him to a station drawn from the first `limit` of those left (all of them when `limit` is below 1), and
    /// sends his tree to its attack point.
    void SetRandomPositon(int limit);
    int StationsLeft() const { return posArray.Count(); }
    void Destroy() override;

protected:
    void Construct() override;
    void OnViewObjectLoaded(const Ref<AITransform>& model) override;
    /// Every hit costs exactly one hit point; while he has more he escapes in smoke, and the last kills him.
    void PriceByPart(Hit& hit) override;
    void GuardAgainst(Hit& hit) override;

private:
    Routine OnAfterHurt();

    Weak<Boss04MonoConfig> boss04MonoConfig;
    List<Boss04MonoConfig::PosAndAttackPos> posArray;
    Ref<Timer> tiemr, tiemr2;
    RoutineHandle smoke;
};

}  // namespace game
