#pragma once

#include "game/data/enums/RoleEnums.h"
#include "game/data/enums/WeaponEnums.h"

namespace game {

struct ChestData;

/// The names and colours that go with qualities and kinds.
namespace Util {

/// The frames of the stamina windows.
inline constexpr Color FrameImageColor = Color::FromBytes(144, 144, 144);
inline constexpr Color EnergyFrameImageRedColor = Color::FromBytes(205, 47, 47);
inline constexpr Color EnergyFrameImageYellowColor = Color::FromBytes(190, 135, 70);

/// These give text keys, or empty text for what has no name.
std::string GetQualityName(SealQuality quality);
std::string GetWeaponTypeNameKey(WeaponType type);

/// The colour of a seal's name, a lighter variant of it, and the colour behind the seal.
Color GetColor(SealQuality quality);
Color GetColorNew(SealQuality quality);
Color GetBGColor(SealQuality quality);

/// The ribbon of a chest that always gives one quality, and its translucent ground.
Color GetSilkColor(const Ref<ChestData>& chest);
Color GetSilkBGColor(const Ref<ChestData>& chest);

}  // namespace Util
}  // namespace game
