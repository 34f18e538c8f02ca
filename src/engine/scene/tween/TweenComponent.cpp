/*
 * Builds a tween from a component's authored fields and keeps the handle for the playback methods
 * to steer. Handle makes the tween when the component is created or on an earlier call, and makes
 * a new one if the old one has been killed while the component lives.
 */
#include "engine/scene/tween/TweenComponent.h"

#include "engine/base/Classes.h"
#include "engine/base/Methods.h"

namespace engine {

void TweenComponent::Describe(Fields& fields) {
    FIELDS(duration, delay, ease, curve, loops, loopType, autoPlay, unscaled, relative, from);
}

void TweenComponent::DescribeMethods(Methods& methods) {
    METHOD(Play);
    METHOD(PlayBackwards);
    METHOD(Pause);
    METHOD(Restart);
    METHOD(Rewind);
}

Tween TweenComponent::Handle() {
    // OnDestroy kills the tween, so without the second test a late call would start a new one.
    if (tween_ || IsDestroyed()) return tween_;
    tween_ = Create()
                 .KeepAfterCompletion()
                 .SetDelay(delay)
                 .SetLoops(loops, loopType)
                 .SetUnscaled(unscaled)
                 .SetRelative(relative);
    if (ease != Ease::Unset) tween_.SetEase(ease);
    // The curve comes second because setting an ease clears it. An empty curve leaves the ease in
    // force.
    tween_.SetEase(curve);
    if (from) tween_.From();
    if (!autoPlay) tween_.Pause();
    return tween_;
}

namespace {

/// The kinds that act on the entity's local pose.
class PoseTween : public TweenComponent {
public:
    Vec3 to;

    void Describe(Fields& fields) override {
        TweenComponent::Describe(fields);
        FIELDS(to);
    }
};

class MoveTween : public PoseTween {
    Tween Create() override { return entity->TweenLocalPosition(to, duration); }
};

class RotateTween : public PoseTween {
    Tween Create() override { return entity->TweenLocalRotation(to, duration); }
};

class ScaleTween : public PoseTween {
    Tween Create() override { return entity->TweenScale(to, duration); }
};

}  // namespace

REGISTER_CLASS(MoveTween);
REGISTER_CLASS(RotateTween);
REGISTER_CLASS(ScaleTween);

}  // namespace engine
