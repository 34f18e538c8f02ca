#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// A tween that a prefab authors. It can be restarted and played backwards for as long as the component lives.
/// Each kind is a registered subclass that adds its end value and overrides `Create`.
class TweenComponent : public Component {
public:
    float duration = 1;
    float delay = 0;
    Ease ease = Ease::Unset;
    Curve curve;    ///< Takes the place of `ease` when it has keys.
    int loops = 1;  ///< Or Tween::kForever.
    LoopType loopType = LoopType::Restart;
    bool autoPlay = true;
    bool unscaled = false;
    bool relative = false;
    bool from = false;

    void Describe(Fields& fields) override;
    void DescribeMethods(Methods& methods) override;

    /// The tween, made at the first need.
    Tween Handle();
    void Play() { Handle().PlayForward(); }
    void PlayBackwards() { Handle().PlayBackwards(); }
    void Pause() { Handle().Pause(); }
    void Restart() { Handle().Restart(); }
    void Rewind() { Handle().Rewind(); }

protected:
    /// The bare tween, lasting `duration`; the other settings are applied to it afterwards.
    virtual Tween Create() = 0;

    void OnCreate() override { Handle(); }
    void OnDestroy() override { tween_.Kill(); }

private:
    Tween tween_;
};

}  // namespace engine
