/*
 * Shows the month's calendar, what the privilege cards pay and an offer to watch an ad. Refresh
 * claims today through NewSignSystem before it draws, so the cells already show the result. The
 * claim brings up a reward tip, whose callback collects the privilege card's daily reward and
 * shows that in a second tip. The cells are made again at each refresh, while Update redraws the
 * countdown from the timer that NewSignSystem owns.
 */
#include "engine/scene/Routine.h"
#include "game/core/language/LanguageController.h"
#include "game/core/time/Timer.h"
#include "game/core/util/Entities.h"
#include "game/data/enums/ShopEnums.h"
#include "game/data/tables/RewardTables.h"
#include "game/events/PrivilegeCardSystem.h"
#include "game/events/RewardView.h"
#include "game/events/sign/NewSignSystem.h"
#include "game/sdk/ads/AdsButton.h"
#include "game/sdk/ads/UIAdsController.h"
#include "game/shop/RewardTipWindowUI.h"
#include "game/ui/framework/CompleteMissionTipController.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/UIViewBase.h"
#include "game/ui/framework/widgets/TemplatePool.h"
#include "game/ui/menu/SubpageUI.h"

namespace game {

/// What a privilege card pays in a day, or in all.
class SignCardReward : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(dimandCount, vigorCount); }

    void ItemInit(PrivilegeCardType type, bool isDaily) {
        const Ref<PrivilegeCardData> card = PrivilegeCardSystem::GetPrivilegeCardData(type);
        // A card's total is what it pays at once plus its daily amount for each of its days: 100
        // at once and 20 a day over 7 days shows 240. The daily view shows just the 20.
        const auto amount = [&](int now, int daily) { return ToText(isDaily ? daily : now + card->days * daily); };
        dimandCount->SetText(amount(card->nowDiamondReward, card->dailyDiamondReward));
        vigorCount->SetText(amount(card->nowVigorReward, card->dailyVigorReward));
    }

private:
    Weak<Label> dimandCount, vigorCount;
};
REGISTER_CLASS(SignCardReward);

/// One day of the calendar.
class NewSignItem : public RewardView {
public:
    void Describe(Fields& fields) override {
        RewardView::Describe(fields);
        FIELDS(dayText, unSignIcon, signedIcon, canRewardObj, CanGetRewardTextColor, norlTextColor);
    }

    void SetItemInfo(const NewSign& day) {
        // This marks a missed day: it has come, is no longer today and was not claimed. Days still
        // ahead show neither icon.
        unSignIcon->SetActive(day.isReach && !day.isToday && !day.isSign);
        signedIcon->SetActive(day.isSign);
        canRewardObj->SetActive(day.isToday);
        dayText->SetText(ToText(day.day));
        // The highlight colour needs today to be unclaimed, whereas canRewardObj and the larger
        // scale go by the day alone.
        dayText->color = day.IsDue() ? CanGetRewardTextColor : norlTextColor;
        entity->SetLocalScale(day.isToday ? Vec3(1.1f, 1.15f, 1.15f) : Vec3(1));

        ShowReward(day);
    }

private:
    /// The amount and the picture follow orders of their own, so a day of gold and diamonds shows the diamonds by
    /// the gold, and a day of stamina alone shows no picture.
    void ShowReward(const NewSign& day) {
        const NewSignData& row = *day.data;
        // The first positive amount wins, in this order. A day with no reward reads x0, as the max
        // holds back a negative card count.
        const int amount = row.diamondReward > 0 ? row.diamondReward
                           : row.goldReward > 0  ? day.Gold()
                           : row.vigorReward > 0 ? row.vigorReward
                                                 : std::max(row.cardPackReward, 0);
        Count->SetText(Format("x{0}", amount));

        std::optional<RewardType> picture;
        if (row.goldReward >= 1) {
            picture = RewardType::Coin;
        } else if (row.diamondReward >= 1) {
            picture = RewardType::Diamond;
        } else if (row.cardPackReward >= 1) {
            picture = RewardType::skillCard;
        }
        Icon->entity->SetActive(picture.has_value());
        if (picture) Util::LoadSprite(Icon, RewardLines::IconOf(RewardLines::Amount(*picture, 1)));
    }

    Weak<Label> dayText;
    Weak<Entity> unSignIcon, signedIcon, canRewardObj;
    Color CanGetRewardTextColor, norlTextColor;
};
REGISTER_CLASS(NewSignItem);

/// The month's sign-in calendar. Opening it claims today.
class NewSignWindowUI : public UIViewBase {
public:
    void Describe(Fields& fields) override {
        UIViewBase::Describe(fields);
        FIELDS(lastTime, dailyRemainingTime, movrBtn, closeBtn, freeAdBtn, dayTemplate, trans);
        FIELDS(dailyObj, weekObj, monthObj, cardObj, bottomObj);
    }

