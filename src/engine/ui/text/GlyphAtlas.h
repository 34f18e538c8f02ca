#pragma once

#include <map>
#include <tuple>

#include "engine/render/Texture.h"
#include "engine/ui/text/Font.h"

namespace engine {

/// The one texture that holds the glyphs in use. When it fills up it starts afresh under a new version, and meshes
/// built from an older version must be built again.
class GlyphAtlas {
public:
    struct Entry {
        /// In pixels from the pen.
        Rect bounds;
        Rect uv;
    };

    static GlyphAtlas& Shared();

    Entry Find(const Font& font, uint32_t glyph, float pixelSize, float outlinePixels);
    int Version() const { return version_; }
    const Ref<Texture>& GetTexture() const { return texture_; }

private:
    GlyphAtlas();
    Entry Insert(const GlyphBitmap& glyph);
    void StartAfresh();

    Ref<Texture> texture_;
    std::map<std::tuple<const Font*, uint32_t, float, float>, Entry> entries_;
    int version_ = 0;
    int shelfBottom_ = 0;
    int shelfHeight_ = 0;
    int shelfFilled_ = 0;
};

}  // namespace engine
