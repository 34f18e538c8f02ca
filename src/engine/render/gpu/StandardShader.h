#pragma once

namespace engine::gpu {

/// The GLSL behind everything that is drawn. `Program` switches its parts on and splices a `Shader` into it.
extern const char* const kVaryings;
extern const char* const kVertexShader;
extern const char* const kFragmentDeclarations;
extern const char* const kFragmentMain;

}  // namespace engine::gpu
