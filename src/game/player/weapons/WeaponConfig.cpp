/*
 * Looks up which parts a weapon shows and which timeline finishes off a level's boss, with a
 * default for whatever the assets do not list.
 */
#include "game/player/weapons/WeaponConfig.h"

#include "game/core/GameDebug.h"

namespace game {

REGISTER_CLASS(WeaponLoadConfig);
REGISTER_CLASS(KOTimelineConfig);

bool GetWeaponConfig::CheckHasKey(const std::string& name, WeaponPartName weaponPart) const {
    return config && config->dic.Contains(name) && config->dic[name].Contains(weaponPart);
}

PartLoadConfig GetWeaponConfig::EntryOf(const std::string& name, WeaponPartName weaponPart) const {
    if (CheckHasKey(name, weaponPart)) return config->dic[name][weaponPart];
    GameDebug::LogError("武器配置加载错误,请检查配置 \n name:{}\n weaponPart:{}", name, ToString(weaponPart));
    // Both flags are false by default, so an unlisted part is logged and stays hidden.
    return {};
}

std::string KOTimelineConfig::TimelineOf(int levelID) {
    return Assets::Load<KOTimelineConfig>("KOTimelineConfig")->dic.GetOr(levelID, "BOSS_execute_timeline");
}

}  // namespace game