    void OnChildStart() override {
        cells = New<TemplatePool>(dayTemplate, trans);
        closeBtn->AddListener({this, &NewSignWindowUI::Close});
        movrBtn->AddListener({this, &NewSignWindowUI::OpenShop});
        freeAdBtn->AddListener({this, &NewSignWindowUI::OfferAd});
    }

    void Refresh(const Args&) override {
        bottomObj->SetActive(UIAdsController::Instance().CanPlay(RewardAdsType::UIButton));
        // This has to come before the cells are made, as DoSign marks the entry in newSignList
        // that they read. A later refresh finds that entry signed and claims nothing.
        ClaimToday();
        cells->RemoveAll();
        for (const NewSign& day : NewSignSystem::Instance().newSignList) cells->Spawn<NewSignItem>()->SetItemInfo(day);
        ShowCard();
    }

    void OnPhysicalBack() override { CloseSelf(); }

private:
    void Update() override {
        // The clamp holds the display at 00:00:00 once the time has run out. With 5400 seconds
        // left it reads 01:30:00.
        const TimeSpan left = TimeSpan::FromSeconds(std::max(NewSignSystem::Instance().remainTimer->RemainTime(), 0.f));
        dailyRemainingTime->SetText(Format("{0:d2}:{1:d2}:{2:d2}", left.Hours(), left.Minutes(), left.Seconds()));
    }

    static void ClaimToday() {
        NewSignSystem& calendar = NewSignSystem::Instance();
        if (!calendar.newSignList.Any([](const NewSign& day) { return day.IsDue(); })) return;
        const List<RewardLine> paid = calendar.DoSign();
        // DoSign has already granted all the lines, but the tip shows the first only, which is the
        // gold when the day pays some. A day that pays nothing shows no tip, and so does not reach
        // ClaimCard.
        if (!paid.IsEmpty()) RewardTipWindowUI::Show({paid.First()}, true, &NewSignWindowUI::ClaimCard);
    }

    static void ClaimCard() {
        PrivilegeCardSystem& card = PrivilegeCardSystem::Instance();
        if (!card.IsDailyRewardOpen()) return;
        card.GetDailyReward();
        for (const RewardLine& line : card.DailyLines()) RewardTipController::AddReward(line);
        // The day's tip has not finished closing yet.
        Delay::Frames(1, &RewardTipController::ShowRewardTip);
    }

    void ShowCard() {
        const PrivilegeCardSystem& card = PrivilegeCardSystem::Instance();
        // This panel is for players without a card in effect; with one, the daily amounts and the
        // remaining time are shown instead.
        cardObj->SetActive(!card.IsInEffect());
        weekObj->ItemInit(PrivilegeCardType::Week, false);
        monthObj->ItemInit(PrivilegeCardType::Month, false);
        dailyObj->entity->SetActive(card.IsInEffect());
        dailyObj->ItemInit(PrivilegeCardType::Week, true);
        lastTime->entity->SetActive(card.IsInEffect());
        lastTime->SetText(card.GetRemainDays() > 0 ? Tr("Pass1006", card.GetRemainDays()) : Tr("Pass1007"));
    }

    void Close() {
        CloseSelf();
        // Only the close button moves on to the next mission tip; the back key and the way to the
        // shop just close the window.
        CompleteMissionTipController::Instance().ShowNext();
    }

    void OpenShop() {
        UIController::Instance().OpenWin(WinName::GiftBagUI);
        CloseSelf();
    }

    void OfferAd() {
        UIAdsController::Instance().OfferAds(RewardAdsType::UIButton, "main_interface",
                                             {this, &NewSignWindowUI::OnAdWatched});
    }

    void OnAdWatched() {
        // The hub may have no view at this moment, so the result is tested before its button is
        // refreshed.
        if (const auto hub = UIController::Instance().ViewOf<SubpageUI>(WinName::SubpageUI))
            hub->AdsButton->RefreshAdsButton();
        // The offer stays hidden until the next Refresh asks CanPlay again.
        bottomObj->SetActive(false);
        AdsButton::GiveDiamonds();
    }

    Weak<Label> lastTime, dailyRemainingTime;
    Weak<UIBtnBase> movrBtn, closeBtn, freeAdBtn;
    Weak<Entity> dayTemplate, trans, cardObj, bottomObj;
    Weak<SignCardReward> dailyObj, weekObj, monthObj;
    Ref<TemplatePool> cells;
};
REGISTER_CLASS(NewSignWindowUI);

}  // namespace game
