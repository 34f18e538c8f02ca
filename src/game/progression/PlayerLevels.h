#pragma once

#include "game/data/profile/ProfileEnums.h"

namespace game {

struct RoleLevelData;

/// A level with the experience gathered towards the next. One gain raises it by one level at most.
class ExpLevel : public Object {
public:
    int level;
    int exp;
    /// From the level's row.
    int maxExp = 0;
    int reward = 0;
    int genius = 0;

    Chain<int> OnExpChanged;
    Chain<int> OnLevelChanged;

    /// Levels past the table's end use its last row.
    static Ref<RoleLevelData> GetRoleLevelData(int level);

protected:
    ExpLevel(int level, int exp);
    void SetToCurrentLevelData();
    /// True when the gain fills the level, whose experience is then used up.
    bool Gain(int amount);
};

/// The player's level in the campaign.
class Level : public ExpLevel {
public:
    Level(int level, int exp) : ExpLevel(level, exp) {}

    void AddExp(int amount);
    void AddLevel(int value);
};

/// The player's level in PVP and GVE.
class PVPExpLevel : public ExpLevel {
public:
    Chain<int, AddMode> OnLevelChanged_energy;

    PVPExpLevel(int level, int exp) : ExpLevel(Max(level, 1), exp) {}

    void AddExp(int amount, AddMode addMode);
    void AddLevel(int value, AddMode addMode);
};

}  // namespace game
