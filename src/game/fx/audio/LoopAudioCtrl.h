#pragma once

#include "game/fx/audio/AudioName.h"
#include "game/fx/audio/Forward.h"

namespace game {

/// Keeps a source that is no channel at the effect volume, and silent during a cut-scene that has its own sound.
class EffectVolumeFollower : public Component {
public:
    virtual void AudioStart();
    void MuteAudio(bool mute);

protected:
    /// Twice is as once.
    void Subscribe();

    Weak<AudioSource> audioSource;

private:
    void ChangeVolume();

    bool isMuted = false;
};

/// Does so for the source on its own entity.
class EffectevoCtrl : public EffectVolumeFollower {
    void OnCreate() override;
};

/// Loops a sound while it is enabled.
class LoopAudioCtrl : public EffectVolumeFollower {
public:
    AudioName audioName = AudioName::None;

    /// From the beginning.
    void AudioStart() override;
    void SetLoop(bool value);

    void Describe(Fields& fields) override { FIELDS(audioName); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnDestroy() override;
};

/// The same after a delay.
class LoopAudioWaitCtrl : public LoopAudioCtrl {
public:
    float waitForSeconds = 0;

    void Describe(Fields& fields) override {
        LoopAudioCtrl::Describe(fields);
        FIELDS(waitForSeconds);
    }

private:
    void OnEnable() override;
    void OnDisable() override;

    RoutineHandle delay;
};

}  // namespace game
