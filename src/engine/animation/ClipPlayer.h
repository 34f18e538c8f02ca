#pragma once

#include "engine/animation/AnimationClip.h"

namespace engine {

/// Plays a single clip, for props and widgets that need no states. The last pose stays when it ends or is disabled.
class ClipPlayer : public Component {
public:
    Ref<AnimationClip> clip;
    bool playOnEnable = true;
    float speed = 1;
    bool unscaledTime = false;

    /// From the start.
    void Play();
    void Stop() { playing_ = false; }
    bool IsPlaying() const { return playing_; }
    /// Plays on and poses the nodes now, as every frame does.
    void Advance(float seconds);

    void Describe(Fields& fields) override { FIELDS(clip, playOnEnable, speed, unscaledTime); }

private:
    void OnEnable() override;
    void OnDisable() override;

    float elapsed_ = 0;
    bool playing_ = false;
};

}  // namespace engine
