/*
 * Shows the running period's soul milestones as a scrolling strip and pays their rewards. The
 * window's Refresh starts the run, spawns one item per milestone row and scrolls to the current
 * one; each item passes its two rewards to its cells. A tap on a cell runs from GetReward, through
 * an advert for diamonds, to ReceiveCallBack and GVEActivityRules::Claim, which pays and records
 * the claim. Souls come from the player and claims from a saved table, so both are looked up anew
 * rather than kept by the window.
 */
#include "game/gve/ui/GVEActivityDetailUI.h"

#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "game/app/GameHooks.h"
#include "game/core/language/LanguageController.h"
#include "game/core/time/TimeUtil.h"
#include "game/core/util/Entities.h"
#include "game/core/util/Formatting.h"
#include "game/core/util/TimeFormatting.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/GVETables.h"
#include "game/data/tables/PlayerActivityTables.h"
#include "game/events/RewardLine.h"
#include "game/gve/activity/GVEActivitySystem.h"
#include "game/sdk/ads/UIAdsController.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/UIParts.h"
#include "game/ui/framework/widgets/TemplatePool.h"
#include "game/ui/menu/TopMenu.h"

namespace game {

REGISTER_CLASS(GVEActiveRewardItemCell);
REGISTER_CLASS(GVEActiveRewardItem);
REGISTER_CLASS(GVEActivityDetailUI);

using UIParts::SetShown;
using UIParts::SetText;

namespace {

constexpr Color kUnreachedDiamond = Color::FromBytes(116, 116, 116);
constexpr Color kUnreachedArrow = Color::FromBytes(69, 69, 69);
constexpr Color kReachedArrow = Color::FromBytes(255, 190, 88);

/// The pictures of a reward word: the pile and the currency's mark, in colour and, once claimed, in grey.
struct RewardPictures {
    // The views point at string literals, which live as long as the program, so the table can be
    // constexpr and owns no text.
    std::string_view word, icon, type, iconClaimed, typeClaimed;
};

constexpr RewardPictures kPictures[] = {
    {"diamond", "UI/Jibie/zuanshiyidui", "UI/Gift/Icon_diamond", "UI/Jibie/zuanshiyidui_Hui",
     "UI/Jibie/Icon_diamond_Hui"},
    {"pvpGold", "UI/Jibie/jingjibiyidui", "UI/Gift/JingJiBi_ICON", "UI/Jibie/jingjibiyidui_Hui",
     "UI/Jibie/JingJiBi_ICON_Hui"},
    {"gold", "UI/Jibie/chaopiaoyidui", "UI/Gift/Icon_gold", "UI/Jibie/chaopiaoyidui_Hui", "UI/Jibie/Icon_gold_Hui"},
};

void ShowPicture(const Weak<Image>& image, std::string_view path) {
    if (!image) return;
    // A path without a sprite leaves the former picture in place.
    if (const Ref<Sprite> sprite = Assets::Find<Sprite>(std::string(path))) image->SetSprite(sprite);
    image->SetNativeSize();
}

/// The currency that a reward word pays, or none for a word that the ladder does not know.
std::optional<RewardType> CurrencyOf(const std::string& word) {
    if (word == "diamond") return RewardType::Diamond;
    if (word == "pvpGold") return RewardType::PVPGold;
    if (word == "gold") return RewardType::Coin;
    return std::nullopt;
}

int Souls() { return Player::player->GVE_Soul(); }

// Null stands for a milestone with no claim recorded yet, which Claimed reads as unclaimed for
// both cells.
Ref<PlayerGVEActivitydata> ClaimsOf(int giftID) {
    return Table<PlayerGVEActivitydata>().Where(
        [giftID](const PlayerGVEActivitydata& row) { return row.giftID == giftID; });
}

bool Claimed(const Ref<PlayerGVEActivitydata>& claims, int index) {
    // Cells are numbered from 1, and an index other than 1 means cell_two. Claim picks the flag to
    // set by the same test, so the two must change together.
    return claims && (index == 1 ? claims->cell_one : claims->cell_two);
}

}  // namespace

// What the screen decides

std::string GVEActivityRules::TimeText(double secondsLeft) {
    const std::string left = Util::formatDateTimeToDay(secondsLeft, false);
    // A bare "0" from the formatter is replaced by a translated text, without the colour tag that
    // a running countdown gets.
    if (left == "0") return Tr("PVPchallenge06");
    return "<color=#FDD66D>" + left + "</color>";
}

float GVEActivityRules::ScrollPosition(float specing, int index, float viewWidth, float contentWidth) {
    // Guards the division below when the content has no width.
    if (contentWidth <= 0) return 0;
    // Half a view is taken off so that the milestone lands in the middle instead of at the left
    // edge. With a spacing of 360, a view of 1080 and a content width of 3600, index 5 gives (1800
    // - 540) / 3600 = 0.35, while index 1 gives a negative value and is held at 0.
    return std::clamp((specing * static_cast<float>(index) - 0.5f * viewWidth) / contentWidth, 0.f, 1.f);
}

bool GVEActivityRules::Claim(const MagickaMilepostRewardData& milestone, int index, const std::string& rewardWord,
                             int num) {
    const std::optional<RewardType> currency = CurrencyOf(rewardWord);
    // An unknown word, an amount of zero or too few souls ends the claim before anything is paid
    // or marked. Souls equal to the condition are enough.
    if (!currency || num == 0 || Souls() < milestone.condition) return false;
    // The flag is read afresh: the same cell may have been paid by a battle, or by an earlier tap, since it was shown.
    if (Claimed(ClaimsOf(milestone.ID), index)) return false;
    // Opened before the grant and alive until the function returns, so that the payment and the
    // claimed flag belong to one save.
    const DataMgr::SaveScope claim;
    RewardLines::GrantWithTip(RewardLines::Amount(*currency, num));
    const int giftID = milestone.ID;
    // The two cells share one row per milestone. The first claim creates it, and a claim of the
    // other cell finds it by giftID and sets just its own flag.
    Table<PlayerGVEActivitydata>().Upsert([giftID](const PlayerGVEActivitydata& row) { return row.giftID == giftID; },
                                          [giftID, index](PlayerGVEActivitydata& row) {
                                              // Needed for a row that has just been created; on an
                                              // existing one it changes nothing.
                                              row.giftID = giftID;
                                              (index == 1 ? row.cell_one : row.cell_two) = true;
                                          });
    return true;
}

// A reward of a milestone

void GVEActiveRewardItemCell::Describe(Fields& fields) { FIELDS(Icon, IconType, Num, CanReceived, ShiPin, button); }

void GVEActiveRewardItemCell::OnCreate() {
    if (button) button->AddListener({this, &GVEActiveRewardItemCell::GetReward});
}

// A cell that has not been given a milestone counts as not reached, so a tap on it does nothing.
bool GVEActiveRewardItemCell::Reached() const { return gveReward && Souls() >= gveReward->condition; }

void GVEActiveRewardItemCell::SetValue(const std::string& reward, int count,
                                       const Ref<MagickaMilepostRewardData>& milestone, int which, bool received) {
    // Set even when Take turns the reward down, so from here on Reached judges by the new
    // milestone.
    gveReward = milestone;
    if (!Take(reward, count, which, received)) return;
    RefreshIcon();
    ShowClaim();
}

// Picks both pictures by the reward word and the claimed state. A word that the table lacks leaves
// them as they were.
void GVEActiveRewardItemCell::RefreshIcon() {
    for (const RewardPictures& pictures : kPictures) {
        if (pictures.word != rewarditem) continue;
        ShowPicture(Icon, Received ? pictures.iconClaimed : pictures.icon);
        ShowPicture(IconType, Received ? pictures.typeClaimed : pictures.type);
        return;
    }
}

void GVEActiveRewardItemCell::GetReward() {
    if (Received || !Reached()) return;
    // The cell may show another milestone by the time an advert ends, so the claim carries what was tapped.
    const Ref<MagickaMilepostRewardData> milestone = gveReward;
    const int which = index;
    const std::string reward = rewarditem;
    const int count = num;
    if (rewarditem == "diamond") {
        UIAdsController& ads = UIAdsController::Instance();
        // When no advert can be played the tap ends here, with the reward unclaimed and open to a
        // later tap.
        if (!ads.CanPlay(RewardAdsType::PVPAdsmilepost)) return;
        ads.ShowAds(
            RewardAdsType::PVPAdsmilepost, "pvp_challenge",
            {this, [this, milestone, which, reward, count] { ReceiveCallBack(milestone, which, reward, count); }});
        return;
    }
    // Other words are ignored, in line with CurrencyOf, which knows no currency for them.
    if (rewarditem == "pvpGold" || rewarditem == "gold") ReceiveCallBack(milestone, which, reward, count);
}

void GVEActiveRewardItemCell::ReceiveCallBack(const Ref<MagickaMilepostRewardData>& milestone, int which,
                                              const std::string& reward, int count) {
    // Claim has the last word, so a second call for a cell already paid neither pays nor shows a
    // tip.
    if (!GVEActivityRules::Claim(*milestone, which, reward, count)) return;
    RewardTipController::ShowRewardTip();
    // Only while the cell still shows that reward does it turn grey.
    if (gveReward != milestone || index != which) return;
    SetShown(ShiPin, false);
    // Feeds the cell its own values again with the claimed flag set, which brings up the grey
    // pictures.
    SetValue(rewarditem, num, gveReward, index, true);
}

// A milestone

void GVEActiveRewardItem::Describe(Fields& fields) {
    FIELDS(Reward_Obj, Handle_Obj, Num_Parent_Obj, Player_Num_Obj, Slider_Obj, ShiPin, BackLight, NumTitle, PlayerNum,
           NumExp, cell_one, cell_two, diamondImage, jiantou);
}

void GVEActiveRewardItem::Refresh(const Ref<MagickaMilepostRewardData>& milestone,
                                  const Ref<PlayerGVEActivitydata>& claims) {
    // Has to come before SetSlider and Tint, which read the milestone from this field.
    reward = milestone;
    SetShown(Reward_Obj, milestone->num1 != 0 || milestone->num2 != 0);
    cell_one->SetValue(milestone->reward1, milestone->num1, milestone, 1, Claimed(claims, 1));
    cell_two->SetValue(milestone->reward2, milestone->num2, milestone, 2, Claimed(claims, 2));
    // The ladder's foot, with a condition of 0, gets an empty title.
    SetText(NumTitle, milestone->condition == 0 ? std::string() : std::to_string(milestone->condition));
    // Tint touches this mark only on a reached milestone. Hiding it first keeps a reused item from
    // showing what its former milestone left.
    SetShown(ShiPin, false);
    SetSlider();
    Tint(claims);
    // Equal conditions mark the end of the ladder, where there is no next milestone for a bar to
    // lead to.
    SetShown(Slider_Obj, milestone->condition != milestone->nextCondition);
}

void GVEActiveRewardItem::Tint(const Ref<PlayerGVEActivitydata>& claims) {
    const auto paint = [](const Weak<Image>& image, Color color) {
        if (image) image->color = color;
    };
    const bool reached = Souls() >= reward->condition;
    // The mark follows the second cell alone: it stays until cell_two is claimed, whatever the
    // state of cell_one.
    if (reached) SetShown(ShiPin, !claims || !claims->cell_two);
    SetShown(BackLight, reached && reward->condition != 0);
    if (reward->condition == 0) {
        // The ladder's foot needs no souls, so it has no mark to light.
        paint(diamondImage, Color::kClear);
        paint(jiantou, Color::kClear);
        return;
    }
    paint(diamondImage, reached ? Color::kWhite : kUnreachedDiamond);
    paint(jiantou, reached ? kReachedArrow : kUnreachedArrow);
}

// Fills the bar by the share of the way to the next milestone and decides whether the player's
// marker stands on this item. With a condition of 100 and a next one of 300, 150 souls fill a
// quarter and put the marker on the bar's handle, and exactly 100 put it on the milestone itself.
// At 300 this item hides it, as that count belongs to the milestone whose condition is 300.
void GVEActiveRewardItem::SetSlider() {
    const int souls = Souls();
    const int condition = reward->condition;
    const int next = reward->nextCondition;
    // The last milestone has no bar, so its span of nothing is never divided by.
    if (NumExp && next != condition)
        NumExp->SetValue(static_cast<float>(souls - condition) / static_cast<float>(next - condition));
    SetText(PlayerNum, std::to_string(souls));
    if (condition < souls && souls < next) return PlaceMarker(Handle_Obj);
    if (souls == condition) return PlaceMarker(Num_Parent_Obj);
    SetShown(Player_Num_Obj, false);
}

void GVEActiveRewardItem::PlaceMarker(const Weak<Entity>& anchor) {
    if (!Player_Num_Obj || !anchor) return;
    Player_Num_Obj->SetActive(true);
    Player_Num_Obj->SetParent(anchor.Lock(), Keep::LocalPose);
    // The new parent keeps the marker's local pose, so without this the old offset would carry
    // over to the new anchor.
    Player_Num_Obj->SetLocalPosition({0, 0, 0});
}

// The window

void GVEActivityDetailUI::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(itemTemplate, Content, scrollRect, content, Time, specing);
}

