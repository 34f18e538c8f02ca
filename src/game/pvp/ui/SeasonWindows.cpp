#include "game/pvp/ui/SeasonWindows.h"

#include "game/campaign/Chapter.h"
#include "game/campaign/ChapterController.h"
#include "game/core/language/LanguageController.h"
#include "game/core/util/Entities.h"
#include "game/core/util/Formatting.h"
#include "game/core/util/Parsing.h"
#include "game/data/profile/Currencies.h"
#include "game/data/profile/Player.h"
#include "game/data/profile/Rewards.h"
#include "game/data/store/DataMgr.h"
#include "game/data/store/LocalFileMgr.h"
#include "game/data/tables/GVETables.h"
#include "game/data/tables/ShopTables.h"
#include "game/fx/audio/AudioController.h"
#include "game/net/GVEServer.h"
#include "game/net/season/SeasonSystem.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/pvp/seals/SealSystem.h"
#include "game/pvp/ui/PVPScreens.h"
#include "game/pvp/ui/PVPWindows.h"
#include "game/pvp/ui/RankAwards.h"
#include "game/pvp/ui/RankingWindows.h"
#include "game/shop/RewardTipController.h"
#include "game/ui/framework/PopWinCtrl.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/widgets/TemplatePool.h"

namespace game {

REGISTER_CLASS(RankAwardCellInfiniteElement);
REGISTER_CLASS(PVPSeasonAwardPopWin);
REGISTER_CLASS(GVESeasonAwardPopWin);
REGISTER_CLASS(NewSeasonPopWin);
REGISTER_CLASS(SeasonEndGiftPopWin);
REGISTER_CLASS(GVESeasonEndGiftPopWin);
REGISTER_CLASS(NewSeasonRankPopWin);
REGISTER_CLASS(ShowRankPopWin);
REGISTER_CLASS(ShowRankAddRewardItem);

using PVPScreens::SetShown;

namespace {

void SetText(const Weak<Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

void RankPicture(const Weak<Image>& image, const Ref<RankInfo>& tier) {
    if (image && tier) Util::LoadSprite(image.Lock(), "UI/Jibie/" + tier->icon);
}

Ref<RankInfo> CurrentTier() { return RankSystem::Instance().CurrentRankInfo(); }

void Play(AudioName sound) { AudioController::Instance().PlayOneShot(sound); }

}  // namespace

int64_t SeasonRules::GetGoldNum(int num, int chapterIndex) {
    return static_cast<int64_t>(num) << std::max(chapterIndex - 1, 0);
}

List<std::pair<CheakPassRewardType, int>> SeasonRules::RowRewards(const std::string& reward1, int num1,
                                                                  const std::string& reward2, int num2,
                                                                  const std::string& reward3, int num3, int headFrame) {
    const auto kind = [](const std::string& text) { return Util::ToEnum<CheakPassRewardType>(text); };
    List<std::pair<CheakPassRewardType, int>> rewards;
    if (reward1 == "0" && headFrame != 0) {
        rewards.Add({CheakPassRewardType::headFrame, headFrame});
    } else {
        rewards.Add({kind(reward1), num1});
    }
    rewards.Add({kind(reward2), num2});
    rewards.Add({kind(reward3), num3});
    return rewards;
}

// The reward tables

RankAwardCellInfiniteData::RankAwardCellInfiniteData(bool flag, LeaderInfo leader, const RankListData& row)
    : flag(flag),
      leader(std::move(leader)),
      rewards(SeasonRules::RowRewards(row.reward1, row.num1, row.reward2, row.num2, row.reward3, row.num3,
                                      row.headFrame)) {}

RankAwardCellInfiniteData::RankAwardCellInfiniteData(bool flag, LeaderInfo leader, const MagickaRankRewardData& row)
    : flag(flag),
      leader(std::move(leader)),
      rewards(SeasonRules::RowRewards(row.reward1, row.num1, row.reward2, row.num2, row.reward3, row.num3, 0)) {}

void RankAwardCellInfiniteElement::Describe(Fields& fields) {
    FIELDS(PopWinParent, PopWin_RankScoreImage, PopWin_RankScoreTxet, PopWin_RankAward1, PopWin_RankAward2,
           PopWin_RankAward3);
}

void RankAwardCellInfiniteElement::OnUpdateData(InfiniteListScrollRect&, const Ref<InfiniteListData>& item) {
    data = item.As<RankAwardCellInfiniteData>();
    if (!data || data->flag) return;
    leaderInfo = data->leader;
    InitPopWin();
}

void RankAwardCellInfiniteElement::InitPopWin() {
    SetShown(PopWinParent, true);
    const bool medal = leaderInfo.index < 3;
    SetShown(PopWin_RankScoreImage, medal);
    if (medal && PopWin_RankScoreImage)
        Util::LoadSprite(PopWin_RankScoreImage.Lock(), RankingRules::MedalSprite(leaderInfo.index + 1));
    SetShown(PopWin_RankScoreTxet, !medal);
    SetText(PopWin_RankScoreTxet, Tr(leaderInfo.index_array));
    const List<Weak<RankAward>> slots{PopWin_RankAward1, PopWin_RankAward2, PopWin_RankAward3};
    for (int i = 0; i < slots.Count(); ++i) {
        if (!slots[i]) continue;
        const auto& [kind, num] = data->rewards[i];
        slots[i]->Refresh(kind, num, 0);
    }
}

void PVPSeasonAwardPopWin::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(InfiniteList);
}

void PVPSeasonAwardPopWin::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    const Ref<SeasonInfo> season = SeasonSystem::Instance().currentSeasonInfo;
    const List<Ref<RankListData>> rows = Util::GetRankList(season ? season->id : 1);
    const Ref<RankInfo> tier = CurrentTier();
    List<Ref<RankAwardCellInfiniteData>> items;
    for (int i = 0; i < rows.Count(); ++i) {
        const LeaderInfo band{.index = i, .rankLevel = tier ? tier->rankLevel : 0, .index_array = rows[i]->name};
        items.Add(New<RankAwardCellInfiniteData>(false, band, *rows[i]));
    }
    InfiniteList->AddDatas(items);
}

