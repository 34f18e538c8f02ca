#pragma once

#include "game/core/Singleton.h"
#include "game/fx/audio/AudioName.h"

namespace game {

class IAttackObject;

/// A noise that enemies may react to. `New<SoundInfo>(...)` makes it heard for `soundLength` seconds.
class SoundInfo : public Object {
public:
    const AudioName soundName;
    const AudioType soundType;
    const Vec3 from;
    const float soundRadius;
    const float soundLength;
    const Weak<IAttackObject> attacker;
    const float diffuseSpeed;
    bool isActive = true;

    SoundInfo(AudioName soundName, AudioType soundType, Vec3 from, float soundRadius, float soundLength,
              const Ref<IAttackObject>& attacker = {}, float diffuseSpeed = 0.3f);

private:
    friend class AIPerception;

    void Construct() override;
    void FadeAway();

    RoutineHandle countdown;
};

/// What can be heard in the level.
class AIPerception : public Singleton<AIPerception> {
public:
    /// Oldest first.
    List<Ref<SoundInfo>> soundPool;

    void ClearSound();
};

}  // namespace game
