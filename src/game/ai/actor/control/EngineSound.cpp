/*
 * Plays the sounds of moving machines, some on a shared car channel and some from a source of
 * their own. An own source listens for mute and effect volume changes from `StartOwn` to
 * `StopOwn`, and both end in `ChangeVolume`.
 */
#include "game/ai/actor/control/EngineSound.h"

#include "engine/audio/AudioSource.h"
#include "game/core/events/Events.h"
#include "game/fx/audio/AudioController.h"

namespace game {
namespace {

const OrderedMap<AISubType, AudioName> kOwnSounds = {
    {AISubType::BOSS_JiJia, AudioName::jijiaxingzou},
    {AISubType::Armour, AudioName::ArmourRun},
    {AISubType::ArmourBig, AudioName::ArmourRun},
    {AISubType::Tank, AudioName::Tank},
};

}  // namespace

void EngineSound::JoinTraffic() const {
    if (kind == AISubType::Car || kind == AISubType::MilitaryTruck || kind == AISubType::DestructibleCar) {
        AudioController::Instance().Play(AudioName::Car_move, AudioType::CAR, true);
    }
}

void EngineSound::LeaveTraffic() const {
    if (kind == AISubType::Car) AudioController::Instance().Stop(AudioType::CAR);
}

void EngineSound::StartOwn() {
    const AudioName* name = kOwnSounds.Find(kind);
    if (!name) return;
    // A second start would otherwise lose hold of the first source and register both handlers
    // twice.
    StopOwn();
    audioSource = AudioController::Instance().PlayReturnAudiosource(*name, true);
    Events::Event_BGMuteAudio.Register({this, &EngineSound::MuteAudio});
    AudioController::Instance().OnEffectVolumeChanged += {this, &EngineSound::ChangeVolume};
    // Gives the new source its volume at once and clears a mute left over from an earlier one.
    MuteAudio(false);
}

void EngineSound::StopOwn() {
    if (!audioSource) return;
    Events::Event_BGMuteAudio.Unregister({this, &EngineSound::MuteAudio});
    AudioController::Instance().OnEffectVolumeChanged -= {this, &EngineSound::ChangeVolume};
    audioSource->Stop();
    audioSource->entity->Destroy();
    audioSource = nullptr;
}

void EngineSound::PauseOwn(bool paused) {
    if (audioSource) paused ? audioSource->Pause() : audioSource->Resume();
}

void EngineSound::MuteAudio(bool mute) {
    // The flag outlives volume changes: if the volume goes from 0.3 to 0.8 while muted, the source
    // stays at 0, and unmuting gives 0.8.
    isMuted = mute;
    ChangeVolume();
}

void EngineSound::ChangeVolume() {
    if (audioSource) audioSource->volume = isMuted ? 0 : AudioController::Instance().EffectVolume();
}

}  // namespace game
