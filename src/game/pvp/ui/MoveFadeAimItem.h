#pragma once

#include "engine/ui/Forward.h"
#include "game/ui/framework/UIViewPartBase.h"

namespace game {

/// A row of a result window that fades in while it slides from an offset to where the layout put it, on the real
/// clock, so that it plays while the game stands still.
class MoveFadeAimItem : public WidgetComponent {
public:
    /// Where the row rests.
    Vec3 fromPosition{0};
    Weak<CanvasGroup> canvasGroup;
    /// Where it starts, from its rest.
    Vec3 offsetMove{-60, 0, 0};
    float animTime = 0.2f;
    float delay = 0;

    void Describe(Fields& fields) override;
    /// Takes the row's place as its rest, as after a new layout.
    void ResetFromPosition();
    void ToPrePlayAnim();
    void PlayAnim() { Play(true); }
    void PlayAnimNoAudio() { Play(false); }
    void SetToEnd();
    void ResetAnim() { SetToEnd(); }
    bool IsPlaying() const;

private:
    void OnCreate() override;
    void Play(bool withAudio);
    Ref<CanvasGroup> Group();
    void Place(Vec3 position);
    Tween tween;
};

}  // namespace game
