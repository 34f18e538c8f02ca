#pragma once

#include <future>

#include "engine/render/Bitmap.h"
#include "engine/render/gpu/Handle.h"

namespace engine {

/// A picture to draw with. Its pixels stay in memory and go to the graphics device when first drawn.
class Texture : public Asset {
public:
    bool repeat = false;
    /// Keeps a picture calm when it is drawn at less than half its size.
    bool mipmaps = false;

    Texture() = default;
    explicit Texture(Bitmap pixels) { SetPixels(std::move(pixels)); }

    int Width() const { return bitmap_.width; }
    int Height() const { return bitmap_.height; }
    Vec2 Size() const { return Vec2(Width(), Height()); }
    /// A single channel draws as white with that alpha.
    const Bitmap& Pixels();
    /// Starts decoding a packed texture's picture on a thread of its own, so that whatever first needs its pixels
    /// finds them ready. Does nothing for a texture decoded already or on its way.
    void DecodeAhead();
    /// Whether a decoding started ahead is still under way.
    bool IsDecodingAhead() const;
    /// Whether the pixels can be had without decoding or waiting.
    bool ArePixelsReady() const { return encoded_.empty() && !IsDecodingAhead(); }
    void SetPixels(Bitmap pixels);
    /// Replaces a rectangle whose bottom left corner is (x, y).
    void Paste(const Bitmap& patch, int x, int y);
    /// Counts the changes of the pixels, for whatever is worked out from them.
    uint32_t Revision() const { return revision_; }

    virtual void Bind(int unit);
    /// Hands the picture to the graphics device now, as its first drawing would, so that the frame that first draws
    /// it finds it there. Does nothing while the display is closed, nor once the device holds the picture as it is.
    void HandOver();
    /// Whether the device holds the picture as it stands.
    bool IsHandedOver() const { return storage_.Exists() && endOfStaleRows_ == 0; }
    /// One level of the mipmaps, in four channels, as a texture with mipmaps holds it on the device.
    Bitmap Level(int level);

    void Describe(Fields& fields) override { FIELDS(repeat, mipmaps); }
    /// A packed texture is a PNG file, decoded only when its pixels are first needed.
    bool ReadBytes(std::string_view bytes) override;

protected:
    void ApplySampling() const;

    Bitmap bitmap_;
    gpu::Handle storage_{gpu::Handle::Kind::Texture};

private:
    std::string encoded_;
    /// The picture that `DecodeAhead` is decoding from `encoded_`, which it took.
    std::future<Bitmap> decoding_;
    uint32_t revision_ = 0;
    int firstStaleRow_ = 0;
    int endOfStaleRows_ = 0;
};

}  // namespace engine
