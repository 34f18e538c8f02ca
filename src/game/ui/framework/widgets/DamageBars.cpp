/*
 * Moves a health bar at once and lays a flash over the stretch it has just left. The flash takes
 * its range from `lastValue`, then turns white, fades out and is reset for the next change.
 */
#include "game/ui/framework/widgets/DamageBars.h"

namespace game {
namespace {

constexpr Color kUnseen{0, 0, 0, 0};

}  // namespace

REGISTER_CLASS(SliderValueChange);
REGISTER_CLASS(ShieldBarAnimation);

void SliderValueChange::Describe(Fields& fields) {
    FIELDS(mainSlider, secondSlider, color, whiteShowTime, whiteShowEase, whiteHideTime, whiteHideEase);
    FIELDS(endSize, sizeChangeTime, sizeChangeEase);
}

void SliderValueChange::OnEnable() {
    whiteImg()->color = kUnseen;
    // The bar's present value becomes the starting point, so the next flash covers only what
    // changes from here.
    lastValue = mainSlider->Value();
}

void SliderValueChange::ChangeValue(float value) {
    currentValue = Clamp01(value);
    SetValue();
    // A drop from 0.8 to 0.5 flashes the range 0.5 to 0.8 and leaves 0.5 as the next `lastValue`.
    secondSlider->SetRange(currentValue, std::exchange(lastValue, currentValue));

    const Ref<Image> flash = whiteImg();
    flash->color = color;
    flash->entity->TweenScale(endSize, sizeChangeTime).SetEase(sizeChangeEase);
    mSequence = TweenSequence(this)
                    .Append(flash->TweenColor(Color::kWhite, whiteShowTime).SetEase(whiteShowEase))
                    .Append(flash->TweenColor(kUnseen, whiteHideTime).SetEase(whiteHideEase))
                    .OnComplete({this, &SliderValueChange::ResetWhiteBar});
}

void SliderValueChange::ResetWhiteBar() {
    whiteImg()->color = kUnseen;
    whiteImg()->entity->SetLocalScale(Vec3(1));
    mSequence.Kill();
}

}  // namespace game
