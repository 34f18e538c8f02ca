#pragma once

#include "game/ai/actor/kinds/Branches.h"

namespace game {

class Timer;

/// The vampire cannot be hurt while the suits of armour that he woke fight for him. He sends a soul ball into each
/// suit of a wave, flies off as a swarm, and stands at his next attack point once one of them is near the player; an
/// arrow then costs him one of his three hit points, and the wave's souls fly back into him.
class BOSS_Vampire : public HumanAttacker {
public:
    /// Where his hide list keeps each piece of his look.
    enum Piece : int { kBall = 0, kSwarm = 1, kBare = 2, kPresent = 3 };
    static constexpr float kHitPoints = 3;
    /// The armours of each wave, by their UIDs in the layout.
    static inline const List<List<int>> kWaves = {{1, 4}, {2, 3}, {5}};

    /// Set once the HUD's boss bar shows him.
    bool bossHP = false;
    bool invincible = true;
    /// His timed actions, all of which go with him.
    List<Ref<Timer>> observable;
    RoutineHandle watcher;
    float dis = 0;
    List<Weak<AIBase>> aiList;
    bool isHide = false;
    List<Tween> Tweens;
    /// His reappearances so far, which choose his next attack point.
    int index = 0;
    List<Weak<Entity>> balls;
    /// His view's own head point, kept while the swarm carries it.
    Weak<Entity> headPoint;
    bool isStart = false;

    using HumanAttacker::HumanAttacker;

    void OnBeforeDie() override;
    void Dispose() override;
    std::optional<std::string> GetHurtAnim(HitMaterial part) override { return "C11_BOSS_vampire_shoushang"; }
    void UnFreeze() override;

    Routine InitUIBar();
    void WakeUp(const List<int>& ids);
    void WakeUpArmour(const Ref<AIBase>& ai);
    void Hide();
    void Fly();
    bool isInDistance() const;
    void Command();

protected:
    void Construct() override;
    void OnViewObjectLoaded(const Ref<AITransform>& model) override;
    /// One hit point for every arrow that gets through.
    void PriceByPart(Hit& hit) override;
    void GuardAgainst(Hit& hit) override;
    void AnnounceHurt(Hit& hit) override;

private:
    void ShowBody(bool shown) const;
    Ref<Entity> TakeBall();
    void After(float seconds, Callback<> then);
    void SoulsHome();
    void Stop();
    Routine WatchForArmour();
};

/// Flies a ball in from its rest and round a loop of points for as long as it is shown.
class VampireBall : public Component {
public:
    List<Weak<Entity>> transforms;
    TweenSequence mSequence;

    const List<Vec3>& Path();

    void Describe(Fields& fields) override { FIELDS(transforms); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { mSequence.Kill(); }

private:
    List<Vec3> path;
};

}  // namespace game
