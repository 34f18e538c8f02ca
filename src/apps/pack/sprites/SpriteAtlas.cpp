/*
 * Places pictures on texture sheets and paints each sheet. Pack turns pictures into slots and lays
 * them out in rows; Paint composes one SVG that uses each picture at its slot, renders it, and
 * then fills clear pixels and borders with colour. Slots point to the pictures given to Pack,
 * which must stay alive until Paint is done. Slot rows count from the bottom, as in the flipped
 * bitmap, while SVG counts from the top.
 */
#include "apps/pack/sprites/SpriteAtlas.h"

#include <algorithm>
#include <cstring>

#include <librsvg/rsvg.h>

namespace pack {
namespace {

using engine::Bitmap;

constexpr int kLargestSide = 2560;
/// The border around each picture, which keeps its neighbours out of it when it is drawn small.
constexpr int kPadding = 4;
constexpr int kAlpha = 3;

// Rounds up to a multiple of 4 and adds both borders: 30 becomes 32 + 8 = 40. Slots therefore
// start at multiples of 4.
int Padded(int length) { return (length + kPadding - 1) / kPadding * kPadding + 2 * kPadding; }

uint8_t* PixelAt(Bitmap& bitmap, int x, int y) { return &bitmap.pixels[(size_t(y) * bitmap.width + x) * 4]; }

/// Cairo's pixels are premultiplied words with the top row first.
Bitmap ToBitmap(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    Bitmap bitmap = Bitmap::Blank(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
    // Rows of an ARGB32 surface have no filler at their end, so one pointer can run through all of
    // them.
    const auto* source = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface));
    for (size_t i = 0; i < bitmap.pixels.size(); i += 4) {
        const uint32_t pixel = *source++;
        const uint32_t alpha = pixel >> 24;
        // The division below needs an alpha above 0.
        if (alpha == 0) continue;
        for (int channel = 0; channel < 3; ++channel) {
            // Undoes the premultiplication, rounded to the nearest: 64 at alpha 128 gives (64 *
            // 255 + 64) / 128 = 128.
            bitmap.pixels[i + channel] = uint8_t(((pixel >> (16 - 8 * channel) & 0xFF) * 255 + alpha / 2) / alpha);
        }
        bitmap.pixels[i + kAlpha] = uint8_t(alpha);
    }
    bitmap.FlipVertically();
    return bitmap;
}

Bitmap Render(const std::string& svg, int width, int height, Place place) {
    g_autoptr(GError) error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> document(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> painter(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle viewport{0, 0, double(width), double(height)};
    if (!document || !rsvg_handle_render_document(document.get(), painter.get(), &viewport, &error)) {
        throw ContentError(place, error->message);
    }
    return ToBitmap(surface.get());
}

/// Gives clear pixels the colour of a visible one on their row or column, so that filtering adds no dark fringe.
void BleedColors(Bitmap& bitmap, const SpriteAtlas::Slot& slot) {
    const auto bleedAlong = [](uint8_t* pixel, ptrdiff_t step, int count) {
        // Copies three bytes, so alpha stays 0 and nothing becomes visible. A pixel that has
        // received a colour is no longer all zero, so later passes leave it alone: in a row of
        // clear, red, clear, the forward pass colours the last pixel and the backward pass the
        // first.
        for (int i = 1; i < count; ++i, pixel += step) {
            uint8_t* next = pixel + step;
            if ((next[0] | next[1] | next[2] | next[kAlpha]) == 0) std::memcpy(next, pixel, 3);
        }
    };
    const ptrdiff_t row = ptrdiff_t(bitmap.width) * 4;
    for (int y = slot.y; y < slot.y + slot.height; ++y) {
        bleedAlong(PixelAt(bitmap, slot.x, y), 4, slot.width);
        bleedAlong(PixelAt(bitmap, slot.x + slot.width - 1, y), -4, slot.width);
    }
    // Columns come second, so that rows without a visible pixel take on colours already spread
    // along other rows.
    for (int x = slot.x; x < slot.x + slot.width; ++x) {
        bleedAlong(PixelAt(bitmap, x, slot.y), row, slot.height);
        bleedAlong(PixelAt(bitmap, x, slot.y + slot.height - 1), -row, slot.height);
    }
}

/// Repeats a picture's outermost pixels into its padding, so that a stretched edge stays solid.
void ExtendEdges(Bitmap& bitmap, const SpriteAtlas::Slot& slot) {
    // Padded leaves at least kPadding on each side of a slot, so these writes stay out of the
    // neighbours.
    for (int y = -kPadding; y < slot.height + kPadding; ++y) {
        for (int x = -kPadding; x < slot.width + kPadding; ++x) {
            const int edgeX = std::clamp(x, 0, slot.width - 1);
            const int edgeY = std::clamp(y, 0, slot.height - 1);
            if (edgeX == x && edgeY == y) continue;
            std::memcpy(PixelAt(bitmap, slot.x + x, slot.y + y), PixelAt(bitmap, slot.x + edgeX, slot.y + edgeY), 4);
        }
    }
}

SpriteAtlas::Slot SlotFor(const SpriteSheet::Picture& picture) {
    const engine::Vec2 pixels = picture.size * picture.density;
    // Even a tiny picture gets one pixel, which the clamping in ExtendEdges needs.
    const SpriteAtlas::Slot slot{&picture, 0, 0, std::max(engine::RoundToInt(pixels.x), 1),
                                 std::max(engine::RoundToInt(pixels.y), 1)};
    // The limit is 2560 - 8 = 2552, whose padded length is exactly 2560, so whatever passes fits
    // on an empty sheet.
    if (std::max(slot.width, slot.height) > kLargestSide - 2 * kPadding) {
        throw ContentError(picture.place, "the picture is too large for a texture; lower its data-scale");
    }
    return slot;
}

}  // namespace

std::vector<SpriteAtlas> SpriteAtlas::Pack(const std::vector<SpriteSheet::Picture>& pictures) {
    std::vector<Slot> slots;
    std::ranges::transform(pictures, std::back_inserter(slots), SlotFor);
    std::ranges::stable_sort(slots, std::greater(), &Slot::height);

    // Shelves, tallest first.
    std::vector<SpriteAtlas> atlases(1);
    int x = 0;
    int y = 0;
    for (Slot slot : slots) {
        // Two pictures 1000 wide take 1008 each and share a shelf; a third would reach 3024, so it
        // starts the next shelf above the height used so far.
        if (x + Padded(slot.width) > kLargestSide) {
            x = 0;
            y = atlases.back().height;
        }
        // This happens only when a shelf has just begun, as later slots on a shelf are no taller
        // than its first, so `x` is already 0.
        if (y + Padded(slot.height) > kLargestSide) {
            atlases.emplace_back();
            y = 0;
        }
        SpriteAtlas& atlas = atlases.back();
        slot.x = x + kPadding;
        slot.y = y + kPadding;
        atlas.slots.push_back(slot);
        x += Padded(slot.width);
        atlas.width = std::max(atlas.width, x);
        atlas.height = std::max(atlas.height, y + Padded(slot.height));
    }
    return atlases;
}

Bitmap SpriteAtlas::Paint(const std::string& definitions) const {
    std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{}" height="{}">)"
        "<defs>{}</defs>",
        width, height, definitions);
    for (const Slot& slot : slots) {
        // On a sheet 100 high, a slot at y 4 that is 30 high is drawn 66 from the top, which the
        // flip turns into 4 from the bottom.
        svg += fmt::format(R"(<use href="#{}" x="{}" y="{}" width="{}" height="{}"/>)", slot.picture->id, slot.x,
                           height - slot.y - slot.height, slot.width, slot.height);
    }
    // All pictures render as one document, so an error can only name the place of the first. At
    // least one slot is required.
    Bitmap bitmap = Render(svg + "</svg>", width, height, slots.front().picture->place);
    for (const Slot& slot : slots) {
        // Colours must spread before the edges are copied outward, or the borders would repeat
        // clear pixels that have no colour yet.
        BleedColors(bitmap, slot);
        ExtendEdges(bitmap, slot);
    }
    return bitmap;
}

}  // namespace pack
