#pragma once

#include "game/ai/actor/AIState.h"
#include "game/ai/actor/kinds/Bosses.h"

namespace game {

class AnimatorObject;
class BossMagma;

/// A phase of the magma boss.
using MagmaState = BossPhase<BossMagma>;

/// He calls his men and waits until they are all dead.
class SummonMonsterState : public MagmaState {
public:
    explicit SummonMonsterState(const Ref<BossMagma>& boss) : MagmaState(boss, "召唤小怪") {}
    void StateEnd() override;

protected:
    Routine Script() override;
};

/// The player rides the tramcar past him; only then does a head shot hurt him.
class TramcarState : public MagmaState {
public:
    explicit TramcarState(const Ref<BossMagma>& boss) : MagmaState(boss, "矿车") {}
    Weak<AnimatorObject> timeLine;

    void StateBegin() override;
    void StateEnd() override;

private:
    void OnRideEnded();
};

/// He lifts a stone and throws it at the player, unless an arrow in his arm stops him first.
class StoneAttackState : public MagmaState {
public:
    explicit StoneAttackState(const Ref<BossMagma>& boss) : MagmaState(boss, "举石头") {}
    Tween tween;

    void StateEnd() override;

protected:
    Routine Script() override;

private:
    void Throw();
};

/// Stunned by the stone he dropped.
class ParalysisState : public MagmaState {
public:
    explicit ParalysisState(const Ref<BossMagma>& boss) : MagmaState(boss, "眩晕") {}

protected:
    Routine Script() override;
};

/// The knife finish.
class QTEState : public MagmaState {
public:
    explicit QTEState(const Ref<BossMagma>& boss) : MagmaState(boss, "处决") {}

    void StateBegin() override;

private:
    void OnKnifeLoaded(const Ref<Entity>& prefab);
};

/// The magma boss of the mines. His hit points count the rides left: each ride, a head shot costs him one, and the
/// points left choose what comes next, summons, the stone, or at none the knife finish. Every other hit is blocked.
class BossMagma : public Bloodless<AISummonerBase> {
public:
    Weak<Entity> Stone;
    /// The moment in which an arrow in his arm makes him drop the stone.
    bool liftStone = false;
    List<Tween> tweens;

    using Bloodless::Bloodless;

    // The view's hide list, by the indexes that the phases use.
    static constexpr int kStoneTemplate = 0;
    static constexpr int kRideMark = 1;
    static constexpr int kStunWindowMark = 2;
    static constexpr int kSummonMark = 3;
    static constexpr int kStoneMark = 4;
    static constexpr int kHandGlowL = 5;
    static constexpr int kLinkMark = 6;
    static constexpr int kHandGlowR = 7;

    float getDamage() const override { return AiInfo->damage; }
    void Dispose() override;
    std::optional<std::string> GetHurtAnim(HitMaterial part) override { return std::string(); }
    bool HaveLastArrow() const override { return false; }

    /// A one-shot sound on the effect channel.
    static void Sound(AudioName name);

protected:
    void Construct() override;
    void OnViewObjectLoaded(const Ref<AITransform>& model) override;
    void DrawLine(const Ref<AITransform>& summon) override;
    /// He never enters the common death: what a hit does is decided here, as it lands, and the hit goes no further.
    void GuardAgainst(Hit& hit) override;

private:
    void OnHit(Ref<IHitObject> part, Ref<IAttackObject> attacker, HitMaterial material);
};

/// The seat on the tramcar, which the ride's cut-scene signals as the player gets on and off.
class TramcarEvent : public Component {
public:
    Weak<Entity> playerPoint;

    void StartFight();
    void JumpDown();

    void Describe(Fields& fields) override { FIELDS(playerPoint); }
    void DescribeMethods(Methods& methods) override {
        METHOD(StartFight);
        METHOD(JumpDown);
    }
};

}  // namespace game
