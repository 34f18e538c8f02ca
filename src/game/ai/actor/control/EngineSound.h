#pragma once

#include "game/data/enums/AIEnums.h"
#include "game/fx/audio/Forward.h"

namespace game {

/// The sound of a machine on the move: cars share a channel, and heavy walkers have a source each. Other kinds of actor
/// make none.
class EngineSound : public Object {
public:
    explicit EngineSound(AISubType kind) : kind(kind) {}

    void JoinTraffic() const;
    /// Only a plain car ever leaves; the trucks are heard until their driver dies.
    void LeaveTraffic() const;

    void StartOwn();
    void StopOwn();
    void PauseOwn(bool paused);

private:
    void ChangeVolume();
    void MuteAudio(bool mute);

    const AISubType kind;
    Weak<AudioSource> audioSource;
    bool isMuted = false;
};

}  // namespace game
