#include "game/ai/actor/AIPerception.h"

#include "game/battle/hit/Hit.h"

namespace game {

SoundInfo::SoundInfo(AudioName soundName, AudioType soundType, Vec3 from, float soundRadius, float soundLength,
                     const Ref<IAttackObject>& attacker, float diffuseSpeed)
    : soundName(soundName),
      soundType(soundType),
      from(from),
      soundRadius(soundRadius),
      soundLength(soundLength),
      attacker(attacker),
      diffuseSpeed(diffuseSpeed) {}

void SoundInfo::Construct() {
    AIPerception::Instance().soundPool.Add(this);
    countdown = Delay::Seconds(soundLength, {this, &SoundInfo::FadeAway});
}

void SoundInfo::FadeAway() {
    isActive = false;
    countdown.Stop();
    AIPerception::Instance().soundPool.Remove(this);
}

void AIPerception::ClearSound() {
    // A death cry lasts for hours, and its countdown would keep it alive for as long.
    for (const Ref<SoundInfo>& sound : soundPool.Snapshot()) sound->FadeAway();
}

}  // namespace game
