/*
 * Turns an SVG file into texture and sprite assets. Import opens the file's sheet through Library,
 * which also opens, one after another, the sheets that its references lead to. The sheet's
 * pictures are then packed, each atlas is painted with the definitions of all the opened sheets,
 * and each slot yields the sprites that point back to its texture.
 */
#include <map>

#include "apps/pack/Importer.h"
#include "apps/pack/sprites/SpriteAtlas.h"

namespace pack {
namespace {

using engine::Json;

constexpr std::string_view kFolder = "sprites/";
constexpr std::string_view kExtension = ".svg";

// Cuts by length alone, so the file must start with the folder and end with the extension:
// "sprites/ui/icons.svg" gives "ui/icons".
std::string SheetName(const std::string& file) {
    return file.substr(kFolder.size(), file.size() - kFolder.size() - kExtension.size());
}

/// The sheet being imported and every other that its pictures borrow from.
class Library {
public:
    explicit Library(Job& job) : job_(job) {}

    const SpriteSheet& Open(const std::string& name, Place wantedAt) {
        if (const auto open = sheets_.find(name); open != sheets_.end()) return open->second;
        const std::string file = fmt::format("{}{}{}", kFolder, name, kExtension);
        // The sheet enters the map before its references are followed, so a sheet that refers to
        // itself, or two that refer to each other, end the recursion at the lookup above. The map
        // keeps its elements in place, so this reference survives the nested insertions.
        const SpriteSheet& sheet = sheets_[name] =
            SpriteSheet::Parse(name, ReadExpanded(file, wantedAt), job_.PlaceIn(file));
        for (const auto& [id, place] : sheet.references) {
            // The part before the last slash names the sheet: "ui/icons/star" is looked up in
            // "ui/icons".
            if (!Open(id.substr(0, id.rfind('/')), place).ids.contains(id)) {
                throw ContentError(place, fmt::format("unknown id \"{}\"", id));
            }
        }
        return sheet;
    }

    // Covers the sheets opened so far, so Open must have run first.
    std::string Definitions() const {
        std::string all;
        for (const auto& [name, sheet] : sheets_) all += sheet.definitions;
        return all;
    }

private:
    std::string ReadExpanded(const std::string& file, Place wantedAt) {
        std::string svg;
        try {
            svg = job_.Read(file);
        } catch (const std::exception&) {
            throw ContentError(wantedAt, fmt::format("there is no {}", file));
        }
        // Asking for the constants makes the sheet depend on them, so only a sheet that uses them does.
        return svg.find('$') == std::string::npos ? svg : job_.Constants().ExpandText(svg, job_.PlaceIn(file));
    }

    Job& job_;
    std::map<std::string, SpriteSheet> sheets_;
};

/// Draws each SVG file into atlases of its own, so that changing one file redraws no other.
class SpriteImporter : public Importer {
public:
    bool Accepts(const std::string& file) const override { return file.ends_with(kExtension); }

    void Import(Job& job) const override {
        const std::string name = SheetName(job.File());
        const Place place = job.PlaceIn(job.File());
        Library library(job);
        int page = 0;
        // The slots point at pictures held by `library`, which therefore has to outlive the
        // atlases.
        for (const SpriteAtlas& atlas : SpriteAtlas::Pack(library.Open(name, place).pictures)) {
            const std::string texture = fmt::format("Atlas/{}/{}", name, page++);
            Json fields;
            fields.Set("mipmaps", true);
            job.AddAsset(texture, "Texture", place, fields, atlas.Paint(library.Definitions()).EncodePng());
            for (const SpriteAtlas::Slot& slot : atlas.slots) AddSprite(job, texture, slot);
        }
    }

private:
    static void AddSprite(Job& job, const std::string& texture, const SpriteAtlas::Slot& slot) {
        const SpriteSheet::Picture& picture = *slot.picture;
        Json fields;
        fields.Set("texture", texture);
        fields.Set("rect", Json::Array({slot.x, slot.y, slot.width, slot.height}));
        fields.Set("border", engine::ToJson(picture.border));
        fields.Set("density", picture.density);
        // An alias becomes a sprite asset of its own with the same fields, so it takes no extra
        // room in the texture.
        for (const std::string& path : picture.paths) job.AddAsset(path, "Sprite", picture.place, fields);
    }
};

}  // namespace

REGISTER_IMPORTER(SpriteImporter, "sprites");

}  // namespace pack
