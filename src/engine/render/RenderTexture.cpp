/*
 * Creates the graphics objects of a drawable texture on first use and drops them when its size or
 * sample count changes. Drawing and binding both go through Allocate. With several samples per
 * pixel, drawing lands in separate renderbuffers, and EndDrawing resolves them into the colour and
 * depth textures that Bind, BindDepth and Read use. Each BeginDrawing or BeginFlatDrawing
 * therefore needs its EndDrawing before the picture is read.
 */
#include "engine/render/RenderTexture.h"

#include <GLES3/gl3.h>

#include "engine/render/Display.h"
#include "engine/render/gpu/Program.h"
#include "engine/render/gpu/State.h"

namespace engine {

REGISTER_CLASS(RenderTexture);

void RenderTexture::Describe(Fields& fields) {
    fields.Add("width", bitmap_.width);
    fields.Add("height", bitmap_.height);
}

void RenderTexture::Resize(int width, int height, int samples) {
    width = Max(width, 1);
    height = Max(height, 1);
    // An unchanged size and sample count keeps the picture, so calling this repeatedly with the
    // same values costs nothing.
    if (width == Width() && height == Height() && samples == samples_) return;
    bitmap_.width = width;
    bitmap_.height = height;
    samples_ = samples;
    // Samples still waiting to be resolved go with their buffers, so a later EndDrawing must not
    // try to copy them.
    unresolved_ = false;
    for (gpu::Handle* part :
         {&storage_, &depth_, &framebuffer_, &flatFramebuffer_, &sampledColor_, &sampledDepth_, &sampledFramebuffer_}) {
        part->Reset();
    }
}

void RenderTexture::Allocate() {
    // This framebuffer stands for the whole set: Resize resets all the objects together, and they
    // are made together below.
    if (framebuffer_.Exists()) return;
    // A texture can be first used as the source of a draw call whose target and state are already set.
    GLint previousTarget = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previousTarget);
    // Working on the scratch unit leaves the textures bound to the other units for the current
    // draw call alone.
    glActiveTexture(GL_TEXTURE0 + gpu::kScratchUnit);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Name());
    glBindTexture(GL_TEXTURE_2D, storage_.Name());
    // The software renderer's fast path for rectangles writes only its own byte order. A resolved picture must keep
    // the order of the samples that it is resolved from, which cannot be stored in that order.
    const GLenum order = samples_ > 1 ? GL_RGBA : gpu::kDriverOrder;
    glTexImage2D(GL_TEXTURE_2D, 0, samples_ > 1 ? GL_RGBA8 : order, Width(), Height(), 0, order, GL_UNSIGNED_BYTE,
                 Bitmap::Blank(Width(), Height()).pixels.data());
    ApplySampling();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, storage_.Name(), 0);
    // The second framebuffer shares the colour texture but gets no depth attachment, which is what
    // BeginFlatDrawing relies on.
    glBindFramebuffer(GL_FRAMEBUFFER, flatFramebuffer_.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, storage_.Name(), 0);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Name());

    glBindTexture(GL_TEXTURE_2D, depth_.Name());
    // Storage made this way cannot change its size, so Resize has to drop the texture rather than
    // define it anew.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT24, Width(), Height());
    // The default minifying filter expects mipmaps, which this texture lacks, and depth read as
    // plain values cannot be filtered linearly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_.Name(), 0);

    if (samples_ > 1) {
        glBindFramebuffer(GL_FRAMEBUFFER, sampledFramebuffer_.Name());
        // Both formats match those of the textures, as resolving samples by a blit requires.
        AttachSamples(sampledColor_, GL_RGBA8, GL_COLOR_ATTACHMENT0);
        AttachSamples(sampledDepth_, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, previousTarget);
}

void RenderTexture::AttachSamples(gpu::Handle& buffer, unsigned format, unsigned attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, format, Width(), Height());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
}

void RenderTexture::BeginDrawing() {
    Allocate();
    unresolved_ = samples_ > 1;
    glBindFramebuffer(GL_FRAMEBUFFER, (unresolved_ ? sampledFramebuffer_ : framebuffer_).Name());
    glViewport(0, 0, Width(), Height());
}

void RenderTexture::BeginFlatDrawing() {
    // The multisampled buffers exist only in one framebuffer, with depth, so flat drawing takes
    // the ordinary path there.
    if (samples_ > 1) return BeginDrawing();
    Allocate();
    glBindFramebuffer(GL_FRAMEBUFFER, flatFramebuffer_.Name());
    glViewport(0, 0, Width(), Height());
}

void RenderTexture::EndDrawing() {
    // Does nothing for a single sample, whose drawing already went to the texture, or when called
    // a second time.
    if (!std::exchange(unresolved_, false)) return;
    // A scissor rectangle left over from the draw calls would also clip the blit and leave the
    // rest of the texture stale.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, sampledFramebuffer_.Name());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_.Name());
    // Source and target rectangles must be the same when samples are resolved, and depth can only
    // be copied with the nearest filter.
    glBlitFramebuffer(0, 0, Width(), Height(), 0, 0, Width(), Height(), GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT,
                      GL_NEAREST);
}

void RenderTexture::Bind(int unit) {
    // Must come first, since allocating switches the active unit and the texture bound to it.
    Allocate();
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, storage_.Name());
}

void RenderTexture::BindDepth(int unit) {
    Allocate();
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, depth_.Name());
}

void RenderTexture::Clear(const Color& color) {
    // Without a display there is nothing to draw with, so the call is ignored and only the size
    // remains.
    if (!Display::IsOpen()) return;
    BeginDrawing();
    gpu::Clear(color, true);
    EndDrawing();
}

void RenderTexture::Blit(const Ref<Texture>& source, const Ref<Material>& material, int pass) {
    if (!Display::IsOpen()) return;
    BeginFlatDrawing();
    gpu::CoverTarget(source, material, pass);
    EndDrawing();
}

Bitmap RenderTexture::Read() {
    Bitmap picture = Bitmap::Blank(Width(), Height());
    // A texture that was never drawn into or bound reads as blank, without creating anything.
    if (!framebuffer_.Exists()) return picture;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Name());
    glReadPixels(0, 0, Width(), Height(), GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    return picture;
}

}  // namespace engine
