/*
 * Records the opponents of automated matches in a JSON text file for later comparison. StartTest
 * loads the earlier lines into allData, dispatches the start event and raises the test flag in
 * PVPController. After a match WriteBattleResult adds its lines to allData and replaces the whole
 * file from it. The list in memory is thus the source of the file, and it must be loaded before
 * the first write or the earlier matches are lost.
 */
#include "game/pvp/PVPTest.h"

#include <cmath>

#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "game/battle/BattleController.h"
#include "game/battle/kinds/pvp/BattlePVPController.h"
#include "game/battle/kinds/pvp/PVPScoring.h"
#include "game/battle/kinds/pvp/fighters/PVPBattleRoleInfo.h"
#include "game/core/GameDebug.h"
#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/player/IRole.h"
#include "game/player/Role.h"
#include "game/progression/showcase/UI3DManager.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/pvp/PVPAIInfo.h"
#include "game/pvp/PVPController.h"
#include "game/pvp/seals/SealInfo.h"

namespace game {
namespace {

constexpr int kSealsWritten = 3;

TestPlayer LineOf(const RoleScoreInfo& record, const PVPAIBattleRoleInfo& stats, int cups) {
    TestPlayer line;
    line.mineCup = cups;
    // Ranks count from 0 in the scoring, so the winner's 0 is written as 1.
    line.rank = record.Rank() + 1;
    line.aiid = stats.pvpAIInfo ? std::to_string(stats.pvpAIInfo->dif) : "0";
    line.roleid = stats.rote;
    line.equipmentLevel = stats.GetSuitLevel();
    line.hp = Format("{0}", stats.GetMaxHp());
    line.damage = std::to_string(static_cast<int64_t>(std::nearbyint(stats.GetStaticDamange())));
    if (stats.weaponInfo) {
        line.weaponid = stats.weaponInfo->weaponID;
        line.weaponLevel = stats.weaponInfo->GetWeaponLevel();
    }
    // The pointers let the loop below fill three separate fields by index. It stops at three or at
    // the number worn, whichever is smaller, so a fourth seal is not recorded.
    int* seals[kSealsWritten] = {&line.equipedSeal1, &line.equipedSeal2, &line.equipedSeal3};
    for (int index = 0; index < kSealsWritten && index < stats.equipedSeal.Count(); ++index) {
        *seals[index] = stats.equipedSeal[index]->ID;
    }
    line.score = std::to_string(record.TotalScore());
    return line;
}

}  // namespace

void TestPlayer::Describe(Fields& fields) {
    FIELDS(mineCup, rank, aiid, roleid, equipmentLevel, hp, damage, weaponid, weaponLevel, equipedSeal1, equipedSeal2,
           equipedSeal3, score);
}

std::string PVPTest::Path() { return Paths::Data() + "/PVPTestResult.txt"; }

void PVPTest::StartTest() {
    if (!UI3DManager::Instance().isInPVPPanel) {
        GameDebug::Log("The PVP test starts from the PVP lobby only");
        return;
    }
    Instance().GetTestData();
    Events::Event_PVP_TestStart.Dispatch();
    PVPController::Instance().isPVPTest = true;
}

void PVPTest::GetTestData() {
    allData.Clear();
    if (!Files::Exists(Path())) return;
    const std::string text = Files::ReadText(Path());
    // A blank file counts as no results, since an empty text is not valid JSON and must not reach
    // the parser.
    if (Trim(text).empty()) return;
    allData = FromJson<List<TestPlayer>>(Json::Parse(text, Path()));
}

void PVPTest::WriteBattleResult() {
    // WriteIntoTxt only appends, so the file is emptied first; otherwise two JSON lists would
    // stand one after the other and could not be parsed as one.
    ClearTxt();
    const Ref<BattlePVPController> match = Battle<BattlePVPController>();
    const Ref<BattlePVPValueController> scoring = BattleCtrl<BattlePVPValueController>();
    if (match && scoring) {
        for (const Ref<RoleScoreInfo>& record : scoring->roleScoreList) {
            const Ref<IRole> role = record->role.Lock();
            const Ref<PVPAIBattleRoleInfo> stats = role ? role->battleRoleInfo.As<PVPAIBattleRoleInfo>() : nullptr;
            // Records whose role is gone, or does not carry a computer opponent's outfit, add no
            // line.
            if (stats) allData.Add(LineOf(*record, *stats, match->pvpTestCup));
        }
    }
    // This runs even without a match or scoring, since the file has just been emptied and the
    // earlier lines have to go back.
    WriteIntoTxt(ToJson(allData).Dump());
}

void PVPTest::ClearTxt() {
    if (Files::Exists(Path())) Files::Write(Path(), "");
}

void PVPTest::WriteIntoTxt(const std::string& message) { Files::Append(Path(), message + "\n"); }

std::string PVPTest::GetName(const Ref<IRole>& role) {
    // The role being played gets a translated text; others get the name in their battle record, or
    // an empty one without a role or record.
    if (role && role.Get() == Role::Current().Get()) return Tr("PVPbattle05");
    const Ref<PVPBattleRoleInfo> stats = role ? role->battleRoleInfo.As<PVPBattleRoleInfo>() : nullptr;
    return stats ? stats->name : "";
}

}  // namespace game
