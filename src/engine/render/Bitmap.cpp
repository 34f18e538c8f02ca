/*
 * Turns encoded pictures into rows of bytes and back, and reads, pastes and flips those rows. The
 * stb calls take and give the top row first while the pixels here hold the bottom row first, so
 * both decoding and encoding pass through FlipVertically. Failures are thrown as Error.
 */
#include "engine/render/Bitmap.h"

#include <fstream>

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

namespace engine {

Bitmap Bitmap::Blank(int width, int height, int channels) {
    return {width, height, channels, std::vector<uint8_t>(static_cast<size_t>(width) * height * channels)};
}

Bitmap Bitmap::Decode(std::string_view bytes) {
    Bitmap bitmap;
    // The last argument to the loader asks for four channels whatever the file holds, so the
    // length that Offset gives below matches the buffer. The pointer frees that buffer even if the
    // copy throws.
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), bytes.size(), &bitmap.width,
                              &bitmap.height, nullptr, bitmap.channels),
        stbi_image_free);
    if (!decoded) throw Error(fmt::format("cannot read a picture: {}", stbi_failure_reason()));
    bitmap.pixels.assign(decoded.get(), decoded.get() + bitmap.Offset(0, bitmap.height));
    bitmap.FlipVertically();
    return bitmap;
}

// The pixels stay empty, so Pixel must not be called on the result.
Bitmap Bitmap::DecodeSize(std::string_view bytes) {
    Bitmap bitmap;
    if (!stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), bytes.size(), &bitmap.width,
                               &bitmap.height, nullptr)) {
        throw Error(fmt::format("cannot read a picture: {}", stbi_failure_reason()));
    }
    return bitmap;
}

std::string Bitmap::EncodePng() const {
    Bitmap topFirst = *this;
    topFirst.FlipVertically();
    std::string png;
    const auto append = [](void* text, void* data, int size) {
        static_cast<std::string*>(text)->append(static_cast<const char*>(data), size);
    };
    if (!stbi_write_png_to_func(append, &png, width, height, channels, topFirst.pixels.data(), 0)) {
        throw Error("cannot encode a picture");
    }
    return png;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    std::ofstream stream(file, std::ios::binary);
    // The flush pushes buffered bytes out before the test, so that a full disk shows here.
    if (!(stream << EncodePng() << std::flush)) throw Error(fmt::format("cannot write {}", file.string()));
}

Color Bitmap::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) throw Error("a pixel lies outside its picture");
    const uint8_t* pixel = &pixels[Offset(x, y)];
    if (channels == 1) return Color::FromBytes(255, 255, 255, pixel[0]);
    return Color::FromBytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

void Bitmap::Paste(const Bitmap& patch, int x, int y) {
    if (patch.channels != channels || x < 0 || y < 0 || x + patch.width > width || y + patch.height > height) {
        throw Error("a patch does not fit its picture");
    }
    // Row by row, since the widths may differ: a patch 2 wide with 4 channels moves 8 bytes each
    // time.
    for (int row = 0; row < patch.height; ++row) {
        std::copy_n(patch.pixels.begin() + patch.Offset(0, row), patch.Offset(0, 1),
                    pixels.begin() + Offset(x, y + row));
    }
}

void Bitmap::FlipVertically() {
    const auto row = [this](int y) { return pixels.begin() + Offset(0, y); };
    // An odd middle row stays put: with height 5, rows 0 and 4 swap, then 1 and 3.
    for (int y = 0; y < height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(height - 1 - y));
}

}  // namespace engine
