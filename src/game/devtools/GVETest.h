#pragma once

#include "game/core/Singleton.h"

namespace game {

/// One computer defender's result in one defence battle.
struct GVETestRoleData {
    int levelID = 0;
    int weaponType = 0;
    int damage = 0;
    int role = 0;
    int aiID = 0;
    int skillLevel = 0;
    bool isWon = false;
    int score = 0;
    int level1 = 0;
    int level2 = 0;
    int level3 = 0;
    int level4 = 0;
    int level5 = 0;
    /// On a win the defended target's hit points left, as "57%"; otherwise "0".
    std::string crystalHP;
    /// On a win "0"; otherwise the bosses' hit points left, as "40%".
    std::string bossHP;

    void Describe(Fields& fields) {
        FIELDS(levelID, weaponType, damage, role, aiID, skillLevel, isWon, score, level1, level2, level3, level4,
               level5, crystalHP, bossHP);
    }
};

struct GVETestData {
    List<GVETestRoleData> data;

    void Describe(Fields& fields) { FIELDS(data); }
};

/// A balance test that plays defence battles in an endless loop and records how the computer defenders fared, in a
/// JSON file of the data folder that grows across battles and runs. Nothing in the game starts it.
class GVETest : public Singleton<GVETest> {
public:
    std::string path;
    /// Read by the defence battle, which then plays for the test.
    bool isOnTest = false;
    GVETestData testData;

    void StartTest();
    /// Records the battle's defenders, then leaves and enters again.
    void OnResult(bool won);

    /// The file's records; none when it is missing or does not parse, and then an empty file is made.
    void Read();
    void Save() const;
    void Append(const List<GVETestRoleData>& records);
    /// One record of each computer defender of the battle: its draw, the level, the result, its score and what the
    /// crystal or the bosses have left.
    List<GVETestRoleData> Records(bool won) const;

private:
    void Construct() override;
    Routine NextBattle(bool won);
};

}  // namespace game
