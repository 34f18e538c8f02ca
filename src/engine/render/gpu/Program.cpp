/*
 * Compiles variants of the standard shader when a draw first needs them and keeps them, keyed by
 * the custom source and then by the switches. `Use` settles the final switches, finds or builds
 * the variant, and through `Apply` makes it current and loads the material. Callers then add their
 * own uniforms with `Set`, which writes to whichever program is current, so those calls belong
 * after the `Use` of that program and before the next one. All of this needs a current GL context.
 */
#include "engine/render/gpu/Program.h"

#include <GLES3/gl3.h>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/Mesh.h"
#include "engine/render/gpu/Handle.h"
#include "engine/render/gpu/StandardShader.h"

namespace engine::gpu {
namespace {

constexpr int kFirstMaterialUnit = kScratchUnit + 1;
constexpr int kLogSize = 1024;

// Both stages get the same defines and the same varyings, which `varying` turns into outputs or
// inputs, so the two always match. A switch that is off is still defined, as 0, because the
// shaders test with `#if` and do arithmetic with the counts.
std::string Preamble(const Features& features, const std::string& customSource, std::string_view varying) {
    const std::pair<const char*, int> switches[] = {{"TEXTURED", features.textured},
                                                    {"LIT", features.lit},
                                                    {"LAMPS", features.lamps},
                                                    {"SHADOWS", features.shadows},
                                                    {"FOG", features.fog},
                                                    {"FOG_IN_ALPHA", features.fogInAlpha},
                                                    {"KEPT_COLOR", features.keptColor},
                                                    {"PASS", features.pass},
                                                    {"FLAT", features.flat},
                                                    {"CUSTOM", !customSource.empty()},
                                                    {"COPYING", customSource == kCopyingShader},
                                                    {"POSE_COUNT", features.bones ? Mesh::kMaxBones + 1 : 1},
                                                    {"LAMP_COUNT", kLampCount}};
    std::string text = fmt::format("#version 300 es\nprecision highp float;\n#define VARYING {}\n", varying);
    for (const auto& [name, value] : switches) text += fmt::format("#define {} {}\n", name, value);
    return text + kVaryings;
}

// The shader is deleted as soon as it is attached: GL only marks it then, and frees it with the
// program. That holds for the throw below too, once the constructor deletes the program.
void Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    char log[kLogSize] = "";
    glGetShaderInfoLog(shader, kLogSize, nullptr, log);
    glAttachShader(program, shader);
    glDeleteShader(shader);
    if (!compiled) throw Error(fmt::format("a shader does not compile: {}", log));
}

/// The engine's uniforms are named like `uEye`; all others are a material's properties.
bool IsEngineUniform(std::string_view name) { return name.size() > 1 && name[0] == 'u' && std::isupper(name[1]); }

/// By shader source, then by features.
std::map<std::string, std::map<Features, Program>>& Programs() {
    // Nodes of a map stay where they are, so the references that `Use` returns outlive later
    // insertions.
    static std::map<std::string, std::map<Features, Program>> programs;
    return programs;
}

Texture& White() {
    static const Ref<Texture> white = New<Texture>(Bitmap{1, 1, 4, {255, 255, 255, 255}});
    return *white;
}

}  // namespace

Program::Program(const Features& features, const std::string& customSource) : name_(glCreateProgram()) {
    // No destructor runs for an object whose constructor throws, so the program's name has to be
    // released here.
    try {
        Attach(name_, GL_VERTEX_SHADER, Preamble(features, customSource, "out") + kVertexShader);
        Attach(name_, GL_FRAGMENT_SHADER,
               Preamble(features, customSource, "in") + kFragmentDeclarations + "#line 1\n" + customSource +
                   kFragmentMain);
        // The capturing variant is otherwise the drawn one, source and all, so each colour kept is the same bits.
        if (features.capturesColor) {
            const char* const captured[] = {"vColor"};
            // The captured outputs are fixed at linking, so they must be named before it.
            glTransformFeedbackVaryings(name_, 1, captured, GL_INTERLEAVED_ATTRIBS);
        }
        glLinkProgram(name_);
        GLint linked = 0;
        glGetProgramiv(name_, GL_LINK_STATUS, &linked);
        if (!linked) throw Error("a shader does not link");
    } catch (const Error&) {
        glDeleteProgram(name_);
        throw;
    }
    FindUniforms();
}

void Program::FindUniforms() {
    glUseProgram(name_);
    // A variant without these samplers has location -1, which GL ignores. The units stay with the
    // program, so setting them once is enough.
    glUniform1i(glGetUniformLocation(name_, "uShadowMap"), kShadowUnit);
    glUniform1i(glGetUniformLocation(name_, "uSceneDepth"), kSceneDepthUnit);
    GLint count = 0;
    glGetProgramiv(name_, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        char buffer[128];
        GLint size;
        GLenum type;
        glGetActiveUniform(name_, index, sizeof buffer, nullptr, &size, &type, buffer);
        const std::string_view name = buffer;
        // GL lists an array as `uPoses[0]`: the key is cut to `uPoses`, while the location is that
        // of the first element, from which `Set` fills the array. A name without a bracket is kept
        // whole, as `find` then gives `npos`.
        uniforms_.emplace(name.substr(0, name.find('[')), Uniform{glGetUniformLocation(name_, buffer), type});
    }
}

