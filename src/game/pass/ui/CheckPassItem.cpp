/*
 * Draws the line of rank rewards, one CheckPassItem per rung, and pays the free and premium reward
 * of each. PVPLevelRewardUI spawns the rungs and places them. While refreshing, the rung where the
 * player stands writes itself into the window's CurrentCheckPassItem and works out its lineLength,
 * from which the window scrolls and decides on the jump markers. A claim pays, marks the rung as
 * taken, redraws it and sends Event_CheckPass, on which the window rebuilds the whole line. Rows
 * are pooled, so a rung must set everything it shows at each Refresh.
 */
#include "game/pass/ui/CheckPassItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Slider.h"
#include "game/campaign/select/SelectCommon.h"
#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/core/util/Formatting.h"
#include "game/core/util/Parsing.h"
#include "game/data/profile/Currencies.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/PlayerActivityTables.h"
#include "game/data/tables/PlayerData.h"
#include "game/data/tables/RewardTables.h"
#include "game/data/tables/ShopTables.h"
#include "game/events/RewardLine.h"
#include "game/pass/CheckPassSystem.h"
#include "game/pvp/PVPController.h"
#include "game/pvp/RankSystem.h"
#include "game/pvp/seals/SealSystem.h"
#include "game/pvp/ui/PVPWindows.h"
#include "game/sdk/SDKMgr.h"
#include "game/sdk/facades/AnalyticsBase.h"
#include "game/shop/ShopTipWindows.h"
#include "game/ui/framework/BlackFlyTipSpawner.h"
#include "game/ui/framework/PopWinCtrl.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UICommpont.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/fitting/RootCanvas.h"
#include "game/ui/framework/widgets/TemplatePool.h"
#include "game/ui/menu/TopMenu.h"

