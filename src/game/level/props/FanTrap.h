#pragma once

#include "engine/physics/Listeners.h"
#include "game/core/BattleStatic.h"
#include "game/core/pools/EffectName.h"
#include "game/fx/audio/AudioName.h"

namespace game {

class Buff;

/// How the distance from a fan to the player is measured.
ENUM(FanKillDistanceMode, HorizontalXZ, VerticalY, Full3D);

/// A turning fan that kills the player who comes too close. On the way in the game falls into slow motion, so that
/// the player can shoot it: an arrow stops it until the next restart. One fan at a time holds the slow motion, and
/// while it does, the player's scripted moves take the speed that the fans give.
class FanTrap : public Component, public ITriggerListener {
public:
    AudioName hitAudio = AudioName::None;
    AudioName bulletTimeAudio = AudioName::None;
    EffectName hitEffect = EffectName::Hit_Glow;
    /// Shown once an arrow has stopped the fan.
    Weak<Entity> showHideObj;
    /// The part that turns, and where distances are measured from; both default to the fan itself.
    Weak<Entity> rotationRoot;
    Vec3 rotationAxis{0, 0, 1};
    /// Degrees a second of game time.
    float rotationSpeed = 360;
    Vec3 stoppedLocalEulerAngles;
    Weak<Entity> dangerCenter;
    float killDistance = 2;
    FanKillDistanceMode killDistanceMode = FanKillDistanceMode::VerticalY;
    /// The missions in which it acts; empty for every one.
    List<int> validLevelIds;
    bool enableFallBulletTime = true;
    /// Slow motion holds while the player is farther than the inner and no farther than the outer distance.
    float bulletTimeDistance = 8;
    float endBulletTimeDistance = 4;
    /// The time scale of the slow motion.
    float bulletTime = 0.1f;

    bool isStopped = false;
    Quat initialLocalRotation;
    bool isInFanBulletTime = false;
    /// A broken draw ended the slow motion; it may begin again only once the player has left its band.
    bool blockReEnterUntilLeaveBulletRange = false;

    // What all fans share with one another and with the player's scripted moves.

    static inline AttemptStatic<Weak<FanTrap>> currentBulletTimeFan{{}};
    /// A move must take its speed again.
    static inline AttemptStatic<bool> changeSpeed{false};
    /// The speed of a scripted move during a fan's slow motion.
    static inline AttemptStatic<float> speed{1};
    static inline AttemptStatic<bool> useBulletTimeMoveSpeed{false};

    void Describe(Fields& fields) override;

    float GetDistanceByMode(Vec3 fanPos, Vec3 playerPos) const;
    static float GetDistanceByMode(Vec3 fanPos, Vec3 playerPos, FanKillDistanceMode mode);
    /// Ends the slow motion of whichever fan holds it.
    static void NotifyPlayerShotArrow();
    void ResetFan();
    void OnTriggerEnter(const Ref<Collider>& other) override;
    bool IsValidMission() const;

protected:
    void OnCreate() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool OwnsBulletTime() const;
    void StartBulletTime();
    void EndBulletTime();
    void Kill();
    void StopByArrow();
    void OnPlayerAddBuff(const Ref<Buff>& buff);
};

}  // namespace game
