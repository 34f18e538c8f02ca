#include "engine/render/Texture.h"

#include <memory>
#include <thread>

#include <GLES3/gl3.h>

#include "engine/render/Display.h"
#include "engine/render/gpu/Mipmaps.h"
#include "engine/render/gpu/Program.h"
#include "engine/render/gpu/State.h"

namespace engine {
namespace {

/// Rows of a bitmap in the driver's own byte order, four channels each, a single channel as white with that alpha:
/// the software renderer fills a textured rectangle on its fast path only from such a texture.
void InDriverOrder(const Bitmap& bitmap, int firstRow, int endOfRows, uint8_t* to) {
    const size_t count = static_cast<size_t>(endOfRows - firstRow) * bitmap.width;
    const uint8_t* from = bitmap.pixels.data() + bitmap.Offset(0, firstRow);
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
}

/// Where the pictures are turned into the driver's order on their way to it, each level after the one above. The same
/// memory serves every picture, for memory that a program has not touched before is cleared by the system as it is
/// first touched, which cost more than the turning itself; only a picture larger than any before it grows it.
/// Pictures go to the driver, and their levels are made, on the one thread that draws.
uint8_t* Scratch(size_t bytes) {
    static std::unique_ptr<uint8_t[]> memory;
    static size_t size = 0;
    if (bytes > size) {
        // Left uninitialised, since every byte handed over is written first.
        memory.reset();
        memory.reset(new uint8_t[bytes]);
        size = bytes;
    }
    return memory.get();
}

/// The bytes of a level and of all the smaller ones below it.
size_t LevelsBytes(int width, int height, bool smaller) {
    size_t bytes = static_cast<size_t>(width) * height * 4;
    for (; smaller && (width > 1 || height > 1); width = std::max(width / 2, 1), height = std::max(height / 2, 1)) {
        bytes += gpu::SmallerLevelBytes(width, height);
    }
    return bytes;
}

}  // namespace

REGISTER_CLASS(Texture);

bool Texture::ReadBytes(std::string_view bytes) {
    SetPixels(Bitmap::DecodeSize(bytes));
    encoded_ = bytes;
    return true;
}

const Bitmap& Texture::Pixels() {
    if (decoding_.valid()) {
        // A picture that cannot be read says so here, as it would have without the decoding ahead.
        bitmap_ = decoding_.get();
    } else if (!encoded_.empty()) {
        bitmap_ = Bitmap::Decode(std::exchange(encoded_, {}));
    }
    return bitmap_;
}

void Texture::DecodeAhead() {
    if (encoded_.empty() || decoding_.valid()) return;
    // Only the bytes go to the other thread, and only a bitmap comes back. The thread is let go rather than joined by
    // whoever takes the bitmap: a forked process would join a thread that it does not have.
    std::packaged_task<Bitmap()> decode([bytes = std::exchange(encoded_, {})] { return Bitmap::Decode(bytes); });
    decoding_ = decode.get_future();
    std::thread(std::move(decode)).detach();
}

bool Texture::IsDecodingAhead() const {
    return decoding_.valid() && decoding_.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

void Texture::SetPixels(Bitmap pixels) {
    // Whatever was being decoded is replaced.
    decoding_ = {};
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
    // Sampling is set first, so that a texture with mipmaps is given room for them all at once.
    if (isNew) ApplySampling();
    const bool whole = isNew || mipmaps;
    const int firstRow = whole ? 0 : firstStaleRow_, endOfRows = whole ? Height() : endOfStaleRows_;
    uint8_t* texels = Scratch(LevelsBytes(Width(), endOfRows - firstRow, mipmaps));
    InDriverOrder(bitmap_, firstRow, endOfRows, texels);
    const auto upload = [&](int level, int width, int height, int row) {
        if (isNew) {
            glTexImage2D(GL_TEXTURE_2D, level, gpu::kDriverOrder, width, height, 0, gpu::kDriverOrder, GL_UNSIGNED_BYTE,
                         texels);
        } else {
            glTexSubImage2D(GL_TEXTURE_2D, level, 0, row, width, height, gpu::kDriverOrder, GL_UNSIGNED_BYTE, texels);
        }
    };
    upload(0, Width(), endOfRows - firstRow, firstRow);
    // The renderer would make the mipmaps by drawing each level into the next, which leaves the texture a target of
    // its work, and sampling a texture that it may still be drawing into waits for everything handed over before.
    // Made here with its own filter, they are the same, and the texture is only ever read.
    if (mipmaps) {
        for (int level = 1, width = Width(), height = Height(); width > 1 || height > 1; ++level) {
            uint8_t* smaller = texels + static_cast<size_t>(width) * height * 4;
            gpu::SmallerLevel(texels, width, height, smaller);
            texels = smaller;
            width = std::max(width / 2, 1);
            height = std::max(height / 2, 1);
            upload(level, width, height, 0);
        }
    }
    endOfStaleRows_ = 0;
}

void Texture::HandOver() {
    if (Display::IsOpen() && !IsHandedOver()) Bind(gpu::kScratchUnit);
}

Bitmap Texture::Level(int level) {
    const Bitmap& pixels = Pixels();
    int width = pixels.width, height = pixels.height;
    // The filter treats each byte of a texel alike, so the levels are made in the bitmap's own order, one after
    // another in the memory that the hand-over uses, and only the level asked for is copied out: a single channel is
    // widened first, as the driver is given it, which reads the same in either order.
    const size_t widened = pixels.channels == 1 ? static_cast<size_t>(width) * height * 4 : 0;
    const size_t smaller = level > 0 ? LevelsBytes(width, height, true) - LevelsBytes(width, height, false) : 0;
    const uint8_t* texels = pixels.pixels.data();
    uint8_t* next = Scratch(widened + smaller);
    if (widened > 0) {
        InDriverOrder(pixels, 0, height, next);
        texels = next;
        next += widened;
    }
    for (int shrunk = 0; shrunk < level && (width > 1 || height > 1); ++shrunk) {
        gpu::SmallerLevel(texels, width, height, next);
        texels = next;
        next += gpu::SmallerLevelBytes(width, height);
        width = std::max(width / 2, 1);
        height = std::max(height / 2, 1);
    }
    return {.width = width,
            .height = height,
            .pixels = std::vector<uint8_t>(texels, texels + static_cast<size_t>(width) * height * 4)};
}

void Texture::ApplySampling() const {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

}  // namespace engine