namespace game {
namespace {

using Type = CheakPassRewardType;
using Kind = RewardTipController::RewardType;

// On the last rung the lines stop at this share of the full length. kLastMaxLine below is the same
// limit in units of length: 338 * 0.68 = 229.84.
constexpr float kLastLineShare = 0.68f;
constexpr float kMaxLineWidth = 338;
constexpr float kLastMaxLine = 229.84f;
constexpr float kMaxLineHeight = 10;
// Added to the line's length when the promotion marker is shown, so that scrolling aims past the
// end of the bar.
constexpr float kPromotionMarkLength = 50;
constexpr float kMarkerRoom = 60;

// Needs a loaded player: neither pointer is checked.
const PlayerData& Profile() { return *Player::player->data; }

Ref<Sprite> JibieIcon(const std::string& name, bool taken) {
    if (taken) {
        if (const Ref<Sprite> grey = Assets::Find<Sprite>("UI/Jibie/" + name + "_Hui")) return grey;
    }
    // May return null when there is no such picture, so RefreshCell checks the result before it
    // replaces the icon.
    return Assets::Find<Sprite>("UI/Jibie/" + name);
}

/// The unlock of a rung: its picture and text, by its `relieve`.
struct Unlock {
    // Views, not copies: the texts must outlive the table, which the string literals in
    // RefreshUnlock do.
    std::string_view icon, key;
};

}  // namespace

REGISTER_CLASS(AddReawardItem);
REGISTER_CLASS(CheckPassItem);
REGISTER_CLASS(PVPLevelRewardUI);

void AddReawardItem::Refresh() {
    const Ref<RankInfo> rank = RankSystem::Instance().CurrentRankInfo();
    // The bonus is stored as a fraction, so 0.25 is shown as 25 percent. Without a current rank it
    // reads as zero.
    AddNum->SetText(Format("+{0}%", static_cast<float>(100 * (rank ? rank->addition : 0))));
    CupNum->SetText(std::to_string(Profile().cup));
}

// A rung

void CheckPassItem::Describe(Fields& fields) {
    FIELDS(Line, MaxLine, background, normalLayout, firstLayout, baseBtn, extraBtn, rankBtn, passTipBtn, baseMask,
           extraMask, baseBG, extraBG, baseLightBall, extraLightBall, baseIcon, extraIcon, baseText, extraText);
    FIELDS(baseGold, baseDiamond, basePvpGold, extraGold, extraDiamond, extraPvpGold, Bo3, Bo5, noneBoN, JinjiTexiao,
           title, littleRank, rankScore, rankIcon, CurrentRank_obj, CurrentRank_promotion_obj, FirstRank_obj,
           FirstRank_promotion_obj, specialUI, specialIcon, specialText);
    FIELDS(goldEnable, goldDisable, diamondEnable, diamondDisable, pvpGoldEnable, pvpGoldDisable);
}

void CheckPassItem::OnCreate() {
    baseBtn->AddListener({this, &CheckPassItem::GetNormalReward});
    extraBtn->AddListener({this, &CheckPassItem::GetExtraReward});
    rankBtn->AddListener(
        {this,
         [] { PopWinCtrl::Instance().PushPopWin(WinName::PVPLevelRewardUI, TipPopWinArgs{TipPopType::RankUI}); }});
    passTipBtn->AddListener({this, &CheckPassItem::OnClickTXZbtn});
}

CheckPassCell CheckPassItem::Base() const {
    // The widgets are matched to the cell's fields by position alone, so the order here and in
    // Extra must stay the same as in CheckPassCell.
    return {baseBtn, baseMask, baseBG, baseLightBall, baseIcon, baseText, baseGold, baseDiamond, basePvpGold};
}

CheckPassCell CheckPassItem::Extra() const {
    return {extraBtn, extraMask, extraBG, extraLightBall, extraIcon, extraText, extraGold, extraDiamond, extraPvpGold};
}

void CheckPassItem::Refresh(const Ref<Rate>& rate, int at, const Ref<PVPLevelRewardUI>& owner, bool isMax,
                            bool playTween) {
    // The arguments are kept because Claim calls Refresh again with the same ones.
    info = rate;
    index = at;
    parent = owner;
    max_go = isMax;
    // Reward amounts come as text in the table, hence the conversion before the comparison.
    const bool paysNothing = Util::ToInt(rate->basalNum) == 0 && Util::ToInt(rate->extraNum) == 0;
    SetShown(background, rate->rank != -1 && !paysNothing);
    // A negative cup marks the opening rung. It has a layout of its own and skips ranks, rewards
    // and the line; only its unlock is drawn.
    const bool isFirst = rate->cup < 0;
    SetShown(firstLayout, isFirst);
    SetShown(normalLayout, !isFirst);
    if (!isFirst) {
        rankBtn->SetInteractable(true);
        RefreshBoN(playTween);
        const bool hasRewards = rate->rank >= 0;
        rankBtn->SetInteractable(hasRewards);
        for (const CheckPassCell& cell : {Base(), Extra()}) SetShown(cell.button, hasRewards);
        if (hasRewards) {
            // There may be no record for this rung yet; the null checks below then read it as
            // nothing taken.
            const Ref<PlayerCheckPassData> claim = CheckPassSystem::Instance().GetSqlDB(rate->ID);
            RefreshCell(Base(), rate->basalReward, rate->basalNum, rate->baseIcon, claim && claim->basalReward, false);
            RefreshCell(Extra(), rate->extraReward, rate->extraNum, rate->extraIcon, claim && claim->extraReward, true);
        }
        RefreshRank();
        // Without a rank the rung shows its own translated name in place of a rank level.
        const Ref<RankInfo> rank = rate->rank >= 0 ? RankSystem::Instance().GetRankInfo(rate->rank) : nullptr;
        if (!rank) {
            title->SetText(Tr(rate->name));
            littleRank->SetText("");
        } else {
            title->SetText("");
            // Levels 1 to 10 have a name; any other level is printed as a number.
            littleRank->SetText(rank->level >= 1 && rank->level <= 10 ? Util::GetLevelName(rank->level)
                                                                      : std::to_string(rank->level));
            // An icon set on the rung itself takes priority over that of its rank.
            rankIcon->SetSprite(JibieIcon(rate->icon.empty() ? rank->icon : rate->icon, false));
        }
    }
    RefreshUnlock();
}

void CheckPassItem::RefreshUnlock() {
    const PlayerData& player = *Player::player->data;
    static const OrderedMap<int, Unlock> kUnlocks{{1, {"UI/ChestIcon/zhuangbei_jiesuo", "PVPRole01"}},
                                                  {2, {"UI/ChestIcon/keyin_jiesuo", "Chest13"}},
                                                  {5, {"UI/ChestIcon/duoren_jiesuo", "TeamWar13"}}};
    const int relieve = info->relieve;
    // These two values announce nothing, so the picture is hidden.
    if (relieve == 0 || relieve == 4) return SetShown(specialIcon, false);
    if (const Unlock* unlock = kUnlocks.Find(relieve)) {
        // Each unlock in the table has its own flag in the profile. An entry added to the table
        // needs a branch here too, or it would be judged by the flag of the last case.
        const bool had = relieve == 1   ? player.EquipmentUnlock
                         : relieve == 2 ? player.SealUnlock
                                        : player.unlockPVPMutipleMode;
        SetShown(specialIcon, !had);
        if (had) return;
        specialIcon->SetSprite(Assets::Find<Sprite>(std::string(unlock->icon)));
        specialText->SetText(Tr(unlock->key, info->relieveCup));
        return;
    }
    // Every value not handled above is treated as a map unlock. Of these, 6 has a text of its own
    // and the rest share one.
    const bool unlocked = PVPController::CheckMapUnlockWithRelieve(relieve);
    SetShown(specialIcon, !unlocked);
    if (unlocked) return;
    specialIcon->SetSprite(Assets::Find<Sprite>("UI/ChestIcon/DiTu_jiesuo"));
    specialText->SetText(Tr(relieve == 6 ? "PVPmain24" : "PVPmain16", info->relieveCup));
}

void CheckPassItem::RefreshBoN(bool playTween) {
    // Clears both sets of pips, as a pooled row may have shown a longer series before.
    for (const Weak<Image>& pip : Bo3) SetShown(pip, false);
    for (const Weak<Image>& pip : Bo5) SetShown(pip, false);
    SetShown(noneBoN, false);
    const Ref<RankInfo> rank = info->rank >= 0 ? RankSystem::Instance().GetRankInfo(info->rank) : nullptr;
    const bool inSeries = RankSystem::CheckisPromotion();
    // The promotion effect needs both a series in progress and a rung at exactly the player's cup.
    SetShown(JinjiTexiao, inSeries && Profile().cup == info->cup);
    if (!rank || rank->mode == PromotionType::none) {
        SetShown(noneBoN, true);
        // A rung without a series is coloured by the best cup reached, so it stays lit after the
        // player drops back. The pips further down go by the present cup.
        noneBoN->color = Profile().currentRankMaxcup < info->cup ? _disableColor : _successColor;
        return;
    }
    const List<Weak<Image>>& pips = rank->mode == PromotionType::bo5 ? Bo5 : Bo3;
    const List<std::string> results = Split(Profile().RankPromotion, '_');
    for (int i = 0; i < pips.Count(); ++i) {
        const Ref<Image> pip = pips[i].Lock();
        // Outside a running series, or on another rung, the pips take one colour together: lit if
        // the player's cup has reached the rank, dim if not.
        if (!inSeries || rank->cup != Profile().cup) {
            SetShown(pips[i], true);
            pip->color = Profile().cup < rank->cup ? _disableColor : _successColor;
            continue;
        }
        // Results are kept in order and joined by underscores. With "1_0" in a best of three, the
        // first pip shows a win, the second a loss, and the third stays dim as not yet played.
        if (i >= results.Count() || results[i].empty()) {
            SetShown(pips[i], true);
            pip->color = _disableColor;
        } else if (results[i] == "1" || results[i] == "0") {
            SetShown(pips[i], true);
            pip->color = results[i] == "1" ? _successColor : _failColor;
        }
        // Enlarges a single pip when the window opens. With three pips, a PromotionCount of 2
        // picks the first, 1 the second and 0 the third.
        if (playTween && i == pips.Count() - Profile().PromotionCount - 1) pip->entity->SetLocalScale(Vec3(1.2f));
    }
}

void CheckPassItem::RefreshRank() {
    for (const Weak<AddReawardItem>& marker :
         {CurrentRank_obj, CurrentRank_promotion_obj, FirstRank_obj, FirstRank_promotion_obj})
        SetShown(marker, false);
    SetShown(specialUI, false);
    rankScore->SetText(std::to_string(info->cup));
    const int cup = Profile().cup;
    const auto width = Line->GetWidget()->Width();
    Weak<AddReawardItem> shown;
    // The test is strict, so a player exactly on this rung's cup is not marked here. The marker
    // belongs to the rung whose cup plus nextCup equals that score.
    if (info->cup < cup) {
        // nextCup is a distance, not a total. With cup 100, nextCup 50 and a player at 120, the
        // share is 20 / 50 = 0.4. Without a distance the line counts as full, which also avoids
        // dividing by zero.
        float share = info->nextCup > 0 ? static_cast<float>(cup - info->cup) / static_cast<float>(info->nextCup) : 1;
        lineLength = 0;
        if (max_go) {
            share = std::min(share, kLastLineShare);
            shown = CurrentRank_obj;
        } else if (info->cup + info->nextCup == cup) {
            shown = CurrentRank_promotion_obj;
            lineLength += kPromotionMarkLength;
        } else {
            const Ref<RankInfo> current = RankSystem::Instance().CurrentRankInfo();
            // Being within the stretch is not enough: the player's current rank must also be this
            // rung's.
            const bool here = cup < info->cup + info->nextCup && current && current->ID == info->rank;
            if (here) shown = CurrentRank_obj;
        }
        Line->SetValue(share);
        // Read back from the slider, so that the length follows the value it really holds. At 0.4
        // of a width of 300 it is 120, and the room for the marker added at the end makes 180.
        lineLength += Line->Value() * width;
    } else {
        Line->SetValue(0);
        lineLength = 0;
        // A player with no cups is on no stretch yet, so the zero rung shows specialUI and stands
        // as the current one.
        if (info->cup == 0 && cup == 0) {
            SetShown(specialUI, true);
            if (parent) parent->CurrentCheckPassItem = this;
        }
    }
    if (shown) {
        SetShown(shown, true);
        shown->Refresh();
        // The window scrolls to this rung, so lineLength has to be complete by the end of this
        // method.
        if (parent) parent->CurrentCheckPassItem = this;
    }
    float filled = 0;
    // The line of the best cup reached. nextCup must be above 1 because the division is by nextCup
    // - 1, which makes the line full one cup before the next rung. With cup 100, nextCup 51 and a
    // best of 125, it is 25 / 50 * 338 = 169.
    if (Profile().currentRankMaxcup >= info->cup && info->nextCup > 1) {
        filled = static_cast<float>(Profile().currentRankMaxcup - info->cup) / static_cast<float>(info->nextCup - 1) *
                 kMaxLineWidth;
        // On the last rung the same example gives 169 * 0.68 = 114.92, and the length never passes
        // 229.84.
        if (max_go) filled = std::min(filled * kLastLineShare, kLastMaxLine);
    }
    // A best cup far beyond this stretch would give more than the full width, so it is cut to 338.
    MaxLine->SetSize({std::clamp(filled, 0.f, kMaxLineWidth), kMaxLineHeight});
    lineLength += kMarkerRoom;
}

void CheckPassItem::RefreshCell(const CheckPassCell& cell, const std::string& reward, const std::string& count,
                                const std::string& icon, bool taken, bool premium) {
    const int amount = Util::ToInt(count);
    for (const Weak<Image>& currency : {cell.gold, cell.diamond, cell.pvpGold}) SetShown(currency, false);
    SetShown(cell.lightBall, false);
    // An amount of zero, or text that converts to zero, means the rung has no such reward, and the
    // rest of the cell is left alone.
    SetShown(cell.button, amount != 0);
    if (amount == 0) return;
    // A premium reward needs the pass as well as the cups before it lights up.
    const bool reached = CheckPassSystem::IsReached(*info) && (!premium || Player::player->HaveCheckPass());
    SetShown(cell.highlight, !taken && reached);
    // Stays clickable before it is reached, so that a tap can explain what is missing.
    cell.button->SetInteractable(!taken);
    SetShown(cell.mask, taken);
    cell.text->color = taken ? _disableColor : Color::kWhite;
    cell.gold->SetSprite(taken ? goldDisable : goldEnable);
    cell.diamond->SetSprite(taken ? diamondDisable : diamondEnable);
    cell.pvpGold->SetSprite(taken ? pvpGoldDisable : pvpGoldEnable);
    const Type type = CheckPassSystem::TypeOf(reward);
    switch (type) {
        case Type::diamond:
        case Type::pvpGold:
            SetShown(type == Type::diamond ? cell.diamond : cell.pvpGold, true);
            cell.text->SetText(Util::SpiteDot(amount));
            break;
        case Type::gold:
            SetShown(cell.gold, true);
            // Scaled by the player's chapters in the same way as in Pay, so the number shown is
            // the number paid.
            cell.text->SetText(Util::SpiteDot(static_cast<int>(CheckPassSystem::ChapterGold(amount))));
            break;
        case Type::chest: {
            // For a chest the amount is the ID of its table entry, not a quantity.
            const Ref<ChestData> chest = Table<ChestData>().WithID(amount);
            if (chest) {
                cell.icon->SetSprite(Assets::Find<Sprite>("UI/ChestIcon/" + chest->icon));
                cell.icon->color = taken ? _disableColor : Color::kWhite;
                cell.text->SetText(Tr(chest->name));
            }
            SetShown(cell.lightBall, chest && !taken);
            // Leaves early because a chest has its own picture; the lookup after the switch would
            // search by the rung's icon name.
            return;
        }
        case Type::headFrame: cell.text->SetText(Tr("information18")); break;
        default: cell.text->SetText(Util::SpiteDot(amount));
    }
    // When no picture is found the icon keeps the one it had.
    if (const Ref<Sprite> picture = JibieIcon(icon, taken)) cell.icon->SetSprite(picture);
}

// Returns whether the common reward tip should follow. False does not mean that nothing was paid:
// chests and head images open windows of their own.
bool CheckPassItem::Pay(const std::string& reward, const std::string& count) {
    const int amount = Util::ToInt(count);
    switch (CheckPassSystem::TypeOf(reward)) {
        case Type::diamond: RewardLines::GrantWithTip(RewardLines::Amount(Kind::Diamond, amount)); break;
        case Type::pvpGold: RewardLines::GrantWithTip(RewardLines::Amount(Kind::PVPGold, amount)); break;
        case Type::gold:
            RewardLines::GrantWithTip(RewardLines::Amount(Kind::Coin, CheckPassSystem::ChapterGold(amount)));
            break;
        case Type::chest: {
            const Ref<ChestData> chest = Table<ChestData>().WithID(amount);
            // An unknown chest ID opens no window and asks for no tip.
            if (!chest) return false;
            const auto seals = SealSystem::Instance().GetChestSeals(chest, true);
            UIController::Instance().PopupWin(ShowGetSealsPopWinArgs{seals, chest});
            return false;
        }
        case Type::headFrame:
            // Here the amount is the ID of a head image.
            Player::player->GetHeadImage(amount);
            PopWinCtrl::Instance().PushPopWin(WinName::PVPLevelRewardUI,
                                              TipPopWinArgs{.page = TipPopType::GetHead, .head = amount});
            return false;
        default: return false;
    }
    return true;
}

void CheckPassItem::Claim(bool isBasal) {
    bool tips = false;
    {
        // Paying and marking the rung as taken share one save scope, which closes before the tip
        // is shown.
        const DataMgr::SaveScope claim;
        tips = Pay(isBasal ? info->basalReward : info->extraReward, isBasal ? info->basalNum : info->extraNum);
        CheckPassSystem::Instance().SetSqlDB(info->ID, isBasal, false);
    }
    if (tips) RewardTipController::ShowRewardTip();
    // Levels are reported counting from 1, so index 4 is sent as "lv5".
    SDKMgr::Instance().MyAnalytics->OnEvent("progress_reward",
                                            Json::Object({{"reward_type", isBasal ? "Basic" : "Premium"},
                                                          {"reward_level", "lv" + std::to_string(index + 1)}}),
                                            AnalyticsType::Tessmar);
    Refresh(info, index, parent.Lock(), max_go, false);
    // Must stay last: the window answers by returning every row to the pool and filling it again,
    // after which this object may stand for another rung.
    Events::Event_CheckPass.Dispatch();
}

void CheckPassItem::GetNormalReward() {
    const Ref<PlayerCheckPassData> claim = CheckPassSystem::Instance().GetSqlDB(info->ID);
    // Already taken: nothing happens. A rung not yet reached answers with a tip naming the cups it
    // needs.
    if (claim && claim->basalReward) return;
    if (!CheckPassSystem::IsReached(*info)) return BlackFlyTipSpawner::SpawnBlackTip({}, Tr("PVPmain22", info->cup));
    Claim(true);
}

void CheckPassItem::GetExtraReward() {
    // The pass is checked first, so a player without it gets the offer even on a rung not yet
    // reached. With the pass, an unreached rung stays silent, unlike the free reward.
    if (!Player::player->HaveCheckPass()) {
        if (parent) parent->PopTXZwin();
        return;
    }
    const Ref<PlayerCheckPassData> claim = CheckPassSystem::Instance().GetSqlDB(info->ID);
    if ((claim && claim->extraReward) || !CheckPassSystem::IsReached(*info)) return;
    Claim(false);
}

void CheckPassItem::OnClickTXZbtn() {
    // Without the pass this opens the same offer as the premium reward; with it, a short notice.
    if (!Player::player->HaveCheckPass()) {
        if (parent) parent->PopTXZwin();
        return;
    }
    BlackFlyTipSpawner::Say("PVPmain23");
}

// The line

void PVPLevelRewardUI::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(itemTemplate, content, rect, firstSpecing, specing, left, pos_num, left_pos_num);
    // A layout may leave these out, so each use of them checks for null.
    OPTIONAL_FIELDS(pos_btn, left_pos_btn, leftPosBtn, rightPosBtn);
}

