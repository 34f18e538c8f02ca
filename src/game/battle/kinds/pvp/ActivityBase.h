#pragma once

#include "game/Prelude.h"

namespace game {

class IArrow;
class IRole;
class PVPActivityInfo;
class Timer;
struct PVPActivityData;
enum class HitMaterial : int;

/// What the match asks of a running activity's scorer.
class IActivity {
public:
    virtual ~IActivity() = default;
    virtual void AddScore() = 0;
    virtual void ResetMultiplyValue() = 0;
    virtual int Score() const = 0;
    virtual float CurrentPowerValue() const = 0;
    virtual float PowerMaxValue() const = 0;
    virtual float CurrentPowerMaxValue() const = 0;
};

/// The part of a timed PVP activity that runs inside a match: it counts the player's play of one kind, each counted
/// action worth the row's points times a multiplier that every action raises up to the row's most. The player's death
/// pauses it; a revival on the clock resumes it from a multiplier of 1, a paid one keeps the multiplier.
class ActivityBase : public Object, public IActivity {
public:
    bool Paused = false;
    Callback<> OnScoreChanged, OnPowerChanged;

    explicit ActivityBase(Ref<PVPActivityInfo> info);

    /// The scorer of the first running activity; empty when none runs, the player has not opened them, or its kind
    /// counts nothing.
    static Ref<ActivityBase> ForRunningActivity();
    static Ref<ActivityBase> Make(const Ref<PVPActivityInfo>& info);

    const Ref<PVPActivityInfo>& pvpActivityInfo() const { return info; }
    const PVPActivityData& data() const;

    int Score() const override { return score; }
    float CurrentPowerValue() const override { return power; }
    float PowerMaxValue() const override;
    float CurrentPowerMaxValue() const override { return highestPower; }

    virtual void Init();
    virtual void OnPrepareBattle() {}
    void AddScore() override;
    virtual void RegistEvent();
    virtual void Resume() { Paused = false; }
    virtual void Pause() { Paused = true; }
    virtual void OnRoleDie(const Ref<IRole>& dieRole, const Ref<IRole>& attacker, HitMaterial part,
                           const Ref<IArrow>& arrow);
    virtual void Dispose();
    void ResetMultiplyValue() override;

protected:
    static bool ByPlayer(const Ref<IRole>& role);
    void Construct() override { Init(); }

private:
    void OnDie(const Ref<IRole>& dieRole, const Ref<IRole>& attacker, HitMaterial part, const Ref<IArrow>& arrow) {
        OnRoleDie(dieRole, attacker, part, arrow);
    }
    void OnPlayerRebirthWithTimer();
    void OnPlayerRebirthWithPay() { Resume(); }

    Ref<PVPActivityInfo> info;
    int score = 0;
    float power = 1;
    float highestPower = 1;
};

/// The kinds that count the player's hits, all or on the head.
class HurtActivity : public ActivityBase {
public:
    using ActivityBase::ActivityBase;
    void RegistEvent() override;
    void Dispose() override;

protected:
    virtual bool Counts(HitMaterial part) const = 0;

private:
    void OnHurtRole(const Ref<IRole>& sufferer, const Ref<IRole>& attacker, HitMaterial part, const Ref<IArrow>&);
};

class HeadShotActivity : public HurtActivity {
public:
    using HurtActivity::HurtActivity;

protected:
    bool Counts(HitMaterial part) const override;
};

class HitActivity : public HurtActivity {
public:
    using HurtActivity::HurtActivity;

protected:
    bool Counts(HitMaterial) const override { return true; }
};

/// Counts the player's kills; his own death does not pause it.
class KillActivity : public ActivityBase {
public:
    using ActivityBase::ActivityBase;
    void OnRoleDie(const Ref<IRole>& dieRole, const Ref<IRole>& attacker, HitMaterial part,
                   const Ref<IArrow>& arrow) override;
};

/// Counts each full period of its timer that the player lives through; the time spent dead is not counted.
class AliveActivity : public ActivityBase {
public:
    Ref<Timer> timer;

    using ActivityBase::ActivityBase;
    void Init() override;
    void OnPrepareBattle() override;
    void Pause() override;
    void Resume() override;
    void Dispose() override;

private:
    void OnTimerComplete();
};

}  // namespace game
