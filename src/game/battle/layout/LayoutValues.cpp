/*
 * Reads the looser forms in which layouts may write flags, vectors and numbers, taking an absent
 * value as zero, and writes vectors and numbers back as texts.
 */
#include "game/battle/layout/LayoutValues.h"

#include "game/core/util/Parsing.h"

namespace game {

int ReadFlags(const EnumInfo& info, const Json& json) {
    if (!json.IsArray()) return json.IsNull() ? 0 : info.Parse(json.ToText());
    int bits = 0;
    // An entry may itself be a list. ["InitNPC", "InitPlayer"] gives 2 | 16 = 18, and a repeated
    // flag changes nothing.
    for (const Json& flag : json.Items()) bits |= ReadFlags(info, flag);
    return bits;
}

}  // namespace game

namespace engine {

Json Codec<game::VectorText>::Write(const game::VectorText& value) { return game::Util::ToDataString(Vec3(value)); }

game::VectorText Codec<game::VectorText>::Read(const Json& json) {
    if (json.IsNull()) return {};
    if (json.IsNumber()) throw Error("expected a vector, such as [1, 0, 2]");
    return json.IsString() ? Vec3(game::Util::ToVector(json.AsString())) : Codec<Vec3>::Read(json);
}

Json Codec<game::NumberText>::Write(const game::NumberText& value) { return Json(value.value).ToText(); }

game::NumberText Codec<game::NumberText>::Read(const Json& json) {
    if (json.IsNull()) return {};
    return json.IsString() ? game::Util::ToFloat(json.AsString()) : json.AsFloat();
}

}  // namespace engine
