/*
 * Scales RGBA pixels on the processor and hands the result to OpenGL. StretchPixels works out the
 * samples of both axes once, then shares them among threads that each fill their own band of
 * target rows: source rows are scaled along x into 16-bit values, and pairs of those are blended
 * along y. Draw reads the stage back, stretches it whole and uploads just the pieces asked for,
 * into the screen's texture or into one of its own that it blits to the window.
 */
#include "engine/render/pipeline/SoftwareStretch.h"

#include <thread>

#include <GLES3/gl3.h>

#include "engine/render/Screen.h"
#include "engine/render/gpu/Program.h"

namespace engine {
namespace {

/// Weights in 256ths, as the driver filters bytes.
constexpr int kWeightBits = 8;
constexpr int kOne = 1 << kWeightBits;
constexpr int kChannels = 4;
constexpr int kRowsPerBand = 64;
constexpr int kMostBands = 8;

/// For each target pixel along one axis: the offsets of its two samples in bytes (or rows) and the second's weight.
struct Taps {
    std::vector<int> first, second;
    std::vector<uint16_t> weight;
};

Taps TapsAlong(int from, int to, int stride) {
    Taps taps;
    taps.first.resize(to);
    taps.second.resize(to);
    taps.weight.resize(to);
    const double step = static_cast<double>(from) / to;
    for (int i = 0; i < to; ++i) {
        // Pixel centres lie at halves, hence the shift by 0.5 each way. From 2 pixels to 4 the
        // positions are -0.25, 0.25, 0.75 and 1.25, clamped to 0 and 1 at the ends, with weights
        // of 0, 64, 192 and 0.
        const double at = std::clamp((i + 0.5) * step - 0.5, 0.0, from - 1.0);
        const int low = std::min(static_cast<int>(at), from - 1);
        taps.first[i] = low * stride;
        taps.second[i] = std::min(low + 1, from - 1) * stride;
        taps.weight[i] = static_cast<uint16_t>(std::lround((at - low) * kOne));
    }
    return taps;
}

/// One source row scaled along x, each channel in 256ths.
void StretchRow(const uint8_t* row, const Taps& across, uint16_t* out) {
    const size_t width = across.first.size();
    for (size_t x = 0; x < width; ++x) {
        const uint8_t* a = row + across.first[x];
        const uint8_t* b = row + across.second[x];
        // The two weights add up to 256, so a value is at most 255 * 256 = 65280 and fits in 16
        // bits.
        const int w = across.weight[x];
        for (int c = 0; c < kChannels; ++c)
            out[x * kChannels + c] = static_cast<uint16_t>(a[c] * (kOne - w) + b[c] * w);
    }
}

/// Target rows [first, end) of a stretch.
void StretchRows(std::span<const uint8_t> from, glm::ivec2 fromSize, std::span<uint8_t> to, const Taps& across,
                 const Taps& down, int first, int end) {
    const size_t rowValues = across.first.size() * kChannels;
    // The two source rows last scaled along x, which neighbouring target rows share.
    std::vector<uint16_t> rows[2] = {std::vector<uint16_t>(rowValues), std::vector<uint16_t>(rowValues)};
    int held[2] = {-1, -1};
    const auto scaled = [&](int sourceRow, int slot) -> const uint16_t* {
        if (held[slot] != sourceRow) {
            // Going from rows 0 and 1 to rows 1 and 2, row 1 changes slots by a swap of buffers,
            // and only row 2 has to be scaled.
            if (held[1 - slot] == sourceRow) {
                std::swap(rows[0], rows[1]);
                std::swap(held[0], held[1]);
            } else {
                StretchRow(from.data() + size_t(sourceRow) * fromSize.x * kChannels, across, rows[slot].data());
                held[slot] = sourceRow;
            }
        }
        return rows[slot].data();
    };
    for (int y = first; y < end; ++y) {
        const uint16_t* top = scaled(down.first[y], 0);
        // On the last source row both samples are the same, and one scaled row serves for both.
        // Otherwise slot 0 holds a different row, so filling slot 1 leaves what top points to
        // untouched.
        const uint16_t* bottom = down.second[y] == down.first[y] ? top : scaled(down.second[y], 1);
        const uint32_t w = down.weight[y];
        uint8_t* out = to.data() + size_t(y) * rowValues;
        for (size_t i = 0; i < rowValues; ++i) {
            // Each pass multiplied by 256, so 16 bits are shifted out after adding half for
            // rounding. The sum stays below 2^24, well within 32 bits.
            out[i] = static_cast<uint8_t>((top[i] * (kOne - w) + bottom[i] * w + (1u << (2 * kWeightBits - 1))) >>
                                          (2 * kWeightBits));
        }
    }
}

}  // namespace

void StretchPixels(std::span<const uint8_t> from, glm::ivec2 fromSize, std::span<uint8_t> to, glm::ivec2 toSize) {
    if (fromSize.x <= 0 || fromSize.y <= 0 || toSize.x <= 0 || toSize.y <= 0) return;
    if (from.size() < size_t(fromSize.x) * fromSize.y * kChannels ||
        to.size() < size_t(toSize.x) * toSize.y * kChannels)
        throw Error("a picture to scale is smaller than its size");
    const Taps across = TapsAlong(fromSize.x, toSize.x, kChannels);
    const Taps down = TapsAlong(fromSize.y, toSize.y, 1);
    // Bands of rows on threads of their own: a band costs little more than the rows it holds.
    const int bands = std::clamp(toSize.y / kRowsPerBand, 1, kMostBands);
    // Declared after the taps, so that its destructor joins the threads before the taps they refer
    // to are gone.
    std::vector<std::jthread> helpers;
    for (int band = 1; band < bands; ++band) {
        helpers.emplace_back([&, band] {
            // Multiplying before dividing makes neighbouring bands meet without a gap or an
            // overlap: 200 rows in 3 bands split at 66 and 133.
            StretchRows(from, fromSize, to, across, down, toSize.y * band / bands, toSize.y * (band + 1) / bands);
        });
    }
    StretchRows(from, fromSize, to, across, down, 0, toSize.y / bands);
}

bool SoftwareStretch::Pays() {
    // The answer is kept from the first call, which therefore needs a current context; a null name
    // counts as a graphics processor.
    static const bool pays = [] {
        const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        const std::string_view name = renderer ? renderer : "";
        return name.find("llvmpipe") != name.npos || name.find("softpipe") != name.npos;
    }();
    return pays;
}

void SoftwareStretch::Allocate(glm::ivec2 size) {
    // Returning here binds nothing, so the caller has to bind the texture itself.
    if (size == size_ && texture_.Exists()) return;
    size_ = size;
    glBindTexture(GL_TEXTURE_2D, texture_.Name());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    GLint target = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_.Name(), 0);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
}

