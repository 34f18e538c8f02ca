#pragma once

#include <compare>
#include <map>
#include <span>
#include <string>

#include "engine/render/Material.h"

namespace engine::gpu {

inline constexpr int kLampCount = 4;
inline constexpr int kShadowUnit = 0;
inline constexpr int kSceneDepthUnit = 1;
/// For setting a texture up without disturbing those that are bound for drawing.
inline constexpr int kScratchUnit = 2;

/// The parts of the standard shader that a draw call needs.
struct Features {
    bool textured = false;
    bool lit = false;
    bool lamps = false;
    bool shadows = false;
    bool bones = false;
    int fog = 0;
    /// The fog comes in the colour's alpha, which the tint's alpha stands for: only for opaque draws whose every vertex
    /// has a whole alpha, and never where a material's own shader reads the colour or the fog as they come in.
    bool fogInAlpha = false;
    /// The variant whose colour the geometry captures for every vertex, and the one that reads it back in place of its
    /// own colour and light: only where nothing reads the normal, so lit and without shadows or a shader of its own.
    bool capturesColor = false;
    bool keptColor = false;
    int pass = 0;
    /// Triangles already in place on the target, drawn by `UseFlat`.
    bool flat = false;

    auto operator<=>(const Features&) const = default;
};

/// One compiled variant of the standard shader.
class Program {
public:
    /// Makes the variant current, with the material's properties set. `texture` overrides the material's own.
    static Program& Use(Features features, const Material& material, const Ref<Texture>& texture = {});
    /// For triangles that are already where they belong and take no light.
    static Program& UseFlat(const Mat4& viewProjection, const Material& material, const Ref<Texture>& texture = {},
                            int pass = 0);

    /// While on, the standard shader's main texture is sampled from its largest level alone, filtered as its mipmaps
    /// would be there. The software renderer fills rectangles on its fast path only from such a texture.
    static void SampleLargestLevelOnly(bool on);

    /// How many variants have been compiled so far, with every shader.
    static size_t VariantCount();

    /// The camera whose depth image effects read through `ScenePosition`.
    static void SetEffectCamera(Vec3 eye, const Mat4& viewProjection);

    /// A uniform that the variant does not read is skipped.
    void Set(std::string_view name, float value) { Set(name, Vec4(value)); }
    void Set(std::string_view name, Vec3 value) { Set(name, Vec4(value, 0)); }
    void Set(std::string_view name, Vec4 value) { Set(name, std::span(&value, 1)); }
    void Set(std::string_view name, const Mat4& value) { Set(name, std::span(&value, 1)); }
    void Set(std::string_view name, std::span<const Vec4> values);
    void Set(std::string_view name, std::span<const Mat4> values);

private:
    struct Uniform {
        int location;
        unsigned type;
    };

    Program(const Features& features, const std::string& customSource);
    void FindUniforms();
    void Apply(const Material& material, const Ref<Texture>& mainTexture);

    static inline Vec3 effectEye_;
    static inline Mat4 effectClipToWorld_{1};

    unsigned name_ = 0;
    std::map<std::string, Uniform, std::less<>> uniforms_;
};

}  // namespace engine::gpu
