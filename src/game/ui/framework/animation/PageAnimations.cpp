/*
 * Builds the opening and closing tweens of pages. An opening first puts its targets into their
 * starting state, at once and not as part of the tween, and then adds its steps to the sequence
 * from `Opening()`; a closing does the same with `Closing()`. Sizes that the tweens overwrite are
 * saved in `Init`, which therefore has to run before the first opening. Times given to `Insert`
 * count from the start of the sequence, which is why they add `OpenPreDelay` themselves, while
 * `Append` follows what is already there.
 */
#include "game/ui/framework/animation/PageAnimations.h"

#include "game/net/season/SeasonSystem.h"
#include "game/ui/framework/fitting/RootCanvas.h"

namespace game {

REGISTER_CLASS(FadeAnimation);
REGISTER_CLASS(BlockAnimation);
REGISTER_CLASS(BlockPopupAnimation);
REGISTER_CLASS(WidthAnimation);
REGISTER_CLASS(BottomAnimation);
REGISTER_CLASS(FileBottomAnimation);
REGISTER_CLASS(MaskAnimation);

namespace {

constexpr float kFadeSeconds = 0.4f;
constexpr float kQuickSeconds = 0.2f;
constexpr float kFlashAlpha = 0.9f;
constexpr float kWipeAlpha = 229.0f / 255;
// Where a row starts, below its resting place at y 0.
constexpr float kRowDrop = -200;
constexpr float kRowStaggerSeconds = 0.07f;

}  // namespace

// FadeAnimation

void FadeAnimation::Describe(Fields& fields) {
    UIAnimationBase::Describe(fields);
    FIELDS(IsPVPMainUI);
}

Tween FadeAnimation::GetOpenAnimation() {
    // For the flagged page the delay is worked out afresh at each opening and overwrites the
    // field. It has to be set before `Opening()` is called.
    if (IsPVPMainUI) OpenPreDelay = SeasonSystem::Instance().HaveNewSeason() ? 1 : 0;
    const Ref<CanvasGroup> group = entity->GetOrAdd<CanvasGroup>();
    group->alpha = 0;
    return Opening().Append(group->TweenAlpha(1, kFadeSeconds));
}

Tween FadeAnimation::GetCloseAnimation() {
    const Ref<CanvasGroup> group = entity->GetOrAdd<CanvasGroup>();
    // A closing starts from full alpha, even if it cuts an opening fade short.
    group->alpha = 1;
    return Closing().Append(group->TweenAlpha(0, kFadeSeconds));
}

// BlockAnimation

void BlockAnimation::Init() {
    content = entity->Find("Main")->GetOrAdd<CanvasGroup>();
    mask = entity->Find("Mask")->Get<Image>();
    // Read once, before any wipe: both animations change the size of the mask, so a later reading
    // could return a folded one. The mask is then switched on, so the prefab may keep it hidden.
    initSize = mask->GetWidget()->SizeDelta();
    mask->entity->SetActive(true);
}

Tween BlockAnimation::GetOpenAnimation() {
    content->alpha = 0;
    mask->color = {1, 1, 1, kWipeAlpha};
    mask->GetWidget()->SetSizeDelta(Folded(initSize));
    // The content starts to appear when the wipe is half done. With a `TotalTime` of 0.4 and no
    // delay, the mask grows from 0 to 0.4 s and fades out from 0.2 to 0.4 s, while the content
    // fades in from 0.2 to 0.6 s, so the whole takes 0.6 s.
    const float halfway = OpenPreDelay + TotalTime / 2;
    return Opening()
        .Append(mask->GetWidget()->TweenSizeDelta(initSize, TotalTime))
        .Insert(halfway, mask->TweenAlpha(0, TotalTime / 2))
        .Insert(halfway, content->TweenAlpha(1, TotalTime));
}

Tween BlockAnimation::GetCloseAnimation() {
    // The opening left the mask clear, so it starts clear at full size. It flashes up in the first
    // half, while the content fades, and ends still bright but folded to nothing, hence unseen.
    mask->color = {1, 1, 1, 0};
    mask->GetWidget()->SetSizeDelta(initSize);
    return Closing()
        .Append(mask->GetWidget()->TweenSizeDelta(Folded(initSize), TotalTime))
        .Join(mask->TweenAlpha(kFlashAlpha, TotalTime / 2))
        .Join(content->TweenAlpha(0, TotalTime / 2));
}

void BlockPopupAnimation::Describe(Fields& fields) {
    UIAnimationBase::Describe(fields);
    // Only this variant exposes `TotalTime` as a field; a plain `BlockAnimation` keeps the default
    // of its class.
    FIELDS(TotalTime);
}

// WidthAnimation

void WidthAnimation::Describe(Fields& fields) {
    UIAnimationBase::Describe(fields);
    FIELDS(ScaleContent, ContentRect, MaskImage, ScaleWidth, DelayFade, FadeTime);
}

Tween WidthAnimation::GetOpenAnimation() {
    // An earlier opening that still runs would pull at the same width and alpha, so it is stopped
    // before they are reset.
    lastOpening.Kill();
    ScaleContent->SetLocalScale(Vec3(1));
    ContentRect->SetSizeDelta({0, ContentRect->SizeDelta().y});
    MaskImage->color = {1, 1, 1, kFlashAlpha};
    lastOpening = Opening()
                      .Append(ContentRect->TweenSizeDelta(contentSize, ScaleWidth))
                      .Insert(OpenPreDelay + DelayFade, MaskImage->TweenAlpha(0, FadeTime));
    return lastOpening;
}

Tween WidthAnimation::GetCloseAnimation() {
    return Closing().Append(ContentRect->TweenSizeDelta({0, contentSize.y}, ScaleWidth));
}

// BottomAnimation

void BottomAnimation::Describe(Fields& fields) {
    UIAnimationBase::Describe(fields);
    FIELDS(BottomCanvasGroup, FadeDelay, FadeTotaleTimer, MoveTotaleTimer);
    OPTIONAL_FIELDS(ImageMask);
}

void BottomAnimation::Init() {
    if (ImageMask) ImageMask->Get<Image>()->color.a = kFlashAlpha;
}

Tween BottomAnimation::Sweep() {
    // The light is optional. Without it the callers hand an empty tween to their sequence.
    if (!ImageMask) return {};
    ImageMask->SetAnchoredX(0);
    return ImageMask->TweenAnchoredX(2 * RootCanvas::Width, MoveTotaleTimer);
}

Tween BottomAnimation::GetOpenAnimation() {
    BottomCanvasGroup->alpha = 0;
    // With the default times and no delay, the light sweeps from 0 to 0.4 s and the bar fades in
    // from 0.2 to 0.4 s, so both end together.
    return Opening().Append(Sweep()).Insert(OpenPreDelay + FadeDelay,
                                            BottomCanvasGroup->TweenAlpha(1, FadeTotaleTimer));
}

Tween BottomAnimation::GetCloseAnimation() {
    BottomCanvasGroup->alpha = 1;
    // Both start together here, so the sweep, 0.4 s by default, outlasts the fade of 0.2 s and
    // sets the length of the closing.
    return Closing().Append(BottomCanvasGroup->TweenAlpha(0, FadeTotaleTimer)).Join(Sweep());
}

// FileBottomAnimation

void FileBottomAnimation::Describe(Fields& fields) {
    UIAnimationBase::Describe(fields);
    FIELDS(isShowBg, Content);
    OPTIONAL_FIELDS(BottomBGImage);
}

List<Ref<Entity>> FileBottomAnimation::ActiveRows() const {
    // A row counts by its own switch, whether or not its parents are active. The list is taken
    // when an animation is built, so rows that are switched on later are not in it.
    return Content->Children().Where([](const Ref<Entity>& row) { return row->IsActiveSelf(); });
}

Tween FileBottomAnimation::GetOpenAnimation() {
    const TweenSequence steps = Opening();
    // `BottomBGImage` is an optional field, but it has to be set whenever `isShowBg` is.
    if (isShowBg) steps.Append(BottomBGImage->TweenAlpha(1, kFadeSeconds));
    float start = isShowBg ? OpenPreDelay : 0;
    for (const Ref<Entity>& row : ActiveRows()) {
        const Ref<CanvasGroup> group = row->GetOrAdd<CanvasGroup>();
        // Every row is hidden and lowered now, not at its own start, so that none is seen waiting
        // in place. Without a background, three rows start at 0, 0.07 and 0.14 s, and the last
        // arrives at 0.34 s.
        group->alpha = 0;
        row.As<Widget>()->SetAnchoredY(kRowDrop);
        steps.Insert(start, row.As<Widget>()->TweenAnchoredY(0, kQuickSeconds));
        steps.Insert(start, group->TweenAlpha(1, kQuickSeconds));
        start += kRowStaggerSeconds;
    }
    return steps;
}

Tween FileBottomAnimation::GetCloseAnimation() {
    const TweenSequence steps = Closing();
    if (isShowBg) steps.Append(BottomBGImage->TweenAlpha(0, kFadeSeconds));
    for (const Ref<Entity>& row : ActiveRows()) {
        // The rows leave together, without the stagger of the opening. Their alpha stays at 0
        // until the next opening sets them up again.
        steps.Insert(isShowBg ? ClosePreDelay : 0, row->GetOrAdd<CanvasGroup>()->TweenAlpha(0, kFadeSeconds));
    }
    return steps;
}

// MaskAnimation

void MaskAnimation::Describe(Fields& fields) {
    UIAnimationBase::Describe(fields);
    FIELDS(maskFade);
}

Tween MaskAnimation::GetOpenAnimation() {
    // Clears the darkness that the last closing left on the mask.
    mask->color = {0, 0, 0, 0};
    return Opening().Insert(kQuickSeconds, mask->TweenAlpha(0, kQuickSeconds));
}

Tween MaskAnimation::GetCloseAnimation() { return Closing().Insert(0, mask->TweenAlpha(maskFade, kQuickSeconds)); }

}  // namespace game
