#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// The side that a partly filled image grows from, or for the radial ones the direction in which it turns.
ENUM(FillMethod, FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise);

/// Shows a sprite, or plain colour without one. A sprite with a border is nine-sliced.
class Image : public Graphic {
public:
    /// Above 0, pointers pass where the sprite is more transparent than this.
    float alphaHitThreshold = 0;

    void Describe(Fields& fields) override;

    const Ref<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(const Ref<Sprite>& sprite);
    /// Gives the widget the size of the sprite.
    void SetNativeSize();
    /// Whether the sprite keeps its proportions inside the rectangle instead of stretching.
    void SetPreserveAspect(bool preserve);
    /// How many of the sprite's pixels make one unit of the canvas: below 1 its nine-slice border is drawn wider,
    /// until the border fills the rectangle, and above 1 narrower.
    float PixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
    void SetPixelsPerUnitMultiplier(float multiplier);

    /// The share that is shown, from 0 to 1.
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    /// A radial fill starts `startDegrees` clockwise from the top and, when full, covers `arcDegrees`.
    void SetFillMethod(FillMethod method, float startDegrees = 0, float arcDegrees = 360);
    Tween TweenFillAmount(float to, float seconds);

    float PreferredWidth() const override;
    float PreferredHeight() const override;
    bool HitTest(Vec2 localPoint) const override;
    void Draw(Overlay& overlay, const DrawState& state) override;

protected:
    void FillMesh(Triangles& mesh) override;
    Ref<Texture> MainTexture() const override;
    std::optional<Rect> OpaqueRect() const override;

private:
    Rect DrawnRect() const;
    Vec2 PreferredSize() const;
    /// The parts of the sprite that the mesh may leave out.
    std::span<const Rect> ClearBands() const;
    float BorderScale() const;
    /// Over the stretched middle of the sprite, on the axis that shrinks it most.
    float TexelsPerPixel(const Mat4& pose) const;

    Ref<Sprite> sprite_;
    bool preserveAspect_ = false;
    float pixelsPerUnitMultiplier_ = 1;
    FillMethod fillMethod_ = FillMethod::FromLeft;
    float fillAmount_ = 1;
    float fillStart_ = 0;
    float fillArc_ = 360;
    float drawnFillAmount_ = 1;
    /// Whether it was last drawn where only the largest level of its texture is read, its texels sampled as they are.
    bool readsLargestLevel_ = false;
};

/// Shows a whole texture, such as one that a camera draws into.
class RawImage : public Graphic {
public:
    Ref<Texture> texture;

    void Describe(Fields& fields) override;

    Rect UvRect() const { return uvRect_; }
    void SetUvRect(const Rect& uvRect);

protected:
    void FillMesh(Triangles& mesh) override;
    Ref<Texture> MainTexture() const override { return texture; }

private:
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
