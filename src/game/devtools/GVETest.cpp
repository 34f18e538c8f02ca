#include "game/devtools/GVETest.h"

#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "game/app/GamePlay.h"
#include "game/battle/kinds/gve/BattleGVEController.h"

namespace game {

namespace {

constexpr float kShowResultSeconds = 10;
constexpr float kLobbySeconds = 5;

}  // namespace

void GVETest::Construct() { path = Paths::Data() + "/GVETestResult.txt"; }

void GVETest::StartTest() {
    isOnTest = true;
    Read();
    BattleGVEController::Current()->EnterBattle();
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
    // TODO(gve): a record for each computer defender of the battle's role score list, from its match data, the level,
    // the result, its score and the target's and bosses' hit points left.
    return {};
}

void GVETest::OnResult(bool won) {
    if (const Ref<GamePlay> root = GamePlay::Instance()) root->StartRoutine(NextBattle(won));
}

Routine GVETest::NextBattle(bool won) {
    Append(Records(won));
    co_await RealSeconds(kShowResultSeconds);
    BattleGVEController::Current()->ExitBattle();
    co_await RealSeconds(kLobbySeconds);
    BattleGVEController::Current()->EnterBattle();
}

}  // namespace game
