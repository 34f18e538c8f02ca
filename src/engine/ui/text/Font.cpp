/*
 * Finds an installed font for a character, shapes text with HarfBuzz and draws glyphs with
 * FreeType. `For` searches the fallback chain through a cache of open fonts. `Shape` returns glyph
 * numbers that hold only for the same font's `Rasterize`, with advances and offsets as shares of
 * the em, so that they can be scaled to any pixel size.
 */
#include "engine/ui/text/Font.h"

#include <map>

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>
#include <hb.h>

namespace engine {
namespace {

struct Family {
    const char* regular;
    const char* bold;
    // If set, the number of the current region is the index of the face within the file.
    bool hasRegionalFaces = false;
};

constexpr const char* kFontFolder = "/usr/share/fonts/";
// The order is the priority, as `For` takes the first font that has the character.
constexpr Family kFallbackChain[] = {
    {"truetype/noto/NotoSans-Regular.ttf", "truetype/noto/NotoSans-Bold.ttf"},
    {"opentype/noto/NotoSansCJK-Regular.ttc", "opentype/noto/NotoSansCJK-Bold.ttc", true},
    {"truetype/noto/NotoSansDevanagari-Regular.ttf", "truetype/noto/NotoSansDevanagari-Bold.ttf"},
    {"truetype/noto/NotoSansSymbols-Regular.ttf", "truetype/noto/NotoSansSymbols-Bold.ttf"},
    {"truetype/noto/NotoSansSymbols2-Regular.ttf", "truetype/noto/NotoSansSymbols2-Regular.ttf"},
};
// Refers to its entry by position, so an entry inserted before it has to change this index.
constexpr const Family& kDevanagari = kFallbackChain[2];

Font::Region currentRegion = Font::Region::SimplifiedChinese;

/// FreeType counts in sixty-fourths of a pixel.
constexpr float kSubpixels = 64;

const Font& Open(const Family& family, bool bold) {
    // The key holds the address of the file name, which works because the names are constants of
    // the chain. Fonts stay here until the program ends, so references to them remain valid. If
    // opening one throws, its entry stays null and the next call tries again.
    static std::map<std::pair<const char*, int>, std::unique_ptr<Font>> fonts;
    const char* file = bold ? family.bold : family.regular;
    const int face = family.hasRegionalFaces ? static_cast<int>(currentRegion) : 0;
    auto& font = fonts[{file, face}];
    if (!font) font = std::make_unique<Font>(std::string(kFontFolder) + file, face);
    return *font;
}

bool IsDevanagari(char32_t character) {
    return hb_unicode_script(hb_unicode_funcs_get_default(), character) == HB_SCRIPT_DEVANAGARI;
}

GlyphBitmap CopyBitmap(const FT_BitmapGlyphRec& glyph) {
    GlyphBitmap bitmap{int(glyph.bitmap.width), int(glyph.bitmap.rows), glyph.left, glyph.top};
    for (int row = 0; row < bitmap.height; ++row) {
        // Rows lie `pitch` bytes apart, which can be more than the width, so each is copied by
        // itself to leave no gaps.
        const uint8_t* pixels = glyph.bitmap.buffer + row * glyph.bitmap.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), pixels, pixels + bitmap.width);
    }
    return bitmap;
}

}  // namespace

struct Font::Handles {
    hb_blob_t* file = nullptr;
    hb_font_t* shaper = nullptr;
    int faceIndex = 0;
    float unitsPerEm = 1;
    // Only drawing needs these, so a headless run never makes them.
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;

    void OpenRasterizer() {
        unsigned size = 0;
        const auto* bytes = reinterpret_cast<const FT_Byte*>(hb_blob_get_data(file, &size));
        if (FT_Init_FreeType(&library) || FT_New_Memory_Face(library, bytes, size, faceIndex, &face) ||
            FT_Stroker_New(library, &stroker)) {
            throw Error("A font cannot be read for drawing");
        }
    }

    // Closing the library also closes the face, which reads straight from the blob's memory, so
    // the blob has to go after it.
    ~Handles() {
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library);
        hb_font_destroy(shaper);
        hb_blob_destroy(file);
    }
};