Program& Program::Use(Features features, const Material& material, const Ref<Texture>& texture) {
    static const std::string kNoSource;

    const Ref<Texture> mainTexture = texture ? texture : material.GetTexture(Material::kMainTexture);
    // Whatever the caller put here is overwritten, so the variant follows the texture that is
    // really bound.
    features.textured = static_cast<bool>(mainTexture);
    const std::string& source = material.shader ? material.shader->source : kNoSource;
    // A shader of a material's own that reads the colour or the fog as they come in takes them apart.
    if (source.find("vColor") != std::string::npos || source.find("vFog") != std::string::npos) {
        features.fogInAlpha = false;
    }
    auto& variants = Programs()[source];
    auto found = variants.find(features);
    // The program is built before it is inserted, so one that fails to compile leaves no entry and
    // is tried again at the next use.
    if (found == variants.end()) found = variants.emplace(features, Program(features, source)).first;
    found->second.Apply(material, mainTexture);
    return found->second;
}

// The pose is the identity, so `viewProjection` alone places the triangles. The eye and the depth
// transform are those of the latest `SetEffectCamera`, which must therefore come before this call.
Program& Program::UseFlat(const Mat4& viewProjection, const Material& material, const Ref<Texture>& texture, int pass) {
    Program& program = Use({.pass = pass, .flat = true}, material, texture);
    program.Set("uViewProjection", viewProjection);
    program.Set("uPoses", Mat4(1));
    program.Set("uEye", effectEye_);
    program.Set("uClipToWorld", effectClipToWorld_);
    return program;
}

// A sampler object overrides the filtering of whatever texture is on its unit, for every program,
// until 0 is bound again; the texture's own settings stay untouched. `GL_LINEAR` as the smaller
// filter never looks at a mipmap.
void Program::SampleLargestLevelOnly(bool on) {
    static Handle sampler(Handle::Kind::Sampler);
    if (on && !sampler.Exists()) {
        glSamplerParameteri(sampler.Name(), GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glSamplerParameteri(sampler.Name(), GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glSamplerParameteri(sampler.Name(), GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glSamplerParameteri(sampler.Name(), GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    // The standard shader's only texture of a material is its main texture, on the first unit.
    glBindSampler(kFirstMaterialUnit, on ? sampler.Name() : 0);
}

size_t Program::VariantCount() {
    size_t count = 0;
    for (const auto& [source, variants] : Programs()) count += variants.size();
    return count;
}

void Program::SetEffectCamera(Vec3 eye, const Mat4& viewProjection) {
    effectEye_ = eye;
    effectClipToWorld_ = glm::inverse(viewProjection);
}

void Program::Apply(const Material& material, const Ref<Texture>& mainTexture) {
    glUseProgram(name_);
    Set("uTint", material.GetVector(Material::kColor) * material.GetVector(Material::kTintColor));
    Set("uEmission", material.GetVector(Material::kEmissionColor));
    Set("uTextureTransform", material.GetVector(Material::kMainTextureTransform));
    Set("uTime", static_cast<float>(Time::Now()));
    // A texture of 256 by 128 gives (1/256, 1/128), the step from one texel to the next.
    if (mainTexture) Set("uTexelSize", Vec4(1.0f / mainTexture->Size(), 0, 0));

    int unit = kFirstMaterialUnit;
    // Units are dealt out anew each time, in the order of the names: two textures of a material
    // take units 3 and 4, clear of the shadow, depth and scratch units.
    for (const auto& [name, uniform] : uniforms_) {
        if (IsEngineUniform(name)) continue;
        if (uniform.type != GL_SAMPLER_2D) {
            Set(name, material.GetVector(name));
            continue;
        }
        const Ref<Texture> texture = name == Material::kMainTexture ? mainTexture : material.GetTexture(name);
        (texture ? *texture : White()).Bind(unit);
        glUniform1i(uniform.location, unit++);
    }
}

// `values` must not be empty. The uniform's declared type decides how much is read: a `vec3` given
// a `Vec4` takes its first three numbers, and only `vec4` arrays take more than the first value.
// Other types are left alone.
void Program::Set(std::string_view name, std::span<const Vec4> values) {
    const auto found = uniforms_.find(name);
    if (found == uniforms_.end()) return;
    const auto [location, type] = found->second;
    const float* numbers = glm::value_ptr(values.front());
    switch (type) {
        case GL_FLOAT: return glUniform1fv(location, 1, numbers);
        case GL_FLOAT_VEC2: return glUniform2fv(location, 1, numbers);
        case GL_FLOAT_VEC3: return glUniform3fv(location, 1, numbers);
        case GL_FLOAT_VEC4: return glUniform4fv(location, values.size(), numbers);
    }
}

// Only as many matrices as are given get written: ten poses fill the first ten elements, and the
// rest keep what an earlier draw left there.
void Program::Set(std::string_view name, std::span<const Mat4> values) {
    const auto found = uniforms_.find(name);
    if (found == uniforms_.end()) return;
    glUniformMatrix4fv(found->second.location, values.size(), GL_FALSE, glm::value_ptr(values.front()));
}

}  // namespace engine::gpu