void GVEActivityDetailUI::OnChildStart() {
    UIViewBase::OnChildStart();
    pool = New<TemplatePool>(itemTemplate.Lock(), Content.Lock());
}

void GVEActivityDetailUI::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    // Comes before RefreshGift, SetPos and SetTime, which read the period, the index and the end
    // time from this system.
    GVEActivitySystem::Instance().StartRun();
    // Removing first keeps a single subscription when the window is refreshed again without having
    // been closed.
    GameHooks::OnGameUpdate -= {this, &GVEActivityDetailUI::SetTime};
    GameHooks::OnGameUpdate += {this, &GVEActivityDetailUI::SetTime};
    TopMenu::Instance().Open(true, TopMenuRetureState::Return, TopMenuInfoButtonState::All);
    pool->RemoveAll();
    ItemList.Clear();
    RefreshGift();
    // The items have just been spawned, and SetPos divides by the content's width, so the layout
    // must be brought up to date before it.
    Util::SetForceRebuildLayoutImmediate(entity);
    SetPos();
    // Fills in the time at once instead of leaving the old text until the next game update.
    SetTime();
}

void GVEActivityDetailUI::RefreshGift() {
    const Ref<MagickaMilepostTimeData> period = GVEActivitySystem::Instance().m_timedata;
    // Without a period the strip stays empty, since Refresh has already cleared the pool and the
    // list.
    if (!period) return;
    const int set = period->reward;
    // The period names its set of rewards by number, and the rows whose type matches it make up
    // the ladder.
    for (const Ref<MagickaMilepostRewardData>& milestone : Table<MagickaMilepostRewardData>().WhereList(
             [set](const MagickaMilepostRewardData& row) { return row.type == set; })) {
        const Ref<GVEActiveRewardItem> item = pool->Spawn<GVEActiveRewardItem>();
        ItemList.Add(item);
        item->Refresh(milestone, ClaimsOf(milestone->ID));
    }
}

void GVEActivityDetailUI::SetPos() {
    if (!scrollRect || !content) return;
    const float position =
        GVEActivityRules::ScrollPosition(specing, GVEActivitySystem::Instance().GetActivityInfoIndex(),
                                         scrollRect->GetWidget()->Width(), content->Width());
    scrollRect->SetHorizontalPosition(position);
}

void GVEActivityDetailUI::SetTime() {
    const std::optional<DateTime> end = GVEActivitySystem::Instance().currentEndTime;
    // Measured against the server's time. A period without an end counts as 0 seconds left.
    const double left = end ? (*end - TimeUtil::GetServerTimeNow(true, true)).TotalSeconds() : 0;
    SetText(Time, GVEActivityRules::TimeText(left));
}

void GVEActivityDetailUI::OnPhysicalBack() { UIController::Instance().Back(); }

void GVEActivityDetailUI::OnCloseStart() {
    UIViewBase::OnCloseStart();
    // Undoes the subscription made in Refresh; otherwise the countdown would go on being updated
    // behind a closed window.
    GameHooks::OnGameUpdate -= {this, &GVEActivityDetailUI::SetTime};
    TopMenu::Instance().Close(true);
}

}  // namespace game