void PVPLevelRewardUI::OnChildStart() {
    UIViewBase::OnChildStart();
    pool = New<TemplatePool>(itemTemplate, content);
    for (const Weak<UIBtnBase>& jump : {leftPosBtn, rightPosBtn}) {
        // Both buttons do the same, scrolling to the current rung; they differ in the side on
        // which they appear.
        if (jump) jump->AddListener({this, &PVPLevelRewardUI::SetPos});
    }
}

void PVPLevelRewardUI::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    TopMenu::Instance().Open(true, TopMenuRetureState::Return, TopMenuInfoButtonState::All);
    Events::Event_CheckPass.Register({this, &PVPLevelRewardUI::RefreshCheckPassEvent});
    // Only opening the window enlarges a pip. The rebuild after a claim passes false.
    RefreshCheckPass(true);
    pos_num->SetText(std::to_string(Profile().cup));
    left_pos_num->SetText(std::to_string(Profile().cup));
    UIController::commpont()->SetParentObjHide();
    // Refresh can run again on an open window, and without this stop a second routine would run
    // beside the first.
    markers.Stop();
    markers = StartRoutine(WatchJumpMarkers());
}

void PVPLevelRewardUI::OnCloseStart() {
    UIViewBase::OnCloseStart();
    // The routine loops without an end of its own, so closing has to stop it.
    markers.Stop();
    Events::Event_CheckPass.Unregister({this, &PVPLevelRewardUI::RefreshCheckPassEvent});
    TopMenu::Instance().Close(true);
}