const Font& Font::For(char32_t character, bool bold) {
    // The main font has Devanagari letters too, but its own font forms the conjuncts better.
    if (IsDevanagari(character)) return Open(kDevanagari, bold);
    for (const Family& family : kFallbackChain) {
        // Opens fonts only as far as the search gets. Each one that it tries must be installed,
        // because the constructor throws otherwise.
        if (const Font& font = Open(family, bold); font.Has(character)) return font;
    }
    // No font has the character, so the main one stands in and shapes it to its glyph for missing
    // characters.
    return Open(kFallbackChain[0], bold);
}

// Fonts already handed out keep their face; later calls of `For` use the new region's.
void Font::SetRegion(Region region) { currentRegion = region; }

Font::Font(const std::string& path, int faceIndex) : handles_(std::make_unique<Handles>()) {
    handles_->file = hb_blob_create_from_file_or_fail(path.c_str());
    if (!handles_->file) throw Error(fmt::format("The font {} is not installed", path));
    hb_face_t* face = hb_face_create(handles_->file, faceIndex);
    handles_->shaper = hb_font_create(face);
    handles_->faceIndex = faceIndex;
    // HarfBuzz measures in these units unless a scale is set, so dividing by them gives shares of
    // the em.
    handles_->unitsPerEm = float(hb_face_get_upem(face));
    // The shaper holds its own reference to the face.
    hb_face_destroy(face);
}

Font::~Font() = default;

bool Font::Has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(handles_->shaper, character, &glyph);
}

std::vector<RunGlyph> Font::Shape(std::string_view text, int begin, int end) const {
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
    // Gets the whole text and the run's place in it, so that the neighbouring characters count as
    // context and clusters are byte offsets from the start of the text, not of the run.
    hb_buffer_add_utf8(buffer.get(), text.data(), int(text.size()), begin, end - begin);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    // Left unset, the language would come from the machine's locale and so would the measurements.
    hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));
    // Fills in only what is still unset, which here is the script.
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(handles_->shaper, buffer.get(), nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    std::vector<RunGlyph> glyphs(count);
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, `codepoint` holds a glyph number. With 1000 units per em, an advance of
        // 600 becomes 0.6, which is 12 pixels at a size of 20.
        glyphs[i] = {infos[i].codepoint, int(infos[i].cluster), float(positions[i].x_advance) / handles_->unitsPerEm,
                     Vec2(positions[i].x_offset, positions[i].y_offset) / handles_->unitsPerEm};
    }
    return glyphs;
}

GlyphBitmap Font::Rasterize(uint32_t glyph, float pixelSize, float outline) const {
    // The stroker is made last, so having one means that the library and the face are ready too.
    if (!handles_->stroker) handles_->OpenRasterizer();
    FT_Face face = handles_->face;
    FT_Glyph shape = nullptr;
    // With the resolution left at 0, FreeType assumes 72 dots per inch, where a point is a pixel:
    // a size of 20 is passed as 1280. A failure in any of the three calls gives an empty bitmap.
    if (FT_Set_Char_Size(face, 0, FT_F26Dot6(pixelSize * kSubpixels), 0, 0) ||
        FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) || FT_Get_Glyph(face->glyph, &shape)) {
        return {};
    }
    if (outline > 0) {
        FT_Stroker_Set(handles_->stroker, FT_Fixed(outline * kSubpixels), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        // Takes the outer border, so the result is the filled glyph grown by `outline` pixels on
        // each side, and frees the glyph that it replaces.
        FT_Glyph_StrokeBorder(&shape, handles_->stroker, false, true);
    }
    GlyphBitmap bitmap;
    // On success the bitmap replaces the outline in `shape`, and on failure the outline stays, so
    // the one release below fits both cases.
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        bitmap = CopyBitmap(*reinterpret_cast<FT_BitmapGlyph>(shape));
    }
    FT_Done_Glyph(shape);
    return bitmap;
}

}  // namespace engine
