// The kinds of TweenComponent that act on widgets and graphics.
#include "engine/scene/tween/TweenComponent.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

// Adds a target value to the common tween fields; each subclass only chooses what Create animates
// towards it.
template <class T>
class TweenTo : public TweenComponent {
public:
    T to{};

    void Describe(Fields& fields) override {
        TweenComponent::Describe(fields);
        FIELDS(to);
    }
};

/// Fades the entity's canvas group or, without one, its graphic.
class FadeTween : public TweenTo<float> {
    Tween Create() override {
        // A canvas group takes precedence, and the graphic's own alpha is then left alone.
        if (const auto group = entity->Get<CanvasGroup>()) return group->TweenAlpha(to, duration);
        return entity->Get<Graphic>()->TweenAlpha(to, duration);
    }
};

class ColorTween : public TweenTo<Color> {
    Tween Create() override { return entity->Get<Graphic>()->TweenColor(to, duration); }
};

// Needs an Image rather than any graphic, since the fill amount belongs to Image.
class FillTween : public TweenTo<float> {
    Tween Create() override { return entity->Get<Image>()->TweenFillAmount(to, duration); }
};

// The target is an offset from the anchors, not a local position, so it stays meaningful when the
// parent has another size.
class SlideTween : public TweenTo<Vec2> {
    Tween Create() override { return entity.As<Widget>()->TweenAnchoredPosition(to, duration); }
};

// On a stretched axis the target is relative to the anchors' span: 0 fills the span instead of
// shrinking the widget to nothing.
class SizeTween : public TweenTo<Vec2> {
    Tween Create() override { return entity.As<Widget>()->TweenSizeDelta(to, duration); }
};

}  // namespace

REGISTER_CLASS(FadeTween);
REGISTER_CLASS(ColorTween);
REGISTER_CLASS(FillTween);
REGISTER_CLASS(SlideTween);
REGISTER_CLASS(SizeTween);

}  // namespace engine