void PVPLevelRewardUI::OnCloseUI() { UIController::Instance().Back(); }

void PVPLevelRewardUI::RefreshCheckPassEvent() {
    RefreshCheckPass(false);
    pos_num->SetText(std::to_string(Profile().cup));
    left_pos_num->SetText(std::to_string(Profile().cup));
}

void PVPLevelRewardUI::RefreshCheckPass(bool playTween) {
    pool->RemoveAll();
    // Cleared before the rungs refresh, as one of them sets it again. If none does, SetPos and the
    // jump markers find null and do nothing with it.
    CurrentCheckPassItem = nullptr;
    const List<Ref<Rate>> rungs = CheckPassSystem::Instance().GetRateList();
    content->SetSize({0, content->Height()});
    maxItem = 0;
    // Runs from the last rung to the first. Should more than one rung claim to be current, the one
    // with the lowest index wins, as it is refreshed last.
    for (int i = rungs.Count() - 1; i >= 0; --i) {
        const Ref<Widget> row = pool->Spawn<Widget>();
        row->Get<CheckPassItem>()->Refresh(rungs[i], i, this, i == rungs.Count() - 1, playTween);
        // With left 100, specing 400 and firstSpecing 50, the first rung stands at 150 and the one
        // with index 3 at 1300.
        row->SetAnchoredPosition({i == 0 ? firstSpecing + left : left + specing * static_cast<float>(i), 0});
        ++maxItem;
    }
    // The width must be set before SetPos, which derives the scroll range from it. Five rungs in
    // the same example give 400 * 5 + 100 = 2100.
    content->SetSize({specing * static_cast<float>(maxItem) + left, content->Height()});
    SetPos();
}

