#pragma once

#include "game/core/Singleton.h"

namespace game {

class IRole;

/// One opponent's line of a test match.
struct TestPlayer {
    /// The player's cups as the match was entered.
    int mineCup = 0;
    /// From 1.
    int rank = 0;
    /// The opponent's difficulty.
    std::string aiid;
    int roleid = 0;
    int equipmentLevel = 0;
    std::string hp;
    /// Rounded to the nearest whole number, a half to the even one.
    std::string damage;
    int weaponid = 0;
    int weaponLevel = 0;
    /// 0 where fewer are worn.
    int equipedSeal1 = 0;
    int equipedSeal2 = 0;
    int equipedSeal3 = 0;
    std::string score;

    void Describe(Fields& fields);
};

/// A developer's run of matches, one after another without input, for balancing the opponents: every opponent's
/// outfit and result of each match is added to a JSON file, which keeps every match since the file's first test.
class PVPTest : public Singleton<PVPTest> {
public:
    /// Every line so far, those read from the file first.
    List<TestPlayer> allData;

    static std::string Path();
    /// Only from the lobby's PVP panel: the earlier lines are read, and the first match entered.
    static void StartTest();
    void GetTestData();
    /// Adds the lines of the match just scored, and writes the file anew.
    void WriteBattleResult();
    static void ClearTxt();
    static void WriteIntoTxt(const std::string& message);
    static std::string GetName(const Ref<IRole>& role);
};

}  // namespace game
