#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/ui/framework/animation/UIAnimationBase.h"

// The panel animations of pages and their parts. Played by themselves they run on game time.
namespace game {

/// Fades its entity.
class FadeAnimation : public UIAnimationBase {
public:
    /// Waits a moment before opening while a new season is pending.
    bool IsPVPMainUI = false;

    void Describe(Fields& fields) override;

private:
    Tween GetOpenAnimation() override;
    Tween GetCloseAnimation() override;
};

/// Wipes the white child "Mask" sideways and shows the child "Main" behind it.
class BlockAnimation : public UIAnimationBase {
protected:
    /// The size of the mask before the wipe.
    virtual Vec2 Folded(Vec2 size) const { return {0, size.y}; }

    float TotalTime = 0.4f;

private:
    void Init() override;
    Tween GetOpenAnimation() override;
    Tween GetCloseAnimation() override;

    Weak<CanvasGroup> content;
    Weak<Image> mask;
    Vec2 initSize{0};
};

/// The same upwards.
class BlockPopupAnimation : public BlockAnimation {
public:
    void Describe(Fields& fields) override;

private:
    Vec2 Folded(Vec2 size) const override { return {size.x, 0}; }
};

/// Widens `ContentRect` from nothing under a white flash.
class WidthAnimation : public UIAnimationBase {
public:
    Weak<Entity> ScaleContent;
    Weak<Widget> ContentRect;
    Weak<Image> MaskImage;
    float ScaleWidth = 0.4f;
    float DelayFade = 0.2f;
    float FadeTime = 0.2f;

    void Describe(Fields& fields) override;

private:
    void Init() override { contentSize = ContentRect->SizeDelta(); }
    Tween GetOpenAnimation() override;
    Tween GetCloseAnimation() override;

    Vec2 contentSize{0};
    Tween lastOpening;
};

/// Fades a bottom bar while a light sweeps along it.
class BottomAnimation : public UIAnimationBase {
public:
    Weak<Widget> ImageMask;
    Weak<CanvasGroup> BottomCanvasGroup;
    float FadeDelay = 0.2f;
    float FadeTotaleTimer = 0.2f;
    float MoveTotaleTimer = 0.4f;

    void Describe(Fields& fields) override;

private:
    void Init() override;
    Tween GetOpenAnimation() override;
    Tween GetCloseAnimation() override;
    Tween Sweep();
};

/// Lets the children of `Content` rise one after another.
class FileBottomAnimation : public UIAnimationBase {
public:
    bool isShowBg = true;
    Weak<Image> BottomBGImage;
    Weak<Entity> Content;

    void Describe(Fields& fields) override;

private:
    Tween GetOpenAnimation() override;
    Tween GetCloseAnimation() override;
    List<Ref<Entity>> ActiveRows() const;
};

/// Darkens the child "Mask_Black" on closing.
class MaskAnimation : public UIAnimationBase {
public:
    float maskFade = 1;

    void Describe(Fields& fields) override;

private:
    void Init() override { mask = entity->Find("Mask_Black")->Get<Image>(); }
    Tween GetOpenAnimation() override;
    Tween GetCloseAnimation() override;

    Weak<Image> mask;
};

}  // namespace game
