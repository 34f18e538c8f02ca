#pragma once

#include "engine/render/RenderTexture.h"

namespace engine {

class Renderer;

/// Draws that a camera makes after its own picture and before its image effects, into textures of their own: a
/// target, a clear, and renderers drawn with a material in place of theirs. A buffer is recorded anew as needed.
class CommandBuffer : public Object {
public:
    struct Command {
        enum class Kind { Target, Clear, Draw } kind;
        Ref<RenderTexture> target;
        Color color;
        bool depth = false, clearColor = false;
        Weak<Renderer> renderer;
        Ref<Material> material;
    };

    std::string name;

    explicit CommandBuffer(std::string bufferName = "") : name(std::move(bufferName)) {}

    /// Forgets every command.
    void Clear() { commands_.Clear(); }
    void SetRenderTarget(const Ref<RenderTexture>& target);
    void ClearRenderTarget(bool depth, bool color, Color background);
    /// Only mesh renderers draw.
    void DrawRenderer(const Ref<Renderer>& renderer, const Ref<Material>& material);

    const List<Command>& Commands() const { return commands_; }

private:
    List<Command> commands_;
};

}  // namespace engine
