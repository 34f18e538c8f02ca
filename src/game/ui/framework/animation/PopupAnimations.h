#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/ui/framework/animation/UIAnimationBase.h"

// The panel animations of pop-ups. They run on real time.
namespace game {

/// What the framed pop-ups share: they close by swelling, fading and collapsing, and may darken what lies behind.
class FramedPopupAnimation : public UIAnimationBase {
public:
    Weak<Entity> ScaleContent;
    Weak<CanvasGroup> ContentCanvasGroup;
    Weak<Widget> ContentRect;
    Weak<Image> BGMaskImage;
    /// The full size of `ContentRect`; measured when left at zero.
    Vec2 contentSize{0};
    float CloseScaleTime1 = 0.05f;
    float CloseScaleTime2 = 0.1f;
    float CloseFadeTime = 0.1f;

    void Describe(Fields& fields) override;

protected:
    void Init() override;
    void ShowContent();
    /// A further `mask` fades after the background.
    Tween Collapse(const Ref<Image>& mask = nullptr);
};

/// Opens as a thin bar and then to full height, under a white flash.
class PopupAnimation : public FramedPopupAnimation {
public:
    Weak<Image> MaskImage;
    /// Of the flash as it starts, and of the background.
    float POPWhiteMaskAlpha = 0.6f;
    float OpenWidthTime = 0.2f;
    float OpenHeightTime = 0.2f;
    float OpenFadeDelay = 0.2f;
    float OpenFadeTime = 0.2f;

    void Describe(Fields& fields) override;
    Tween PlayOpenAnimation() override;

protected:
    Tween GetOpenAnimation() override { return Unfold(POPWhiteMaskAlpha, 0); }
    Tween GetCloseAnimation() override;
    TweenSequence Unfold(float maskAlpha, float delay);
    void SettleBackground(float alpha);

private:
    Tween tweener;
};

/// The same with stronger masks, and an optional second one.
class SilkItemAnimation : public PopupAnimation {
public:
    Weak<Image> SCE_Mask;
    float SEC_MaskAlpha = 0.9f;

    void Describe(Fields& fields) override;

private:
    Tween GetOpenAnimation() override;
    Tween GetCloseAnimation() override;
};

/// Is there at once, while the background darkens.
class BuyWeaponPartAnimation : public FramedPopupAnimation {
public:
    Tween PlayOpenAnimation() override;

private:
    Tween GetOpenAnimation() override;
    Tween GetCloseAnimation() override;

    Tween runingSequenece;
};

/// Fades its entity while `Content` grows.
class ScaleAnimation : public UIAnimationBase {
public:
    Weak<Entity> Content;
    Curve curve;

    void Describe(Fields& fields) override;

private:
    Tween GetOpenAnimation() override;
    Tween GetCloseAnimation() override;
};

/// Grows `Content` from nothing.
class OnlyScaleAnimation : public UIAnimationBase {
public:
    Weak<Entity> Content;
    Curve curve;
    float time = 0.2f;
    bool ImmediatilyShow = false;

    void Describe(Fields& fields) override;

private:
    Tween GetOpenAnimation() override;
    Tween GetCloseAnimation() override;
};

}  // namespace game
