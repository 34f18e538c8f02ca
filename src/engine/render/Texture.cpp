#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

namespace engine {

REGISTER_CLASS(Texture);

bool Texture::ReadBytes(std::string_view bytes) {
    SetPixels(Bitmap::DecodeSize(bytes));
    encoded_ = bytes;
    return true;
}

const Bitmap& Texture::Pixels() {
    if (!encoded_.empty()) bitmap_ = Bitmap::Decode(std::exchange(encoded_, {}));
    return bitmap_;
}

void Texture::SetPixels(Bitmap pixels) {
    bitmap_ = std::move(pixels);
    encoded_.clear();
    ++revision_;
    storage_.Reset();
}

void Texture::Paste(const Bitmap& patch, int x, int y) {
    Pixels();
    bitmap_.Paste(patch, x, y);
    ++revision_;
    firstStaleRow_ = endOfStaleRows_ > 0 ? Min(firstStaleRow_, y) : y;
    endOfStaleRows_ = Max(endOfStaleRows_, y + patch.height);
}

void Texture::Bind(int unit) {
    const bool isNew = !storage_.Exists();
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, storage_.Name());
    if (!isNew && endOfStaleRows_ == 0) return;

    const bool isMask = Pixels().channels == 1;
    const GLenum format = isMask ? GL_RED : GL_RGBA;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (isNew) {
        glTexImage2D(GL_TEXTURE_2D, 0, isMask ? GL_R8 : GL_RGBA8, Width(), Height(), 0, format, GL_UNSIGNED_BYTE,
                     bitmap_.pixels.data());
        ApplySampling();
    } else {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstStaleRow_, Width(), endOfStaleRows_ - firstStaleRow_, format,
                        GL_UNSIGNED_BYTE, bitmap_.pixels.data() + bitmap_.Offset(0, firstStaleRow_));
    }
    if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    endOfStaleRows_ = 0;
}

void Texture::ApplySampling() const {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    if (bitmap_.channels != 1) return;
    for (GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
        glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
}

}  // namespace engine