void PVPLevelRewardUI::SetPos() {
    if (!CurrentCheckPassItem) return;
    const float room = content->Width() - RootCanvas::kDesignWidth;
    // The content fits the screen, so there is nothing to scroll, and the division below would
    // have no valid range.
    if (room <= 0) return;
    // The player's mark minus half a screen, which puts the mark in the middle. On a screen 2000
    // wide with content of 5000, a mark at 2500 gives 1500 of 3000 and moves the content to -1500;
    // a mark at 800 gives a negative value, cut to 0.
    const float at = specing * static_cast<float>(CurrentCheckPassItem->index) + left +
                     CurrentCheckPassItem->lineLength - RootCanvas::kDesignWidth / 2;
    content->SetAnchoredX(-std::clamp(at / room, 0.f, 1.f) * room);
}

Routine PVPLevelRewardUI::WatchJumpMarkers() {
    while (true) {
        ShowJumpMarkers();
        // Checked at each frame because the scroll position can change at any time while the
        // window is open.
        co_await NextFrame();
    }
}

void PVPLevelRewardUI::ShowJumpMarkers() {
    // The rungs before the fifth are in view from the start, so only a later rung has a way back from the left.
    constexpr int kFirstFarRung = 5;
    const float room = content->Width() - RootCanvas::kDesignWidth;
    if (!CurrentCheckPassItem || room <= 0) {
        if (pos_btn) pos_btn->SetActive(false);
        if (left_pos_btn) left_pos_btn->SetActive(false);
        return;
    }
    const int n = CurrentCheckPassItem->index;
    const float end = specing * static_cast<float>(n) + left + CurrentCheckPassItem->lineLength;
    // The share of the scroll range already passed: 0 at the left end, 1 at the right. Content
    // moves to negative x, hence the sign.
    const float scrolled = -content->AnchoredPosition().x / room;
    // Shown while the mark lies beyond the right edge. With a mark at 2500 and a screen 2000 wide,
    // that is up to a scroll of 500.
    if (pos_btn) pos_btn->SetActive(scrolled <= (end - RootCanvas::kDesignWidth) / room && n >= kFirstFarRung);
    // Shown once the mark has left the screen on the left, in the same example from a scroll of
    // 2500 on.
    if (left_pos_btn) left_pos_btn->SetActive(scrolled >= end / room);
}

void PVPLevelRewardUI::PopTXZwin() { UIController::Instance().PopupWin(WinName::PVPIntroducePremiumPopUI); }

}  // namespace game