void PVPSeasonAwardPopWin::OnCloseStart() {
    UIViewBase::OnCloseStart();
    InfiniteList->ClearAndDestoryData();
}

void GVESeasonAwardPopWin::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    const int set = GVELeaderSystem::GetRewardID();
    const List<Ref<MagickaRankRewardData>> rows =
        Table<MagickaRankRewardData>().WhereList([set](const MagickaRankRewardData& row) { return row.type == set; });
    List<Ref<RankAwardCellInfiniteData>> items;
    for (int i = 0; i < rows.Count(); ++i)
        items.Add(
            New<RankAwardCellInfiniteData>(false, LeaderInfo{.index = i, .index_array = rows[i]->name}, *rows[i]));
    InfiniteList->AddDatas(items);
}

// A new season

void NewSeasonPopWin::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(confirm, SeasonName);
}

void NewSeasonPopWin::OnChildStart() {
    UIViewBase::OnChildStart();
    confirm->AddListener({this, &NewSeasonPopWin::OnPhysicalBack});
}

void NewSeasonPopWin::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    LocalFileMgr::SetInt("FirstPVP", 1);
    Play(AudioName::Rankup);
    const SeasonSystem& seasons = SeasonSystem::Instance();
    SetText(SeasonName, Tr("PVPseason01", seasons.realCurrentSeasonInfo ? seasons.NewSeasonStr() : std::string()));
}

void NewSeasonPopWin::OnPhysicalBack() { UIController::Instance().CloseWinImmediately(winName); }

// The gift of an ended season

void SeasonEndGiftPopWin::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(confirm, cancel, title, awardParent, award);
}

void SeasonEndGiftPopWin::OnChildStart() {
    UIViewBase::OnChildStart();
    pool = New<TemplatePool>(award->entity, awardParent.Lock());
    for (const Weak<UIBtnBase>& button : {confirm, cancel}) {
        if (button) button->AddListener({this, &SeasonEndGiftPopWin::OnPhysicalBack});
    }
}

std::optional<LeaderRewardObj> SeasonEndGiftPopWin::SeasonReward() const {
    return LeaderSystem::Instance().GetSelfRewardOnSeasonEnd();
}

void SeasonEndGiftPopWin::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    pool->RemoveAll();
    SetText(title, Tr(TitleKey()));
    reward = SeasonReward();
    const auto show = [this](CheakPassRewardType kind, int id) {
        pool->Spawn<SeasonEndRankAward>()->Refresh(kind, id, 1);
    };
    const Ref<RankInfo> tier = CurrentTier();
    if (ShowsRankFrame() && tier) show(CheakPassRewardType::headFrame, tier->headFrame);
    if (!reward) return;
    for (const auto& [kind, num] : {std::pair{reward->reward1, reward->num1}, std::pair{reward->reward2, reward->num2},
                                    std::pair{reward->reward3, reward->num3}}) {
        if (kind != CheakPassRewardType::none) show(kind, num);
    }
    if (ShowsRankFrame() && reward->headFrame != 0) show(CheakPassRewardType::headFrame, reward->headFrame);
}

void SeasonEndGiftPopWin::GetReward() {
    PopEvent.Clear();
    oldInfo = CurrentTier();
    {
        // The gift and the new season are one event, saved together or not at all, so that it is paid once.
        const DataMgr::SaveScope saving;
        if (oldInfo) Player::player->GetHeadImage(oldInfo->headFrame);
        if (reward) {
            GetSeasonReward(reward->reward1, reward->num1);
            GetSeasonReward(reward->reward2, reward->num2);
            GetSeasonReward(reward->reward3, reward->num3);
            if (ShowsRankFrame() && reward->headFrame != 0)
                GetSeasonReward(CheakPassRewardType::headFrame, reward->headFrame);
        }
        reward.reset();
        StartNextSeason();
    }
    GetOtherReward();
    RewardTipController::ShowRewardTip();
    CloseSelf();
}

