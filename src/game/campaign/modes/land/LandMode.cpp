/*
 * Keeps which difficulties of a chapter are open as local preferences, and works out enemy hit
 * points for a landing from the difficulty's table factor and the daily challenge's endurance
 * bonus.
 */
#include "game/campaign/modes/land/LandMode.h"

#include "game/campaign/ChapterController.h"
#include "game/campaign/daily/DailyChallenge.h"
#include "game/data/store/DataMgr.h"
#include "game/data/store/LocalFileMgr.h"
#include "game/data/tables/CampaignTables.h"

namespace game {

std::string LandMode::UnlockKey(int chapterID, BattleHard hard) {
    // The enum's number is part of the stored key, so renumbering `BattleHard` would lose the
    // unlocks that players already hold.
    return fmt::format("LandModeIsUnlock_{}_{}", chapterID, static_cast<int>(hard));
}

bool LandMode::IsUnlock(int chapterID, BattleHard hard) {
    if (chapterID == ChapterController::kFirstChapter && hard == BattleHard::H1) return true;
    return LocalFileMgr::GetInt(UnlockKey(chapterID, hard), 0) == 1;
}

void LandMode::UnlockNextHard() const {
    if (hard == BattleHard::H1) LocalFileMgr::SetInt(UnlockKey(chapterID, BattleHard::H2), 1);
}

float LandMode::EnduranceBonus() {
    float enduranceBonus = 0;
    if (isDailyChallenge) {
        for (const Ref<DailyModifier>& modifier : DailyChallenge::Instance().allDailyModifiers) {
            // A later trial replaces an earlier one: 0.2 followed by 0.5 gives 0.5, not 0.7. With
            // a factor of 2, a row of 100 then becomes 300.
            if (const auto trial = modifier.As<EnduranceTrialModifier>()) enduranceBonus = trial->hpMultiplier;
        }
    }
    return enduranceBonus;
}

float LandMode::HpFactor() const {
    const Ref<LandData> rules = Table<LandData>().Where([this](const LandData& row) { return row.hard == hard; });
    return static_cast<float>(rules ? rules->fac : 1);
}

float LandMode::EnemyHp(float rowHp) const { return (EnduranceBonus() + 1) * rowHp * HpFactor(); }

float LandMode::ZombieHp(float rowHp) const { return (EnduranceBonus() + 1) * (rowHp * HpFactor()); }

}  // namespace game
