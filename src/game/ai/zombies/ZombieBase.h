#pragma once

#include "game/ai/actor/kinds/Branches.h"

namespace game {

class BattleAICtrl;
class Timer;

/// What every zombie of a beach landing shares: hit points from the landing's difficulty and the day's trials, one
/// hurt reaction followed by a few seconds in which hits only do damage, a critical strike that blows the body apart,
/// views from the battle's pools, and death clips and sounds by whether it fights hand to hand or from afar. The kinds
/// (`ai/zombies/Zombies.h`) are made by name from their spawn rows and call `InitZombieData` last in `Construct`.
class ZombieBase : public HumanAttacker {
public:
    bool isHurting = false;
    Ref<Timer> hurtTimer;
    /// Seconds after a hurt reaction in which no new one starts.
    float stiffTime = 5;
    bool isStiffCD = false;
    Ref<Timer> stiffTimer;
    Ref<Timer> deathTimer;
    Weak<BattleAICtrl> aiController;
    /// Once set, the zombie explodes whenever it dies.
    bool isCriticalStrike = false;

    List<AudioName> meleeDeathAudioList;
    List<AudioName> remoteDeathAudioList;
    List<AudioName> remoteBornAudioList;
    List<std::string> meleeDeathAniList;
    List<std::string> remoteDeathAniList;

    using HumanAttacker::HumanAttacker;

    bool isZombie() const override { return true; }
    void Dispose() override;
    void BeDead(const Ref<IHitObject>& hitPartcal, const Ref<IAttackObject>& attacker, Vec3 velocity) override;
    /// Zombies leave no stain.
    void PlayBloodEffect(Vec3 point) override {}

    /// Hit points and hurt state; each kind calls it last in its `Construct`.
    virtual void InitZombieData();
    /// The end of a hurt reaction, which opens the stiff window; kinds add the clip they return to.
    virtual void OnPlayHurtAnimComplete();

    /// The zombie is removed from the level at once, with the player's arrows in it given back.
    void RemoveBody();

protected:
    void Construct() override;
    void OnViewObjectLoaded(const Ref<AITransform>& model) override;
    void PriceByPart(Hit& hit) override;
    void ReactToHurt(HitMaterial material) override;
    float PlayDieAnim(HitMaterial part) override;
    void LayBody(const Ref<IHitObject>& hitPartcal, const Ref<IAttackObject>& attacker, Vec3 velocity,
                 float dieAnimTime) override;
    /// The sound of its death, after which the HUD drops its pointer and warning.
    virtual void MournDeath();
    /// An explosion where the body stood.
    void Burst() const;
    /// The death clip from `clips`, with the body's removal after it unless the kill camera is showing it.
    float PlayDieAnimFrom(const List<std::string>& clips);

    /// The hit points are spent before the death runs, so this, not `isDead`, tells a death that has run.
    bool hasDied = false;

private:
    void OnCriticalStrike(const Ref<AIBase>& enemy);
    void ExplodeArrowHeads() const;
};

/// The day's challenge as the zombies feel it.
namespace ZombieRules {

/// The berserk factor on the zombies' attack intervals; 1 outside the day's challenge.
float BerserkFactor();
/// The zombies' base speed: the day's speed potion, or 1.
float SpeedBase();
/// Starts `timer` afresh, dropping the one it held.
void Restart(Ref<Timer>& timer, float seconds, const Callback<>& done);
/// Drops the timer without completing it.
void Stop(Ref<Timer>& timer);
/// Reads what an acid throw shows and plays (the thrower's flask and the sounds of the throw and its splash), so that
/// its first throw waits for no file.
void LoadAcidThrow(const AIBase& thrower);

}  // namespace ZombieRules
}  // namespace game