void SeasonEndGiftPopWin::StartNextSeason() {
    SeasonSystem::Instance().OnNewSeasonStart();
    SeasonSystem::SetCurrentSeasonOpen(true);
}

void SeasonEndGiftPopWin::GetSeasonReward(CheakPassRewardType kind, int num) {
    Player& player = *Player::player;
    switch (kind) {
        case CheakPassRewardType::diamond: player.diamond->GetObjDirect(num); break;
        case CheakPassRewardType::pvpGold: player.pvpGold->GetObjDirect(num); break;
        case CheakPassRewardType::gold: {
            const Ref<Chapter> chapter = ChapterController::Instance().GetNearestChapter();
            player.gold->GetObjDirect(SeasonRules::GetGoldNum(num, chapter ? chapter->index : 1));
            break;
        }
        case CheakPassRewardType::chest: {
            const Ref<ChestData> chest = Table<ChestData>().WithID(num);
            if (!chest) break;
            const SealSystem::Seals seals = SealSystem::Instance().GetChestSeals(chest, true);
            PopEvent.Add([seals, chest] {
                UIController::Instance().OpenWin(ShowGetSealsPopWinArgs{seals, chest}, OpenFlag::Ignore);
            });
            break;
        }
        case CheakPassRewardType::headFrame: player.GetHeadImage(num); break;
        case CheakPassRewardType::weapon: {
            const Ref<WeaponInfo> weapon = WeaponSystem::Instance().GetWeapon(num);
            if (!weapon || weapon->IsOwned()) break;
            weapon->GetObjDirect();
            RewardTipController::AddReward({RewardTipController::RewardType::Weapon, 1, weapon});
            break;
        }
        // A gift shows seals, talents and roles but cannot grant them.
        default: break;
    }
}

void SeasonEndGiftPopWin::GetOtherReward() {
    for (const Completion<>& action : std::exchange(PopEvent, {})) action();
    PopWinCtrl::Instance().PushPopWin(WinName::PVPmainUI, WinName::NewSeasonRankPopWin, {oldInfo});
}

std::optional<LeaderRewardObj> GVESeasonEndGiftPopWin::SeasonReward() const {
    return GVELeaderSystem::Instance().GetSelfRewardOnSeasonEnd();
}

void GVESeasonEndGiftPopWin::GetOtherReward() {
    for (const Completion<>& action : std::exchange(PopEvent, {})) action();
}

void GVESeasonEndGiftPopWin::StartNextSeason() { GVEServer::Instance().UpdatePlayerGveSeason(); }

// Ranks

void NewSeasonRankPopWin::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(title, oldTitle, RankIcon, OldRankInfo);
}

void NewSeasonRankPopWin::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    Play(AudioName::Downgrade);
    const Ref<RankInfo> old = args.IsEmpty() ? nullptr : args[0].Or<Ref<RankInfo>>(nullptr);
    const Ref<RankInfo> now = CurrentTier();
    RankPicture(OldRankInfo, old);
    RankPicture(RankIcon, now);
    if (now) SetText(title, Tr(now->name));
    if (old) SetText(oldTitle, Tr(old->name));
}

void NewSeasonRankPopWin::OnPhysicalBack() { UIController::Instance().CloseWinImmediately(winName); }

void ShowRankPopWin::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(confirm, cancel, title, level, icon, hudTitle, Up, Down, RankName, RankIcon);
}

void ShowRankPopWin::OnChildStart() {
    UIViewBase::OnChildStart();
    for (const Weak<UIBtnBase>& button : {confirm, cancel}) {
        if (button) button->AddListener({this, &ShowRankPopWin::OnPhysicalBack});
    }
}

void ShowRankPopWin::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    const bool promotion = !args.IsEmpty() && args[0].Or(false);
    const Ref<RankInfo> tier = CurrentTier();
    SetShown(Up, promotion);
    SetShown(Down, !promotion);
    if (promotion) {
        Play(AudioName::Rankup);
        RankPicture(RankIcon, tier);
        if (tier) SetText(RankName, Tr(tier->name));
        return;
    }
    Play(AudioName::Lose_01);
    SetText(hudTitle, Tr(args.Count() > 1 ? args[1].Or(std::string("scoreType_30")) : std::string("scoreType_30")));
    RankPicture(icon, tier);
    if (!tier) return;
    SetText(title, Tr(ToString(tier->rank)));
    SetText(level, Util::GetLevelName(tier->level));
}

void ShowRankPopWin::OnPhysicalBack() { UIController::Instance().CloseWin(winName); }

void ShowRankAddRewardItem::Describe(Fields& fields) { FIELDS(Icon, Name, Reward, RankID); }

void ShowRankAddRewardItem::OnEnable() {
    const Ref<RankInfo> tier = RankSystem::Instance().GetRankInfo(RankID);
    if (!tier) return;
    RankPicture(Icon, tier);
    std::string name = Tr(tier->name);
    std::ranges::replace(name, '5', ' ');
    SetText(Name, name);
    SetText(Reward, Format("+{0}%", tier->addition * 100.0f));
}

}  // namespace game
