/*
 * Stores a material's properties by name and answers for those never set with neutral values.
 * Colours and floats travel as vectors, and a texture's scale and offset share one vector under
 * the texture's name with a suffix. The built-in materials are made on first use and then shared
 * by all callers.
 */
#include "engine/render/Material.h"

namespace engine {
namespace {

constexpr std::string_view kTransformSuffix = "_ST";

std::string TransformOf(std::string_view texture) { return fmt::format("{}{}", texture, kTransformSuffix); }

Ref<Material> MakeUnlit(BlendMode blend) {
    const auto material = New<Material>();
    material->blend = blend;
    material->lit = false;
    material->doubleSided = true;
    return material;
}

}  // namespace

REGISTER_CLASS(Shader);
REGISTER_CLASS(Material);

void Material::Describe(Fields& fields) {
    FIELDS(shader, blend, lit, fog, doubleSided, depthTest);
    fields.Add("values", values_);
    fields.Add("textures", textures_);
}

Ref<Material> Material::Standard() {
    static const Ref<Material> standard = New<Material>();
    return standard;
}

Ref<Material> Material::Unlit(BlendMode blend) {
    // The order must follow `BlendMode`, whose value is the index: `Additive` is 2, the third.
    static const Ref<Material> byBlend[] = {MakeUnlit(BlendMode::Opaque), MakeUnlit(BlendMode::Alpha),
                                            MakeUnlit(BlendMode::Additive)};
    return byBlend[static_cast<int>(blend)];
}

void Material::OnLoaded() {
    // This marks the texture itself, so other materials that use it are affected too. `SetTexture`
    // leaves the setting alone.
    for (const auto& [property, texture] : textures_) texture->repeat = true;
}

Vec4 Material::GetVector(std::string_view property) const {
    if (const Vec4* value = values_.Find(std::string(property))) return *value;
    // Ones leave a multiplied colour as it is, a transform defaults to scale 1 and offset 0, and
    // zero adds nothing.
    if (property == kColor || property == kTintColor) return Vec4(1);
    return property.ends_with(kTransformSuffix) ? Vec4(1, 1, 0, 0) : Vec4(0);
}

Color Material::GetColor(std::string_view property) const {
    const Vec4 value = GetVector(property);
    return {value.r, value.g, value.b, value.a};
}

Ref<Texture> Material::GetTexture(std::string_view property) const {
    const Ref<Texture>* texture = textures_.Find(std::string(property));
    return texture ? *texture : Ref<Texture>();
}

void Material::SetVector(std::string_view property, Vec4 value) { values_.Set(std::string(property), value); }

void Material::SetColor(std::string_view property, const Color& value) { SetVector(property, value.ToVec4()); }

void Material::SetTexture(std::string_view property, const Ref<Texture>& texture) {
    textures_.Set(std::string(property), texture);
}

void Material::SetTextureScale(std::string_view property, Vec2 scale) {
    // Reading first keeps the offset: setting scale (2, 3) on an untouched texture stores (2, 3,
    // 0, 0).
    const Vec4 transform = GetVector(TransformOf(property));
    SetVector(TransformOf(property), {scale, transform.z, transform.w});
}

void Material::SetTextureOffset(std::string_view property, Vec2 offset) {
    SetVector(TransformOf(property), {Vec2(GetVector(TransformOf(property))), offset});
}

}  // namespace engine
