/*
 * Keeps sources outside the channel system in step with the effect volume and the mute event.
 * `Subscribe` connects the two signals, and both lead to `ChangeVolume`, which writes the volume
 * to the source. The looping variants also start their sound on enable, at once or after a delay,
 * and stop it on disable.
 */
#include "game/fx/audio/LoopAudioCtrl.h"

#include "engine/audio/AudioSource.h"
#include "game/core/events/Events.h"
#include "game/fx/audio/AudioController.h"

namespace game {

REGISTER_CLASS(EffectevoCtrl);
REGISTER_CLASS(LoopAudioCtrl);
REGISTER_CLASS(LoopAudioWaitCtrl);

void EffectVolumeFollower::Subscribe() {
    Events::Event_BGMuteAudio.Register({this, &EffectVolumeFollower::MuteAudio});
    Chain<>& volumeChanged = AudioController::Instance().OnEffectVolumeChanged;
    const Callback<> follow{this, &EffectVolumeFollower::ChangeVolume};
    // `LoopAudioCtrl` subscribes each time it is enabled, so handlers would pile up without this
    // check.
    if (!volumeChanged.Contains(follow)) volumeChanged += follow;
}

void EffectVolumeFollower::AudioStart() {
    isMuted = false;
    ChangeVolume();
}

void EffectVolumeFollower::MuteAudio(bool mute) {
    isMuted = mute;
    ChangeVolume();
    // The call is virtual: when the mute ends, a `LoopAudioCtrl` plays its sound again, while the
    // base only restores the volume.
    if (!mute && IsRunning()) AudioStart();
}

void EffectVolumeFollower::ChangeVolume() {
    if (audioSource) audioSource->volume = isMuted ? 0 : AudioController::Instance().EffectVolume();
}

void EffectevoCtrl::OnCreate() {
    audioSource = entity->Get<AudioSource>();
    Subscribe();
    AudioStart();
}

// The first start creates a source that is already playing, and later ones replay it. The base
// call then sets the volume, which the controller leaves untouched on such sources.
void LoopAudioCtrl::AudioStart() {
    if (audioSource) {
        audioSource->Play();
    } else {
        audioSource = AudioController::Instance().PlayReturnAudiosource(audioName, true);
    }
    EffectVolumeFollower::AudioStart();
}

void LoopAudioCtrl::SetLoop(bool value) {
    if (audioSource) audioSource->loop = value;
}

void LoopAudioCtrl::OnEnable() {
    Subscribe();
    AudioStart();
}

void LoopAudioCtrl::OnDisable() {
    if (audioSource) audioSource->Stop();
}

void LoopAudioCtrl::OnDestroy() {
    // The source lives on an entity of its own, which would otherwise outlast this one.
    if (audioSource) audioSource->entity->Destroy();
}

void LoopAudioWaitCtrl::OnEnable() {
    if (waitForSeconds == 0) return LoopAudioCtrl::OnEnable();
    Subscribe();
    delay = Delay::Seconds(waitForSeconds, {this, &LoopAudioWaitCtrl::AudioStart});
}

void LoopAudioWaitCtrl::OnDisable() {
    // A pending delay would otherwise start the sound after the component was disabled.
    delay.Stop();
    LoopAudioCtrl::OnDisable();
}

}  // namespace game
