#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include "engine/render/gpu/State.h"

namespace engine {
namespace {

/// Rows of a bitmap in the driver's own byte order, four channels each, a single channel as white with that alpha:
/// the software renderer fills a textured rectangle on its fast path only from such a texture.
std::vector<uint8_t> InDriverOrder(const Bitmap& bitmap, int firstRow, int endOfRows) {
    const size_t count = static_cast<size_t>(endOfRows - firstRow) * bitmap.width;
    const uint8_t* from = bitmap.pixels.data() + bitmap.Offset(0, firstRow);
    std::vector<uint8_t> texels(count * 4);
    uint8_t* to = texels.data();
    if (bitmap.channels == 1) {
        for (size_t i = 0; i < count; ++i, to += 4) {
            to[0] = to[1] = to[2] = 255;
            to[3] = from[i];
        }
    } else {
        for (size_t i = 0; i < count; ++i, from += 4, to += 4) {
            to[0] = from[2];
            to[1] = from[1];
            to[2] = from[0];
            to[3] = from[3];
        }
    }
    return texels;
}

}  // namespace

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

    Pixels();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (isNew) {
        const std::vector<uint8_t> texels = InDriverOrder(bitmap_, 0, Height());
        glTexImage2D(GL_TEXTURE_2D, 0, gpu::kDriverOrder, Width(), Height(), 0, gpu::kDriverOrder, GL_UNSIGNED_BYTE,
                     texels.data());
        ApplySampling();
    } else {
        const std::vector<uint8_t> texels = InDriverOrder(bitmap_, firstStaleRow_, endOfStaleRows_);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstStaleRow_, Width(), endOfStaleRows_ - firstStaleRow_,
                        gpu::kDriverOrder, GL_UNSIGNED_BYTE, texels.data());
    }
    if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    endOfStaleRows_ = 0;
}

void Texture::ApplySampling() const {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

}  // namespace engine
