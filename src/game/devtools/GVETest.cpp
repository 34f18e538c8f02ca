/*
 * Plays defence battles one after another and adds the computer defenders' results to a JSON file.
 * StartTest loads the earlier records and enters the first battle; OnResult then starts a routine
 * that records the outcome, waits, leaves and enters again. Append rewrites the whole file from
 * testData, so Read must come before the first Append or the earlier records are lost.
 */
#include "game/devtools/GVETest.h"

#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "game/app/GamePlay.h"
#include "game/battle/BattleController.h"
#include "game/battle/kinds/gve/BattleGVEAIController.h"
#include "game/battle/kinds/gve/BattleGVEController.h"
#include "game/battle/kinds/gve/GVEMatchSystem.h"
#include "game/battle/kinds/gve/GVEScoring.h"
#include "game/battle/kinds/gve/fighters/GVEAIBase.h"
#include "game/battle/kinds/gve/fighters/GVEAIDefender.h"
#include "game/data/tables/GVETables.h"
#include "game/gve/GVELevelInfo.h"
#include "game/gve/GVETarget.h"
#include "game/gve/magicka/PlayerMagicka.h"
#include "game/player/Role.h"
#include "game/progression/weapons/WeaponInfo.h"

namespace game {

namespace {

constexpr float kShowResultSeconds = 10;
constexpr float kLobbySeconds = 5;
constexpr int kMagickaSlots = 5;

/// The whole percent of a share, as "57%".
std::string Percent(float part, float whole) {
    // The fraction is cut off, not rounded: 45 of 60 gives "75%", 2 of 3 gives "66%", and less
    // than one percent gives "0%". A whole of 0 counts as full, which also avoids the division.
    return std::to_string(whole > 0 ? static_cast<int>(part / whole * 100) : 100) + "%";
}

/// What the bosses standing have left of their configured hit points; "100%" when none has any left to count.
std::string BossesLeft(const BattleGVEAIController& units) {
    float left = 0, whole = 0;
    for (const Ref<AIBase>& ai : units.curAIList.Snapshot()) {
        const auto monster = ai.As<GVEAIBase>();
        if (!monster || !monster->gveAIInfo || monster->gveAIInfo->monsterType != GVEMonsterType::Boss) continue;
        // Hit points below zero count as 0, so one boss's overkill takes nothing from another's
        // share. With two listed bosses of 1000, one at 400 and one at -50, the result is 400 of
        // 2000, "20%".
        left += Max(monster->hp, 0.0f);
        if (const Ref<MagickaMonsterData> row = monster->gveAIInfo->magickaMonsterData) whole += row->hp;
    }
    return left > 0 && whole > 0 ? Percent(left, whole) : "100%";
}

}  // namespace

void GVETest::Construct() { path = Paths::Data() + "/GVETestResult.txt"; }

void GVETest::StartTest() {
    // The flag is set before EnterBattle because the battle reads it to know that it plays for the
    // test.
    isOnTest = true;
    Read();
    Battle<BattleGVEController>()->EnterBattle();
}

void GVETest::Read() {
    testData = {};
    if (!Files::Exists(path)) {
        Files::Write(path, "");
        return;
    }
    try {
        testData = FromJson<GVETestData>(Json::TryParse(Files::ReadText(path)));
    } catch (const Error&) {
        // A damaged file is replaced by the next save.
        testData = {};
    }
}

void GVETest::Save() const { Files::Write(path, ToJson(testData).Dump()); }

void GVETest::Append(const List<GVETestRoleData>& records) {
    for (const GVETestRoleData& record : records) testData.data.Add(record);
    Save();
}

List<GVETestRoleData> GVETest::Records(bool won) const {
    const Ref<BattleGVEController> battle = Battle<BattleGVEController>();
    const Ref<BattleGVEValueController> scores = BattleCtrl<BattleGVEValueController>();
    const Ref<BattleGVEAIController> units = BattleCtrl<BattleGVEAIController>();
    const Ref<GVELevelInfo> level = battle ? battle->LevelInfo() : nullptr;
    // Without scores, units or level there is nothing to describe, and the empty list leaves the
    // records as they were.
    if (!scores || !units || !level) return {};
    const Ref<GVETarget> crystal = units->gveTarget;
    const float crystalMost = crystal && crystal->battleRoleInfo ? crystal->battleRoleInfo->GetMaxHp() : 0;
    const IRole* player = Role::Current().Get();
    List<GVETestRoleData> records;
    for (const Ref<GVERoleScore>& entry : scores->gveRoleScoreList) {
        const Ref<IRole> role = entry->role.Lock();
        // A role that is already gone is skipped, as is the player, whose score stands in the same
        // list.
        if (!role || role.Get() == player) continue;
        const auto defender = role.As<GVEAIDefender>();
        const Ref<GVEMatchDefenderInfo> match = defender ? defender->matchData : nullptr;
        GVETestRoleData record;
        record.levelID = level->ID;
        record.isWon = won;
        record.score = entry->Score();
        // A defender without match data still gets a record with its score; the fields of its draw
        // then stay 0.
        if (match) {
            record.weaponType = match->weaponInfo ? static_cast<int>(match->weaponInfo->type) : 0;
            record.damage = match->damage;
            record.role = match->role;
            record.aiID = match->aiID;
            record.skillLevel = match->skillLevel;
            // The pointers let the loop fill five separately named fields by slot. It stops at the
            // shorter of the two lengths, so three magickas fill level1 to level3 and leave level4
            // and level5 at 0; an empty slot also keeps its 0.
            int* const levels[kMagickaSlots] = {&record.level1, &record.level2, &record.level3, &record.level4,
                                                &record.level5};
            for (int slot = 0; slot < kMagickaSlots && slot < match->playerMagickas.Count(); ++slot)
                if (match->playerMagickas[slot]) *levels[slot] = match->playerMagickas[slot]->level;
        }
        record.crystalHP = won && crystal ? Percent(crystal->hp, crystalMost) : "0";
        record.bossHP = won ? "0" : BossesLeft(*units);
        records.Add(record);
    }
    return records;
}

void GVETest::OnResult(bool won) {
    // The routine runs on the GamePlay root; without one, nothing is recorded and no further
    // battle is entered.
    if (const Ref<GamePlay> root = GamePlay::Instance()) root->StartRoutine(NextBattle(won));
}

Routine GVETest::NextBattle(bool won) {
    // The records are taken before the first wait, while the finished battle still holds its
    // scores and units; ExitBattle comes ten seconds later.
    Append(Records(won));
    co_await RealSeconds(kShowResultSeconds);
    Battle<BattleGVEController>()->ExitBattle();
    co_await RealSeconds(kLobbySeconds);
    // The routine ends here instead of looping: the next battle's result starts a new one through
    // OnResult.
    Battle<BattleGVEController>()->EnterBattle();
}

}  // namespace game
