#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/controls/Slider.h"
#include "game/Prelude.h"

namespace game {

/// A health bar that flashes the part just lost.
class SliderValueChange : public Component {
public:
    Weak<Slider> mainSlider;
    /// Its fill is the flash.
    Weak<RangeSlider> secondSlider;
    Color color{1, 1, 1, 1};
    float whiteShowTime = 0.1f, whiteHideTime = 0.3f, sizeChangeTime = 0.3f;
    Ease whiteShowEase = Ease::OutQuad, whiteHideEase = Ease::OutQuad, sizeChangeEase = Ease::OutQuad;
    Vec3 endSize{1};

    /// From 0 to 1.
    void ChangeValue(float value);
    /// Without a flash.
    void ShowValue(float value) { mainSlider->SetValue(currentValue = lastValue = value); }
    /// Counts as full, without showing it.
    void ResetValue() { currentValue = lastValue = 1; }
    void SetValue() { mainSlider->SetValue(currentValue); }
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void ResetWhiteBar();
    Ref<Image> whiteImg() const { return secondSlider->fill->Get<Image>(); }

    float currentValue = 1;
    float lastValue = 1;
    Tween mSequence;
};

/// The effects of a boss's shield bar, beside its `SliderValueChange`.
class ShieldBarAnimation : public Component {
public:
    Weak<Entity> emptyEff, brokenEff, hurtEff, chargeEff;

    void PlayOrHideEmptyEff(bool show) { emptyEff->SetActive(show); }
    void PlayOrHideBrokenEff(bool show) { brokenEff->SetActive(show); }
    void PlayOrHideHurtEff(bool show) { hurtEff->SetActive(show); }
    void PlayOrHideChargeEff(bool show) { chargeEff->SetActive(show); }
    void FillShieldBar() { entity->Get<SliderValueChange>()->SetValue(); }
    void Describe(Fields& fields) override { FIELDS(emptyEff, brokenEff, hurtEff, chargeEff); }
};

}  // namespace game
