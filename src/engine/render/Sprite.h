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

    void Describe(Fields& fields) override { FIELDS(texture, rect, border, density); }
};

}  // namespace engine
