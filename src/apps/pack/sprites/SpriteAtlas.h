#pragma once

#include <vector>

#include "apps/pack/sprites/SpriteSheet.h"
#include "engine/render/Bitmap.h"

namespace pack {

/// Pictures packed side by side for one texture.
struct SpriteAtlas {
    /// In pixels from the bottom left.
    struct Slot {
        const SpriteSheet::Picture* picture = nullptr;
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    /// As many atlases as the pictures need. They point into `pictures`.
    static std::vector<SpriteAtlas> Pack(const std::vector<SpriteSheet::Picture>& pictures);
    /// Draws the pictures, given the SVG markup that defines them.
    engine::Bitmap Paint(const std::string& definitions) const;

    int width = 0;
    int height = 0;
    std::vector<Slot> slots;
};

}  // namespace pack
