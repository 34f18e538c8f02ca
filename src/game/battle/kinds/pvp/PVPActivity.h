#pragma once

#include "game/Prelude.h"

namespace game {

class IArrow;
class IRole;
class Timer;
struct PVPActivityData;
enum class HitMaterial : int;

/// The part of a timed PVP activity that runs inside a match: it scores the player's play of one kind, each event
/// worth the row's points times a power that grows with every event up to its most, and falls back to 1 at the
/// player's death.
class PVPActivity : public Object {
public:
    const Ref<PVPActivityData> data;
    float power = 1;
    float highestPower = 1;

    explicit PVPActivity(Ref<PVPActivityData> row) : data(std::move(row)) {}

    /// The in-match part of the first activity whose window holds now; empty when none runs or its kind scores
    /// nothing in a match.
    static Ref<PVPActivity> ForRunningActivity();
    static Ref<PVPActivity> Make(const Ref<PVPActivityData>& row);

    int Score() const { return score; }
    void RegistEvent();
    void Pause() { paused = true; }
    void Resume() { paused = false; }
    virtual void OnPrepareBattle() {}
    /// Stops listening and counting.
    virtual void Dispose();
    /// One scoring event of the player.
    void AddScore();

protected:
    virtual void OnHit(const Ref<IRole>& sufferer, const Ref<IRole>& attacker, HitMaterial part,
                       const Ref<IArrow>& arrow) {}
    virtual void OnKill(const Ref<IRole>& sufferer, const Ref<IRole>& attacker, HitMaterial part,
                        const Ref<IArrow>& arrow) {}
    static bool ByPlayer(const Ref<IRole>& attacker);
    bool paused = false;

private:
    void OnHurt(const Ref<IRole>& sufferer, const Ref<IRole>& attacker, HitMaterial part, const Ref<IArrow>& arrow);
    void OnDie(const Ref<IRole>& sufferer, const Ref<IRole>& attacker, HitMaterial part, const Ref<IArrow>& arrow);
    int score = 0;
};

/// Scores each head hit by the player.
class HeadShotActivity : public PVPActivity {
public:
    using PVPActivity::PVPActivity;

protected:
    void OnHit(const Ref<IRole>&, const Ref<IRole>& attacker, HitMaterial part, const Ref<IArrow>&) override;
};

/// Scores each kill by the player.
class KillActivity : public PVPActivity {
public:
    using PVPActivity::PVPActivity;

protected:
    void OnKill(const Ref<IRole>&, const Ref<IRole>& attacker, HitMaterial, const Ref<IArrow>&) override;
};

/// Scores each hit by the player.
class HitActivity : public PVPActivity {
public:
    using PVPActivity::PVPActivity;

protected:
    void OnHit(const Ref<IRole>&, const Ref<IRole>& attacker, HitMaterial, const Ref<IArrow>&) override;
};

/// Scores each full period of its timer that the player lives through.
class AliveActivity : public PVPActivity {
public:
    using PVPActivity::PVPActivity;

    void OnPrepareBattle() override;
    void Dispose() override;

private:
    Ref<Timer> timer;
};

}  // namespace game
