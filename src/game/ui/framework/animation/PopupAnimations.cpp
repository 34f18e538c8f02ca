/*
 * Builds the tweens of pop-ups, all on unscaled time, so that they still play while game time
 * stands still. Framed pop-ups share `ShowContent`, which restores the frame, and `Collapse`,
 * which swells, fades and shrinks it; since a closing leaves the frame small and clear, each
 * opening has to restore it first. The darkening of the background may run in a tween of its own
 * beside the sequence, and a closing has to stop it before it fades the same image. The last two
 * animations merely scale their content, one of them with a fade.
 */
#include "game/ui/framework/animation/PopupAnimations.h"

namespace game {

REGISTER_CLASS(PopupAnimation);
REGISTER_CLASS(SilkItemAnimation);
REGISTER_CLASS(BuyWeaponPartAnimation);
REGISTER_CLASS(ScaleAnimation);
REGISTER_CLASS(OnlyScaleAnimation);

namespace {

// The height of the thin bar from which a frame unfolds.
constexpr float kBarHeight = 10;
constexpr float kStrongMaskAlpha = 0.9f;
constexpr float kDarkenSeconds = 1;
constexpr float kMaskStaggerSeconds = 0.1f;
constexpr float kSwollenScale = 1.1f;
constexpr float kCollapsedScale = 0.5f;

constexpr float kScaleFadeSeconds = 0.2f;
constexpr float kArrivingScale = 0.6f;
constexpr float kLeavingScale = 1.2f;

}  // namespace

// FramedPopupAnimation

void FramedPopupAnimation::Describe(Fields& fields) {
    UIAnimationBase::Describe(fields);
    FIELDS(ScaleContent, ContentCanvasGroup, ContentRect, contentSize, CloseScaleTime1, CloseScaleTime2, CloseFadeTime);
    OPTIONAL_FIELDS(BGMaskImage);
}

void FramedPopupAnimation::Init() {
    // A size set in the fields wins; zero in both axes means that the frame's own size is taken.
    // This has to happen before an opening shrinks the frame.
    if (contentSize == Vec2(0)) contentSize = ContentRect->SizeDelta();
}

void FramedPopupAnimation::ShowContent() {
    ScaleContent->SetLocalScale(Vec3(1));
    ContentRect->SetSizeDelta(contentSize);
    ContentCanvasGroup->alpha = 1;
}

Tween FramedPopupAnimation::Collapse(const Ref<Image>& mask) {
    const TweenSequence steps = Closing();
    float start = ClosePreDelay;
    steps.Insert(start, ScaleContent->TweenScale(kSwollenScale, CloseScaleTime1));
    steps.Insert(start, ContentCanvasGroup->TweenAlpha(0, CloseFadeTime));
    for (const Ref<Image>& fading : {BGMaskImage.Lock(), mask}) {
        if (!fading) continue;
        // Only a mask that exists moves the start on. With no delay the content fades from 0 s,
        // the background from 0.1 s and the extra mask from 0.2 s; without a background the extra
        // mask takes its place at 0.1 s.
        start += kMaskStaggerSeconds;
        steps.Insert(start, fading->TweenAlpha(0, CloseFadeTime));
    }
    // Appended, so the shrinking waits until the swelling and all the fades above are over.
    return steps.Append(ScaleContent->TweenScale(kCollapsedScale, CloseScaleTime2)).SetUnscaled();
}

// PopupAnimation

void PopupAnimation::Describe(Fields& fields) {
    FramedPopupAnimation::Describe(fields);
    FIELDS(MaskImage, POPWhiteMaskAlpha, OpenWidthTime, OpenHeightTime, OpenFadeDelay, OpenFadeTime);
}

Tween PopupAnimation::PlayOpenAnimation() {
    // With `ActiveOpen` off the pop-up is put straight into its final state. The base method is
    // not reached then, so `InitOnce` has to be called here, before `ShowContent` uses
    // `contentSize`.
    if (ActiveOpen) return UIAnimationBase::PlayOpenAnimation();
    InitOnce();
    ShowContent();
    if (BGMaskImage) BGMaskImage->color.a = POPWhiteMaskAlpha;
    return {};
}

TweenSequence PopupAnimation::Unfold(float maskAlpha, float delay) {
    ShowContent();
    ContentRect->SetSizeDelta({0, kBarHeight});
    MaskImage->color = {1, 1, 1, maskAlpha};
    if (BGMaskImage) {
        SettleBackground(0);
        // Kept out of the sequence, so that this full second does not lengthen the opening. It
        // also starts at once, whatever the delay of the frame.
        tweener = BGMaskImage->TweenAlpha(maskAlpha, kDarkenSeconds).SetUnscaled();
    }

    const float start = OpenPreDelay + delay;
    const TweenSequence steps = Opening();
    // The bar widens first, then grows to its height, and the white mask clears a little after
    // that growth has begun. With a start of 0, an `OpenWidthTime` of 0.2 and an `OpenFadeDelay`
    // of 0.1, the height grows from 0.2 s and the mask fades from 0.3 s.
    steps.Insert(start, ContentRect->TweenSizeDelta({contentSize.x, kBarHeight}, OpenWidthTime));
    steps.Insert(start + OpenWidthTime, ContentRect->TweenSizeDelta(contentSize, OpenHeightTime));
    steps.Insert(start + OpenWidthTime + OpenFadeDelay, MaskImage->TweenAlpha(0, OpenFadeTime));
    steps.SetUnscaled();
    return steps;
}

void PopupAnimation::SettleBackground(float alpha) {
    // Stopped before the colour is written, or the darkening would overwrite it on its next step.
    tweener.Kill();
    if (BGMaskImage) BGMaskImage->color = {0, 0, 0, alpha};
}

Tween PopupAnimation::GetCloseAnimation() {
    SettleBackground(POPWhiteMaskAlpha);
    return Collapse();
}

// SilkItemAnimation

void SilkItemAnimation::Describe(Fields& fields) {
    PopupAnimation::Describe(fields);
    FIELDS(SEC_MaskAlpha);
    OPTIONAL_FIELDS(SCE_Mask);
}

Tween SilkItemAnimation::GetOpenAnimation() {
    if (!SCE_Mask) return Unfold(kStrongMaskAlpha, 0);
    SCE_Mask->color = {0, 0, 0, 1};
    // With a second mask the unfolding waits until the first fade of `MaskImage`, down to
    // `SEC_MaskAlpha`, is over. For an `OpenFadeDelay` of 0.1, an `OpenFadeTime` of 0.2 and no
    // pre-delay, that fade runs from 0.1 to 0.3 s and the bar widens from 0.3 s.
    return Unfold(kStrongMaskAlpha, OpenFadeDelay + OpenFadeTime)
        .Insert(OpenFadeDelay, MaskImage->TweenAlpha(SEC_MaskAlpha, OpenFadeTime));
}

Tween SilkItemAnimation::GetCloseAnimation() {
    // The value to which `Unfold` darkened the background here, so the fade out starts where a
    // finished opening ended.
    SettleBackground(kStrongMaskAlpha);
    return Collapse(SCE_Mask);
}

// BuyWeaponPartAnimation

Tween BuyWeaponPartAnimation::PlayOpenAnimation() {
    // Replaces the base method without looking at `ActiveOpen`, so the initialisation that
    // `ShowContent` relies on is done here.
    InitOnce();
    return GetOpenAnimation();
}

Tween BuyWeaponPartAnimation::GetOpenAnimation() {
    ShowContent();
    // The frame stands at full size from the start; only the background is animated. The sequence
    // is made directly and not by `Opening()`.
    const TweenSequence steps(this);
    if (BGMaskImage) {
        BGMaskImage->color = {0, 0, 0, 0};
        steps.Append(BGMaskImage->TweenAlpha(kStrongMaskAlpha, kDarkenSeconds));
    }
    return runingSequenece = steps.SetUnscaled();
}

Tween BuyWeaponPartAnimation::GetCloseAnimation() {
    // The background is not reset, so it fades from whatever darkness it had reached.
    runingSequenece.Kill();
    return Collapse();
}

// ScaleAnimation

void ScaleAnimation::Describe(Fields& fields) {
    UIAnimationBase::Describe(fields);
    FIELDS(Content, curve);
}

Tween ScaleAnimation::GetOpenAnimation() {
    const Ref<CanvasGroup> group = entity->GetOrAdd<CanvasGroup>();
    group->alpha = 0;
    Content->SetLocalScale(Vec3(kArrivingScale));
    return Opening()
        .Append(group->TweenAlpha(1, kScaleFadeSeconds))
        .Join(Content->TweenScale(1, kScaleFadeSeconds).SetEase(curve))
        .SetUnscaled();
}

Tween ScaleAnimation::GetCloseAnimation() {
    const Ref<CanvasGroup> group = entity->GetOrAdd<CanvasGroup>();
    group->alpha = 1;
    // The content grows on past its full size while it fades. It is left at 1.2, and the next
    // opening sets it back to 0.6.
    return Closing()
        .Append(group->TweenAlpha(0, kScaleFadeSeconds))
        .Join(Content->TweenScale(kLeavingScale, kScaleFadeSeconds))
        .SetUnscaled();
}

// OnlyScaleAnimation

void OnlyScaleAnimation::Describe(Fields& fields) {
    UIAnimationBase::Describe(fields);
    FIELDS(Content, curve, time, ImmediatilyShow);
}

Tween OnlyScaleAnimation::GetOpenAnimation() {
    Content->SetLocalScale(Vec3(ImmediatilyShow ? 1 : 0));
    // Shown at once, the content needs no tween and an empty one is returned. The closing still
    // shrinks it over `time`.
    if (ImmediatilyShow) return {};
    return Opening().Insert(0, Content->TweenScale(1, time).SetEase(curve)).SetUnscaled();
}

Tween OnlyScaleAnimation::GetCloseAnimation() {
    return Closing().Insert(0, Content->TweenScale(0, time)).SetUnscaled();
}

}  // namespace game
