/*
 * Maps qualities and weapon types to text keys and colours. The colour getters share one palette
 * table, indexed by the quality's number less one, and a quality outside white to red takes the
 * white row. The chest getters first work out which quality the chest is certain to give and then
 * use the same getters, so a change to a palette row also changes the ribbons.
 */
#include "game/core/util/Qualities.h"

#include "game/data/tables/ShopTables.h"

namespace game::Util {
namespace {

// One table row: GetColor reads text, GetColorNew lightText and GetBGColor background.
struct Palette {
    Color text, lightText, background;
};

/// White, green, blue, purple, orange and red.
constexpr std::array<Palette, 6> kPalettes = {{
    {Color::kWhite, Color::kWhite, Color::kWhite},
    {Color::FromBytes(19, 215, 44), Color::FromBytes(19, 215, 44), Color::FromBytes(19, 215, 144)},
    {Color::FromBytes(39, 146, 255), Color::FromBytes(39, 146, 255), Color::FromBytes(93, 150, 248)},
    {Color::FromBytes(116, 32, 255), Color::FromBytes(155, 103, 255), Color::FromBytes(212, 121, 255)},
    {Color::FromBytes(246, 115, 27), Color::FromBytes(255, 214, 82), Color::FromBytes(255, 199, 66)},
    {Color::FromBytes(199, 3, 3), Color::FromBytes(199, 3, 3), Color::FromBytes(255, 32, 32)},
}};

// Guards the table index in PaletteOf. Both rely on white to red being numbered 1 to 6 without
// gaps, in the order of the rows.
bool HasOwnLook(SealQuality quality) { return quality >= SealQuality::white && quality <= SealQuality::red; }

const Palette& PaletteOf(SealQuality quality) {
    return kPalettes[HasOwnLook(quality) ? static_cast<int>(quality) - 1 : 0];
}

// Finds the first chance that is exactly 1; a chest with 0.5 and 0.5 has no certain quality. The
// list must stay in enum order, since the position gives the quality: purple at index 3 becomes
// quality 4.
std::optional<SealQuality> CertainQuality(const ChestData& chest) {
    const std::array chances = {chest.white, chest.green, chest.blue, chest.purple, chest.orange, chest.red};
    const auto certain = std::ranges::find(chances, 1.0f);
    if (certain == chances.end()) return std::nullopt;
    return static_cast<SealQuality>(certain - chances.begin() + 1);
}

}  // namespace

// Quality 3 gives "Chest3". A quality without a palette row gives empty text, although PaletteOf
// still finds it a colour.
std::string GetQualityName(SealQuality quality) {
    return HasOwnLook(quality) ? Format("Chest{0}", static_cast<int>(quality)) : "";
}

std::string GetWeaponTypeNameKey(WeaponType type) {
    switch (type) {
        case WeaponType::CompositeArch: return "Equip001";
        case WeaponType::HandArch: return "Equip002";
        case WeaponType::Hidden: return "Equip003";
        default: return "";
    }
}

Color GetColor(SealQuality quality) { return PaletteOf(quality).text; }
Color GetColorNew(SealQuality quality) { return PaletteOf(quality).lightText; }
Color GetBGColor(SealQuality quality) { return PaletteOf(quality).background; }

// A chest with mixed chances gets the white background colour. The chest is dereferenced
// unchecked, here and below, so it must not be null.
Color GetSilkColor(const Ref<ChestData>& chest) {
    return GetBGColor(CertainQuality(*chest).value_or(SealQuality::white));
}

Color GetSilkBGColor(const Ref<ChestData>& chest) {
    constexpr float kAlpha = 136 / 255.0f;
    const auto quality = CertainQuality(*chest);
    // The ground takes the quality's text colour, while the ribbon takes its background colour.
    // Without a certain quality the alpha is 0, so the ground is invisible.
    return quality ? GetColor(*quality).WithAlpha(kAlpha) : Color::kWhite.WithAlpha(0);
}

}  // namespace game::Util
