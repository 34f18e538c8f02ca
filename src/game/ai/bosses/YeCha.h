#pragma once

#include "game/ai/bosses/RosterBoss.h"
#include "game/core/BattleStatic.h"

namespace game {

/// The fireball boss: arrows burn off his body. He hurls fireballs at the target point in three attacks of growing
/// strength, and only fireballs shot out of the air cost him: each of the first two attacks' one, and the second of
/// the third attack's pair.
class YeCha : public RosterBoss {
public:
    /// Attacks begun in this fight; the fireballs report it when they are shot down.
    static inline AttemptStatic<int> attackIndex{0};
    /// The glow of his effect holders as he attacks, for that many seconds, and their part of his death.
    static inline Chain<float> onYeChaAttack;
    static inline Chain<> onYeChaDie;

    /// Per attack reported, the fireballs shot down.
    OrderedMap<int, int> dic;

    using RosterBoss::RosterBoss;

    void OnYeChaHuoQiuBomb(int index);
    /// The fireballs' damage: the common damage step, with his own hurt event and no word of a player's hit.
    void DoHurt(float value, const Ref<IHitObject>& hitPartcal = {}, const Ref<IAttackObject>& attacker = {});
    void Dispose() override;

protected:
    void Construct() override;
    void OnViewReady() override;
    /// No arrow hurts him: those on his guard burn off, and any other does nothing.
    void GuardAgainst(Hit& hit) override;
    void OnBlocked(const Ref<IHitObject>& part, const Ref<IAttackObject>& attacker) override;
    float PlayDieAnim(HitMaterial part) override;

private:
    void SetDissolve(float gone);

    Ref<Timer> timer;
    Tween tweener;
};

/// The glow and the body piece of his model that his attacks and his death show and hide.
class YeChaEffectCtrl : public Component {
public:
    Weak<Entity> effect, effect2;

    void Describe(Fields& fields) override;

private:
    void Start() override;
    void OnDestroy() override;
    void OnAttack(float seconds);
    void OnDie();

    Ref<Timer> timer;
};

}  // namespace game
