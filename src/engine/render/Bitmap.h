#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"

namespace engine {

/// Pixels in memory: four bytes (red, green, blue, straight alpha) or one each, with the bottom row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    int channels = 4;
    std::vector<uint8_t> pixels;

    /// An image of zeros.
    static Bitmap Blank(int width, int height, int channels = 4);
    /// Reads the bytes of a PNG or JPEG file into four channels; throws when they are neither.
    static Bitmap Decode(std::string_view bytes);
    /// The same without the pixels.
    static Bitmap DecodeSize(std::string_view bytes);
    std::string EncodePng() const;
    void SavePng(const std::filesystem::path& file) const;

    /// Where a pixel starts in `pixels`.
    size_t Offset(int x, int y) const { return (static_cast<size_t>(y) * width + x) * channels; }
    /// A single channel reads as white with that alpha.
    Color Pixel(int x, int y) const;
    /// Copies an image of as many channels so that its bottom left corner lies at (x, y).
    void Paste(const Bitmap& patch, int x, int y);
    /// Converts from or to pixels that have the top row first.
    void FlipVertically();
};

}  // namespace engine