void SoftwareStretch::Draw(RenderTexture& stage, const std::vector<Rect>& pieces, RenderTexture* screen) {
    const glm::ivec2 size(Screen::Width(), Screen::Height());
    GLint target = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
    stage.ReadInto(picture_);
    stretched_.resize(size_t(size.x) * size.y * kChannels);
    StretchPixels(picture_, {stage.Width(), stage.Height()}, stretched_, size);

    // A screen that is a texture takes the pixels straight; the window's buffer is reached through a copy.
    if (screen) {
        screen->Bind(gpu::kScratchUnit);
    } else {
        Allocate(size);
        glBindTexture(GL_TEXTURE_2D, texture_.Name());
        // A blit obeys the scissor, which could cut off parts of the pieces.
        glDisable(GL_SCISSOR_TEST);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_.Name());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // The row length and the skips below let a piece be read from inside the whole picture: one at
    // (100, 50) starts at pixel 50 * size.x + 100.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, size.x);
    for (const Rect& piece : pieces) {
        const glm::ivec2 low = glm::clamp(glm::ivec2(glm::round(piece.Min())), glm::ivec2(0), size);
        const glm::ivec2 high = glm::clamp(glm::ivec2(glm::round(piece.Max())), glm::ivec2(0), size);
        if (high.x <= low.x || high.y <= low.y) continue;
        glPixelStorei(GL_UNPACK_SKIP_PIXELS, low.x);
        glPixelStorei(GL_UNPACK_SKIP_ROWS, low.y);
        glTexSubImage2D(GL_TEXTURE_2D, 0, low.x, low.y, high.x - low.x, high.y - low.y, GL_RGBA, GL_UNSIGNED_BYTE,
                        stretched_.data());
        if (!screen) {
            glBlitFramebuffer(low.x, low.y, high.x, high.y, low.x, low.y, high.x, high.y, GL_COLOR_BUFFER_BIT,
                              GL_NEAREST);
        }
    }
    // These settings belong to the context and would skew later uploads if they stayed.
    for (GLenum setting : {GL_UNPACK_ROW_LENGTH, GL_UNPACK_SKIP_PIXELS, GL_UNPACK_SKIP_ROWS}) glPixelStorei(setting, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
}

}  // namespace engine
