#pragma once

#include "engine/render/Texture.h"

namespace engine {

/// A rectangle of a texture, usually of an atlas.
class Sprite : public Asset {
public:
    Ref<Texture> texture;
    /// In the texture's pixels, from its bottom left.
    Rect rect;
    /// The edges that nine-slicing does not stretch, in design units: left, bottom, right, top.
    Vec4 border{0};
    /// The texture's pixels per design unit.
    float density = 1;

    Sprite() = default;
    /// Shows all of a texture.
    explicit Sprite(const Ref<Texture>& whole) : texture(whole), rect(0, 0, whole->Width(), whole->Height()) {}

    /// The natural size, in design units.
    Vec2 Size() const { return Vec2(rect.width, rect.height) / density; }
    Rect UvRect() const;
    /// Bands of a transparent middle, from the bottom up, in the texture's uv: every sample taken inside them reads
    /// as fully transparent, so that a picture over the whole screen, such as a vignette, need not fill its middle.
    /// Empty when the middle shows something. Both hold wherever the full-size picture alone is sampled, as where the
    /// sprite is drawn at its texels' size or larger.
    const std::vector<Rect>& ClearMiddle() const;
    /// The part of the middle, between the borders, in the texture's uv, where every sample reads as fully opaque;
    /// none when some of the middle is not.
    std::optional<Rect> SolidMiddle() const;

    void Describe(Fields& fields) override { FIELDS(texture, rect, border, density); }

private:
    /// What the bands were found for: the texture, its revision and the rectangle.
    struct ClearMiddleSource {
        const Texture* texture = nullptr;
        uint32_t revision = 0;
        Rect rect;

        bool operator==(const ClearMiddleSource&) const = default;
    };

    mutable std::vector<Rect> clearMiddle_;
    mutable std::optional<ClearMiddleSource> clearMiddleSource_;
    mutable std::optional<Rect> solidMiddle_;
    mutable std::optional<ClearMiddleSource> solidMiddleSource_;
    mutable Vec4 solidMiddleBorder_{0};
};

}  // namespace engine
