/*
 * Covers the windows that confirm a payment or tell of a reward, down to the exact amounts they
 * show and the callbacks they run. Some take their input as arguments, others from the weapon
 * system's current weapon or from an initialiser called once the window has loaded. The tests
 * compare the shown texts with counters, the player's balance and profile marks, so that what a
 * window promises and what it does are checked together.
 */
#include "apps/drive/Sight.h"
#include "game/data/profile/Player.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/shop/ui/PaymentWindows.h"
#include "game/shop/ui/PlayAdsRewardWindowUI.h"
#include "game/shop/ui/PremiumNotices.h"
#include "game/ui/framework/UIModel.h"
#include "support/Game.h"

namespace game {
namespace {

class PaymentWindows : public support::GameTest {
protected:
    static constexpr int kFirstBow = 130101;
};

TEST_F(PaymentWindows, ALockedWeaponsDiamondPriceRoundsHalvesToEven) {
    struct Case {
        int64_t price;
        float discount;
        int64_t shown;
    };
    WeaponInfo& bow = *WeaponSystem::Instance().GetWeapon(kFirstBow);
    bow.isDicount = true;
    // The discount is the share taken off: 250 less 30% is 175. The other two land on halves,
    // where 2.5 goes down to 2 and 3.5 goes up to 4, each to the even neighbour; rounding halves
    // up would give 3 for the first.
    for (const Case& test : {Case{250, 0.3f, 175}, Case{5, 0.5f, 2}, Case{7, 0.5f, 4}}) {
        // The gold entry comes first with an unrelated price, so taking the first entry instead of
        // the diamond one would fail.
        bow.purchases = {{PurchaseType::Gold, 999}, {PurchaseType::Diamond, test.price}};
        bow.dicount = test.discount;
        EXPECT_EQ(DiamondBuyUnlockWeaponWindowUI::PriceOf(bow), test.shown) << test.price << " " << test.discount;
    }
    // The factor of 0.5 from the last case is still stored; with the flag off it must be ignored
    // and the full 7 returned.
    bow.isDicount = false;
    EXPECT_EQ(DiamondBuyUnlockWeaponWindowUI::PriceOf(bow), 7);

    // This window gets no arguments and reads the weapon from here, so it has to be set before
    // opening.
    WeaponSystem::Instance().currShowWeapon = &bow;
    Open(WinName::DiamondBuyUnlockWeaponWindowUI);
    EXPECT_EQ(drive::TextOf("DiamondBuyUnlockWeaponWindowUI/PriceText"), "7");
    Shot("unlock-diamonds");
    Tap("DiamondBuyUnlockWeaponWindowUI/BuyButton");
    // The tap closes this window but does not hand over the bow.
    EXPECT_FALSE(bow.IsOwned());
    EXPECT_FALSE(Windows().IsOpen(WinName::DiamondBuyUnlockWeaponWindowUI));
}

TEST_F(PaymentWindows, AGeneralPaymentNeedsOnlyItsMainText) {
    int confirmed = 0;
    Open(GeneralPaymentWindowUIArgs{
        .text = "Reset your talents?", .okText = "Reset", .onOk = Completion<>([&] { ++confirmed; })});
    EXPECT_EQ(drive::TextOf("GeneralPaymentWindowUI/SecondText"), "");
    EXPECT_EQ(drive::TextOf("GeneralPaymentWindowUI/ConfirmTip"), "");
    EXPECT_FALSE(drive::IsVisible("GeneralPaymentWindowUI/MoneyGo"));
    Shot("payment");
    Tap("GeneralPaymentWindowUI/Confirm");
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(Windows().IsOpen(WinName::GeneralPaymentWindowUI));

    Open(GeneralPaymentWindowUIArgs{.text = "Pay?", .secondText = "Once", .price = 300});
    EXPECT_TRUE(drive::IsVisible("GeneralPaymentWindowUI/MoneyGo"));
    EXPECT_EQ(drive::TextOf("GeneralPaymentWindowUI/MoneyText"), "300");
    Tap("GeneralPaymentWindowUI/Confirm");
    // The second window was given no confirm action, so tapping it must neither fail nor run the
    // first window's action again.
    EXPECT_EQ(confirmed, 1);
}

TEST_F(PaymentWindows, TheBackKeyOfADiamondConfirmationRunsOnlyItsCloseAction) {
    int confirmed = 0;
    int closed = 0;
    // The view exists only once the window has started, so Init runs in the start callback. The
    // counters are captured by reference and must outlive the window's actions.
    Windows().PopupWin(WinName::DiamondBuyConfirmWindowUI)->OnStartCallBack([&](const Ref<UIModel>& model) {
        model->GetEntityBase<DiamondBuyConfirmWindowUI>()->Init("energy8", 1234567, Completion<>([&] { ++confirmed; }),
                                                                Completion<>([&] { ++closed; }));
    });
    Settle();
    // Thousands are cut off, not rounded: 1234567 would otherwise read 1235K.
    EXPECT_EQ(drive::TextOf("DiamondBuyConfirmWindowUI/PriceText"), "1234K");
    PressBack();
    EXPECT_EQ(confirmed, 0);
    EXPECT_EQ(closed, 1);
}

TEST_F(PaymentWindows, TheGoldNoticesExplainAndLeadToTheShop) {
    Open(GoldBuyUnlockWeaponWindowUIArgs{"Reach Legend first."});
    EXPECT_EQ(drive::TextOf("GoldBuyUnlockWeaponWindowUI/Title"), "Reach Legend first.");
    Shot("unlock-gold");
    PressBack();
    Open(WinName::GoldCoinConversionWindowUI);
    Shot("gold");
    PressBack();
    EXPECT_FALSE(Windows().IsOpen(WinName::GoldCoinConversionWindowUI));
}

TEST_F(PaymentWindows, TheAdRewardOffersWhatItPays) {
    Open(WinName::SubpageUI);
    Open(PlayAdsRewardWindowUIArgs{PurchaseType::Diamond, 0});
    EXPECT_TRUE(drive::IsVisible("PlayAdsRewardWindowUI/DiamondObj"));
    EXPECT_FALSE(drive::IsVisible("PlayAdsRewardWindowUI/GoldObj"));
    Shot("ad-reward");
    const Ref<PlayAdsRewardWindowUI> window = Windows().ViewOf<PlayAdsRewardWindowUI>(WinName::PlayAdsRewardWindowUI);
    EXPECT_EQ(window->GoldCount(), 1000);
    const int64_t diamonds = Player::player->diamond->OwnCount();
    // Calls the reward step directly, with no ad played.
    window->OnAdsCallBack();
    // The expected gain is read off the screen, which ties the amount paid to the amount shown.
    EXPECT_EQ(Player::player->diamond->OwnCount(), diamonds + std::stoll(drive::TextOf("DiamondText")));
}

TEST_F(PaymentWindows, TheVipWeaponIsRevealedOnlyOnce) {
    Player::player->VIPChange(true, VipMode::Week, false);
    Open(VIPComfirmArgs{.mode = VipMode::Month});
    // The player was given a week above, so the text must follow the window's argument and not the
    // player's current mode.
    EXPECT_EQ(drive::TextOf("VIPComfirm/getTips"), "Monthly VIP");
    Shot("vip-gained");
    Tap("VIPComfirm/getConfirm");
    EXPECT_TRUE(Player::player->data->isPopEndVipWeapon);

    Open(VIPComfirmArgs{.ended = true});
    EXPECT_TRUE(drive::IsVisible("VIPComfirm/LostVipObj"));
    Shot("vip-ended");
}

}  // namespace
}  // namespace game
