/*
 * Works out what a mission pays and credits it to the player. The constructor fixes the mission
 * gold, head shot gold, VIP share and card packs while the battle's controllers are there to be
 * read. The total is added up later, when it is asked for or earned. The daily beach landing goes
 * its own way: its gold comes from the daily challenge's constants and is read afresh from the
 * running battle, so that battle must still be there when the reward is earned.
 */
#include "game/battle/GameResult.h"

#include "game/battle/BattleController.h"
#include "game/battle/BattlePVEController.h"
#include "game/battle/aspects/BattleValueCtrl.h"
#include "game/campaign/ChapterController.h"
#include "game/campaign/daily/DailyChallenge.h"
#include "game/campaign/modes/land/LandMode.h"
#include "game/core/util/Parsing.h"
#include "game/data/enums/TalentEnums.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/Constant.h"
#include "game/data/tables/PlayerCampaignTables.h"
#include "game/data/tables/TalentTables.h"
#include "game/player/Role.h"
#include "game/progression/PlayerLevels.h"
#include "game/skills/talents/PlayerTalent.h"

namespace game {

namespace {

const List<ModeType> kModesWithVipBonus = {ModeType::MultipleHits, ModeType::Reward,        ModeType::BloodyBattle,
                                           ModeType::SneakIn,      ModeType::PrecisionKill, ModeType::Land};

// The fraction is cut off, not rounded: with a `value1` of 0.5, 25 gold gives 12. Without the
// table row there is no bonus.
int64_t VipBonusOn(int64_t gold) {
    const Ref<Constant> vip = Constant::Of(ConstantGroup::Vip);
    return vip ? static_cast<int64_t>(Util::ToFloat(vip->value1) * static_cast<float>(gold)) : 0;
}

/// Doubles with every chapter that the player has reached.
int64_t ScaledByChapter(int64_t gold) { return gold << (ChapterController::Instance().GetNearestChapter()->index - 1); }

/// Empty outside a beach landing.
Ref<LandMode> Landing() {
    const Ref<BattlePVEController> battle = BattleController::Instance().battlePVEController;
    return battle && battle->m_mission ? battle->m_mission->mode.As<LandMode>() : nullptr;
}

// The table's amount before any scaling by chapter: `value5` for the H1 difficulty, `value6` for
// every other.
int64_t LandGold() {
    const Ref<Constant> rewards = Constant::Of(ConstantGroup::DailyChallenge);
    if (!rewards || !Landing()) return 0;
    return Util::ToLong(Landing()->hard == BattleHard::H1 ? rewards->value5 : rewards->value6);
}

/// What the talents pay for the first head shot after the eagle eye, if anything.
std::optional<int> EagleHeadShotGold() {
    const Ref<Role> role = Role::Current();
    std::optional<int> best;
    if (!role || !role->EagleHeadShot) return best;
    // Both talents are looked at and the better one counts; they do not add up. The result stays
    // empty unless a talent is held and has a row, so that "no talent" differs from a talent that
    // pays 0.
    for (const TalentName talent : {TalentName::FalconHunting, TalentName::FalconHunting2}) {
        const Ref<Genius> row = Table<Genius>().WithID(static_cast<int>(talent));
        if (row && Player::player->talent->CheckTalent(talent))
            best = Max(best.value_or(0), Util::ToInt(row->parameter));
    }
    return best;
}

// The talent's gold replaces the pay of one head shot, and the others pay the table's bonus, which
// is the same for all. Three head shots at 10 with a talent of 50 make 50 + 10 * 2 = 70; without
// the talent they make 30.
int64_t HeadShotGold() {
    const Ref<BattleValueCtrl> values = BattleCtrl<BattleValueCtrl>();
    if (!values) return 0;
    const List<Ref<KillWayInfo>> headShots =
        values->killWayList.Where([](const Ref<KillWayInfo>& way) { return way->killWay == KillWay::ThroughHead; });
    if (headShots.IsEmpty()) return 0;
    const int64_t each = headShots.First()->bonus;
    return EagleHeadShotGold().value_or(each) + each * (headShots.Count() - 1);
}

}  // namespace

GameResult::GameResult(int64_t gold, ModeType type, int exp, bool isFirstComplete, int skillCardPacks)
    : type(type),
      IsVIP(Player::player->IsVip()),
      FirstCompleteMission(isFirstComplete),
      exp(exp),
      SkillCardPacks(skillCardPacks),
      MissionReward(type == ModeType::Christmas ? ScaledByChapter(gold) : gold),
      HeadShotReward(HeadShotGold()) {
    // This must come before the VIP share is worked out. With the mission gold at 0 that share is
    // 0 too, and `TotalReward` takes it from the daily reward instead.
    if (IsLandDailyChallenge()) {
        MissionReward = 0;
        SkillCardPacks = DailySkillCard();
    }
    if (kModesWithVipBonus.Contains(type)) VIPReward = VipBonusOn(MissionReward);
}

bool GameResult::IsLandDailyChallenge() const { return type == ModeType::Land && LandMode::isDailyChallenge; }

int64_t GameResult::TotalReward() const {
    if (!IsLandDailyChallenge()) return MissionReward + HeadShotReward + (IsVIP ? VIPReward : 0);
    const Ref<BattleValueCtrl> values = BattleCtrl<BattleValueCtrl>();
    const int64_t daily = DailyLandReward();
    // The VIP share is taken from the daily reward alone, not from the gold for kills or head
    // shots.
    return (values ? values->killAddGold : 0) + HeadShotReward + daily + (IsVIP ? VipBonusOn(daily) : 0);
}

// The shift by chapter index minus one needs an index of at least 1. An amount of 100 stays 100 in
// chapter 1 and becomes 400 in chapter 3.
int64_t GameResult::DailyLandReward() { return ScaledByChapter(LandGold()); }

// Half of the unscaled amount; an odd one loses its half coin.
int64_t GameResult::LandFailure() { return LandGold() / 2; }

int GameResult::DailySkillCard() {
    const Ref<PlayerDailyModifierData> taken = Table<PlayerDailyModifierData>().Where();
    const Ref<Constant> rewards = Constant::Of(ConstantGroup::DailyChallenge);
    if (!taken || !rewards || !Landing()) return 0;
    // With 1 pack for easy and 2 for normal, a harder landing gives 3 while both are open, 2 once
    // the easy one is taken, and 0 once the normal one is.
    const int easy = taken->isGetEasyReward ? 0 : Util::ToInt(rewards->value3);
    if (Landing()->hard == BattleHard::H1) return easy;
    return taken->isGetNormalReard ? 0 : easy + Util::ToInt(rewards->value4);
}

void GameResult::EarnGoldReward() const {
    Player::player->gold->Earn(TotalReward());
    if (IsLandDailyChallenge() && Landing()) DailyChallenge::ChangeGetReward(Landing()->hard == BattleHard::H1);
}

void GameResult::EarnTotalReward() const {
    EarnGoldReward();
    Player::player->level->AddExp(exp);
}

void GameResult::EarnFailureGoldReward() { Player::player->gold->Earn(LandFailure()); }

}  // namespace game
