/*
 * Moves the player's cups after a ladder match and turns a cup count into a tier. HearMatch joins
 * the match scores at startup and calls ChangeCup, which notes the old tier, finds the one to rise
 * into, and then either plays a series match or applies the cups by the win or loss rules. Cups,
 * series state and protection live in the player's profile, while the tiers sit in AllRank, which
 * Init must fill before a lookup.
 */
#include "game/pvp/RankSystem.h"

#include "game/battle/kinds/pvp/MatchScore.h"
#include "game/core/Prompts.h"
#include "game/core/util/Parsing.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/Constant.h"
#include "game/net/season/SeasonSystem.h"
#include "game/pvp/PVPController.h"

namespace game {
namespace {

constexpr int kStartingTier = 700105;
constexpr int kEquipmentCups = 50;
constexpr int kSealCups = 150;

// A length of 0 means that the tier is entered without a series.
int SeriesLength(PromotionType mode) {
    if (mode == PromotionType::bo5) return 5;
    return mode == PromotionType::bo3 ? 3 : 0;
}

void AnnounceNewTier(bool isPromotion) {
    // A rise and a fall both renew the protection, so the first drop out of the new tier is
    // forgiven.
    Player::player->SetRankProtection(true);
    Prompts().AnnounceRankChange(isPromotion);
    Player::player->SetUseWeaknessAI(true);
}

// A match's place moves the ladder while a season is open, and may open the modes its cups reach.
void HearMatch(const PVPMatchScore& match) {
    if (SeasonSystem::IsCurrentSeasonOpen()) RankSystem::Instance().ChangeCup(match.cups);
    RankSystem::CheckModeUnlock();
}
AT_STARTUP(PVPMatchScores::Join(PVPMatchScores::kLadderPlace, HearMatch));

}  // namespace

void RankSystem::Init(const Ref<AsyncLoadProcess>& process) {
    AllRank = Table<RankData>().WhereList();
    // The lookups count or walk the thresholds from the front, so they depend on this rising
    // order.
    AllRank.SortBy([](const Ref<RankInfo>& tier) { return tier->cup; });
    process->SetComplete();
}

Ref<RankInfo> RankSystem::CurrentRankInfo() const { return CheckPlayerRankInfo(Player::player->data->cup); }

Ref<RankInfo> RankSystem::CheckPlayerRankInfo(int num) const {
    // During a series the count stands on the contested threshold, so one cup is taken off: at a
    // threshold of 200 the lookup uses 199 and gives the tier below. A count under the first
    // threshold still gives the first tier.
    const Ref<RankInfo> tier = CheckRankInfo(CheckisPromotion() ? num - 1 : num);
    return tier ? tier : AllRank.First();
}

Ref<RankInfo> RankSystem::CheckRankInfo(int num) const {
    // With thresholds of 0, 100 and 200, a count of 150 reaches two of them, so the tier is the
    // one at index 1.
    const int reached = AllRank.CountIf([&](const Ref<RankInfo>& tier) { return tier->cup <= num; });
    return reached > 0 ? AllRank[reached - 1] : nullptr;
}

Ref<RankInfo> RankSystem::CheckNextRankInfo(int num, bool isMaxCup) const {
    Ref<RankInfo> next;
    // The walk stops short of the last tier, so a count at the top gives the top tier itself. With
    // thresholds of 0, 100 and 200, a count of 100 gives the tier at 200, or the one at 100 with
    // isMaxCup.
    for (int index = 0; index + 1 < AllRank.Count() && AllRank[index]->cup <= num; ++index) {
        next = AllRank[isMaxCup && AllRank[index]->cup == num ? index : index + 1];
    }
    return next;
}

Ref<RankInfo> RankSystem::GetRankInfo(int ID) const {
    const int wanted = ID == 0 || ID == 1 ? kStartingTier : ID;
    return AllRank.Find([&](const Ref<RankInfo>& tier) { return tier->ID == wanted; });
}

Ref<RankInfo> RankSystem::GetRankInfoByRankLevel(int rankLevel) const {
    return AllRank.Find([&](const Ref<RankInfo>& tier) { return tier->rankLevel == rankLevel; });
}

bool RankSystem::CheckisPromotion() { return Player::player->data->PromotionCount > 0; }

int RankSystem::ChangeCup(int num) {
    Player& player = *Player::player;
    // Taken before the count moves, because CupsAfterWin and CupsAfterLoss compare the new tier
    // with this one.
    oldInfo = CurrentRankInfo();
    const Ref<RankInfo> next = CheckNextRankInfo(player.data->cup, player.data->cup == oldInfo->maxCup);
    if (CheckisPromotion()) {
        PlaySeriesMatch(num, next);
    } else {
        const int cups = std::max(player.data->cup + num, 0);
        // A change of 0 goes by the loss rules.
        player.SetCupNum(num > 0 ? CupsAfterWin(cups, next) : CupsAfterLoss(cups));
    }
    return player.data->cup;
}

int RankSystem::CupsAfterLoss(int cups) const {
    if (CheckPlayerRankInfo(cups) == oldInfo) return cups;
    // Uses up the protection and holds the count at the old tier's threshold: in a tier that
    // starts at 100, 110 cups less 20 would be 90, but the player keeps 100.
    if (Player::player->data->RankProtection) {
        Player::player->SetRankProtection(false);
        return oldInfo->cup;
    }
    AnnounceNewTier(false);
    return cups;
}

int RankSystem::CupsAfterWin(int cups, const Ref<RankInfo>& next) const {
    const Ref<RankInfo> reached = CheckPlayerRankInfo(cups);
    if (!next || (reached == oldInfo && cups != next->cup)) return cups;
    if (next->mode == PromotionType::none) {
        AnnounceNewTier(true);
        return cups;
    }
    Player::player->Write(&PlayerData::RankPromotion, "");
    if (const int matches = SeriesLength(reached->mode)) Player::player->SetPromotion(matches, 0);
    // Cups past the threshold are not kept: 195 plus 10 with a threshold of 200 gives 200, and the
    // series is played from there.
    return next->cup;
}

void RankSystem::PlaySeriesMatch(int num, const Ref<RankInfo>& next) {
    Player& player = *Player::player;
    const bool won = num > 0;
    const std::string& results = player.data->RankPromotion;
    player.Write(&PlayerData::RankPromotion, results + (results.empty() ? "" : "_") + (won ? "1" : "0"));
    // The cups stay as they are until CheckUpLevel finds the series decided.
    player.SetPromotion(player.data->PromotionCount - 1, player.data->PromotionWinCount + won);
    CheckUpLevel(num, next);
}

RankSystem::SeriesResult RankSystem::CheckUpLevel(int addCupNum, const Ref<RankInfo>& info) {
    const int matches = info ? SeriesLength(info->mode) : 0;
    if (matches == 0) return SeriesResult::Undecided;
    Player& player = *Player::player;
    const int winsNeeded = matches / 2 + 1;
    const int wins = player.data->PromotionWinCount;
    // Lost as soon as the wins and the matches left cannot make a majority. A best of three needs
    // 2 wins: after two losses, 1 match left plus 0 wins is too few, while after a win and a loss
    // 1 plus 1 keeps the series open.
    const bool isLost = player.data->PromotionCount + wins < winsNeeded;
    if (!isLost && wins < winsNeeded) return SeriesResult::Undecided;

    // The series is closed before the cups are written, so that tier lookups stop taking one cup
    // off and a won threshold counts as reached.
    player.SetPromotion(0, 0);
    // The count stands on the threshold, so a lost series must cost a cup or it would be a promotion.
    player.SetCupNum(player.data->cup + (isLost ? std::min(addCupNum, -1) : addCupNum));
    if (isLost) return SeriesResult::Lost;
    AnnounceNewTier(true);
    return SeriesResult::Won;
}

void RankSystem::CheckModeUnlock() {
    constexpr int kTeamMapStep = 3;
    constexpr int kActivityStep = 4;
    constexpr int kTeamModeStep = 5;
    Player& player = *Player::player;
    // The unlock flags keep a feature from being opened again after each later match.
    if (player.data->maxcup >= kEquipmentCups && !player.data->EquipmentUnlock) player.UnlockEquipment();
    if (player.data->maxcup >= kSealCups && !player.data->SealUnlock) player.UnlockSeal();
    if (!PVPController::RateStep(kActivityStep) || !PVPController::RateStep(kTeamModeStep)) return;

    const bool hasTeamMode =
        PVPController::CheckMapUnlockWithRelieve(kTeamMapStep) || PVPController::HasReachedStep(kTeamModeStep);
    if (hasTeamMode && !player.data->unlockPVPMutipleMode) player.UnlockPVPMutipleMode();
    PVPController::Instance().TryToUnlockMap();
}

void RankSystem::TryForceLose() {
    // The mark of an open match is kept in the save with the cups, so that the loss and its mark's removal are one
    // change: a kill in between charges the loss once, at the next start, or not at all.
    if (Player::player->data->pvpOpenMatchSeason == 0) return;
    DataMgr::Instance().Transaction([this] {
        // Going through ChangeCup lets protection and an open series apply as they do after a
        // played match.
        ChangeCup(Util::ToInt(Constant::Of(ConstantGroup::PVPCups)->value8));
        Player::player->ClosePVPMatch();
    });
}

}  // namespace game
