#pragma once

#include "game/ai/actor/kinds/Bosses.h"

namespace game {

class LightBall;

/// The three-headed summoner. Each head has the row's hit points and fights its own way: the first calls his spirit
/// callers again and again, the second throws balls of dark light, the third flies at the player and strikes. When a
/// head's points are spent the next takes over with all of them; the third's are his life.
class BossAXiuLuo : public AISummonerBase {
public:
    /// The timeline of his finish: it hides him as it starts, and its quick-time event plays his lines.
    static constexpr std::string_view kFinishTimeline = "BOSS_chujue_AXiLuo";

    /// The heads left, counting the one that fights.
    uint32_t headNub = 3;
    /// The hit points of one head.
    float maxHp = 0;
    /// The fighting head's hit points, as last told.
    float currentHp = 0;

    using AISummonerBase::AISummonerBase;

    void StartAttack();
    /// Every ball still flying bursts.
    void ClearCurrentBall();
    void MeleeAttack();

    float getDamage() const override { return AiInfo->damage; }
    void OnBeforeDie() override;
    void Dispose() override;
    std::optional<std::string> GetHurtAnim(HitMaterial part) override { return std::string(); }
    /// The points go below nothing, and do not kill by themselves: the head decides.
    void ChangeHp(float value) override { hp -= value; }
    bool HaveLastArrow() const override { return false; }
    bool PreChangeHp(HitMaterial part, const Ref<ArrowBase>& arrow) override { return false; }

protected:
    void Construct() override;
    void OnViewObjectLoaded(const Ref<AITransform>& model) override;
    /// Every hit costs the row's damage, twice that for a double arrow, wherever it strikes.
    void PriceByPart(Hit& hit) override;
    void AnnounceHurt(Hit& hit) override;

private:
    Routine SummonYLR();
    Routine BallAttack();
    Routine FlyAttack();
    Routine PlayerDie();
    void ReleaseBall(Vec3 position, Quat rotation);
    void NextHead(Weak<Entity>& spent, Weak<Entity>& next, RoutineHandle& finished, Routine attack);
    void StopRoutines();
    void OnGetEvent(const std::string& key);
    void Trigger(std::string_view name) const;

    RoutineHandle summoning, balling, flying, countdown;
    List<Weak<LightBall>> balls;
    Weak<Entity> head1, head2, head3;
    Tween tweener;
};

}  // namespace game
