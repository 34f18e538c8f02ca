#pragma once

namespace engine::gpu {

/// The GLSL behind everything that is drawn. `Program` switches its parts on and splices a `Shader` into it.
extern const char* const kVaryings;
extern const char* const kVertexShader;
extern const char* const kFragmentDeclarations;
extern const char* const kFragmentMain;
/// Copies the main texture as it is. Its texture is sampled at full precision: the software renderer takes a
/// shader into its fast path for rectangles only if no texel is narrowed to half precision on the way.
extern const char* const kCopyingShader;

}  // namespace engine::gpu
