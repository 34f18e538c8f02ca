/*
 * Sets the GL state for blending, culling, depth and clipping, and clears, covers and reads back
 * whole images. The state lasts from one draw to the next, so `Clear` and `CoverTarget` start from
 * `ResetState` and leave its settings behind; a caller that wants a depth test or clipping sets it
 * afterwards.
 */
#include "engine/render/gpu/State.h"

#include <GLES3/gl3.h>

#include "engine/render/gpu/Geometry.h"
#include "engine/render/gpu/Program.h"
#include "engine/render/gpu/StandardShader.h"

namespace engine::gpu {

void SetBlend(BlendMode mode) {
    if (mode == BlendMode::Opaque) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    const GLenum background = mode == BlendMode::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA;
    // Alpha is not weighted by itself: 0.5 over an empty target leaves 0.5, and over 0.5 leaves
    // 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, background, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void ResetState(BlendMode mode) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    // `glClear` skips the depth buffer while depth writing is masked.
    glDepthMask(GL_TRUE);
    SetBlend(mode);
}

void SetCulling(bool doubleSided, bool mirrored) {
    doubleSided ? glDisable(GL_CULL_FACE) : glEnable(GL_CULL_FACE);
    // Mirroring reverses the winding of every triangle, so the front face is swapped with it.
    glFrontFace(mirrored ? GL_CCW : GL_CW);
}

void SetScissor(const Rect& pixels) {
    // The edges are rounded, not the size, so neighbours meet without gap or overlap: a rectangle
    // from 0.4 to 10.6 ends at 11, where the next one starts.
    const glm::ivec2 low = glm::round(Vec2(pixels.x, pixels.y));
    const glm::ivec2 high = glm::round(Vec2(pixels.x + pixels.width, pixels.y + pixels.height));
    glEnable(GL_SCISSOR_TEST);
    glScissor(low.x, low.y, std::max(high.x - low.x, 0), std::max(high.y - low.y, 0));
}

void Clear(const std::optional<Color>& color, bool depth) {
    ResetState(BlendMode::Opaque);
    if (color) glClearColor(color->r, color->g, color->b, color->a);
    glClear((color ? GL_COLOR_BUFFER_BIT : 0) | (depth ? GL_DEPTH_BUFFER_BIT : 0));
}

void CoverTarget(const Ref<Texture>& source, const Ref<Material>& material, int pass) {
    static Geometry quad;
    if (!quad.IsUploaded()) {
        Triangles triangles;
        triangles.AddQuad(Vec3(0), {1, 0, 0}, {0, 1, 0}, Color::kWhite);
        quad.Upload(triangles);
    }
    ResetState(BlendMode::Opaque);
    Program::UseFlat(Mat4(1), material ? *material : CopyingMaterial(), source, pass);
    quad.Draw();
}

Bitmap ReadLevel(Texture& texture, int level) {
    texture.Bind(kScratchUnit);
    GLint name = 0, target = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &name);
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
    Handle framebuffer(Handle::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, level);
    // Halving stops at one texel: a width of 5 is 2 at level 1 and 1 at level 3.
    Bitmap pixels = Bitmap::Blank(std::max(texture.Width() >> level, 1), std::max(texture.Height() >> level, 1));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    return pixels;
}

const Material& CopyingMaterial() {
    static const Ref<Material> copying = [] {
        const auto shader = New<Shader>();
        shader->source = kCopyingShader;
        return New<Material>(shader);
    }();
    return *copying;
}

}  // namespace engine::gpu
