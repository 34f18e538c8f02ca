#pragma once

#include <set>
#include <string>
#include <vector>

#include "apps/pack/source/Place.h"
#include "engine/Engine.h"

namespace pack {

/// An SVG file read as a set of pictures: its symbols, or the whole file when it has none.
struct SpriteSheet {
    struct Picture {
        std::string id;
        /// The sprite's path, then its aliases.
        std::vector<std::string> paths;
        Place place;
        engine::Vec2 size;
        float density = 1;
        engine::Vec4 border{0};
    };

    struct Reference {
        std::string id;
        Place place;
    };

    /// `name` is the file's path below the sprites folder, without the extension.
    static SpriteSheet Parse(const std::string& name, const std::string& svg, Place file);

    std::vector<Picture> pictures;
    /// The file as markup that draws nothing. Every id starts with "name/", so that sheets can share a document.
    std::string definitions;
    std::set<std::string> ids;
    std::vector<Reference> references;
};

}  // namespace pack
