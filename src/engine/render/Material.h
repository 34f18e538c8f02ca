#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/render/Texture.h"

namespace engine {

ENUM(BlendMode, Opaque, Alpha, Additive);

/// GLSL that changes a pixel's colour: it defines `vec4 Shade(vec4 color)`. See docs/content/materials.md.
class Shader : public Asset {
public:
    std::string source;

    void Describe(Fields& fields) override { FIELDS(source); }
};

/// How a surface is drawn: a few switches, an optional shader, and named properties for it.
class Material : public Asset {
public:
    /// The properties that act without a shader. The first two multiply the colour and the third adds to it.
    static constexpr std::string_view kColor = "_Color";
    static constexpr std::string_view kTintColor = "_TintColor";
    static constexpr std::string_view kEmissionColor = "_EmissionColor";
    static constexpr std::string_view kMainTexture = "_MainTex";
    static constexpr std::string_view kMainTextureTransform = "_MainTex_ST";

    Ref<Shader> shader;
    BlendMode blend = BlendMode::Opaque;
    bool lit = true;
    bool fog = true;
    bool doubleSided = false;
    /// Off shows through walls.
    bool depthTest = true;

    Material() = default;
    explicit Material(const Ref<Shader>& withShader) : shader(withShader) {}
    /// Shared, so change only a `Clone`. Lit, opaque vertex colours.
    static Ref<Material> Standard();
    /// Shared likewise. Two-sided and without light.
    static Ref<Material> Unlit(BlendMode blend = BlendMode::Alpha);

    /// A property that was never set reads as zero, or as whatever leaves the picture unchanged if it is named above.
    Vec4 GetVector(std::string_view property) const;
    float GetFloat(std::string_view property) const { return GetVector(property).x; }
    Color GetColor(std::string_view property = kColor) const;
    Ref<Texture> GetTexture(std::string_view property = kMainTexture) const;

    void SetVector(std::string_view property, Vec4 value);
    void SetFloat(std::string_view property, float value) { SetVector(property, {value, 0, 0, 0}); }
    void SetColor(std::string_view property, const Color& value);
    void SetTexture(std::string_view property, const Ref<Texture>& texture);
    /// These two set the halves of the vector "<property>_ST".
    void SetTextureScale(std::string_view property, Vec2 scale);
    void SetTextureOffset(std::string_view property, Vec2 offset);

    void Describe(Fields& fields) override;
    void OnLoaded() override;

private:
    OrderedMap<std::string, Vec4> values_;
    OrderedMap<std::string, Ref<Texture>> textures_;
};

}  // namespace engine
