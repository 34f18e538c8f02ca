#pragma once

#include "game/core/Singleton.h"
#include "game/data/enums/WeaponEnums.h"

namespace game {

/// Where a part's model is shown.
struct PartLoadConfig {
    /// In battle and in the menus.
    bool isLoadUIArt = false;
    /// In the stand-alone 3D view.
    bool isLoad3DUIArt = false;

    void Describe(Fields& fields) { FIELDS(isLoadUIArt, isLoad3DUIArt); }
};

/// The parts that each weapon shows, by its name.
class WeaponLoadConfig : public Asset {
public:
    OrderedMap<std::string, OrderedMap<WeaponPartName, PartLoadConfig>> dic;

    void Describe(Fields& fields) override { FIELDS(dic); }
};

/// Answers from the asset "WeaponLoadConfig". What that does not list is not shown.
class GetWeaponConfig : public Singleton<GetWeaponConfig> {
public:
    bool CheckHasKey(const std::string& name, WeaponPartName weaponPart) const;
    bool IsLoadUIArt(const std::string& name, WeaponPartName part) const { return EntryOf(name, part).isLoadUIArt; }
    bool IsLoad3DUIArt(const std::string& name, WeaponPartName part) const { return EntryOf(name, part).isLoad3DUIArt; }

private:
    PartLoadConfig EntryOf(const std::string& name, WeaponPartName weaponPart) const;

    const Ref<WeaponLoadConfig> config = Assets::Find<WeaponLoadConfig>("WeaponLoadConfig");
};

/// The cut-scenes in which bosses are finished off, by level.
class KOTimelineConfig : public Asset {
public:
    OrderedMap<int, std::string> dic;

    static std::string TimelineOf(int levelID);

    void Describe(Fields& fields) override { FIELDS(dic); }
};

}  // namespace game
