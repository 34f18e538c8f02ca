/*
 * Drives the windows that ask before money is spent, from opening them with a price and an action
 * to tapping a button and reading the balance. The action is a callback that raises a counter, so
 * a test sees whether it ran and how often. SubpageUI is opened first, and the question comes up
 * over it.
 */
#include "apps/drive/Sight.h"
#include "game/core/events/Events.h"
#include "game/data/profile/Player.h"
#include "game/data/tables/ShopTables.h"
#include "game/progression/equipment/EquipmentSystem.h"
#include "game/progression/equipment/RoleSuitInfo.h"
#include "game/progression/ui/EquipmentConfirmations.h"
#include "game/shop/PurchaseItem.h"
#include "game/shop/RewardTipWindowUI.h"
#include "support/Game.h"

namespace game {
namespace {

class PriceConfirmations : public support::GameTest {
protected:
    static void SetDiamonds(int64_t count) { Player::player->Write(&PlayerData::diamond, count); }
};

TEST_F(PriceConfirmations, AShortBalanceOffersTheRestAndAsksAgainAfterATopUp) {
    int paid = 0;
    SetDiamonds(320);
    Open(WinName::SubpageUI);
    // The price of 500 is more than the 320 held, so confirming must not run the action but open
    // the offer of more currency.
    Open(WinName::BuyEquipmentWindowUI,
         {PurchaseType::Diamond, 500, std::string("Attacker Visor"), Completion<>([&paid] { ++paid; })});
    Shot("equipment-confirm");
    Tap("BuyEquipmentWindowUI/Confirm");
    EXPECT_EQ(paid, 0);
    EXPECT_TRUE(Windows().IsOpen(WinName::CurrencyRecommendationPopUI));

    // Diamonds bought in the offer bring the player back to the same question, which now passes.
    SetDiamonds(520);
    Events::Event_PopRewardEnd.Dispatch();
    EXPECT_EQ(paid, 1);
    // The waiting question is used up by the first event, so a later reward must not pay again.
    Events::Event_PopRewardEnd.Dispatch();
    EXPECT_EQ(paid, 1);
}

TEST_F(PriceConfirmations, ATalentOfferSpendsItsDiamondsAndGrantsThePoints) {
    const Ref<PurchaseItem> offer = New<PurchaseItem>(New<PurchaseItemData>());
    // The talent text names suit 2, whose gold receives the points, and countDown serves here as
    // the number of points granted.
    offer->Talent = "2";
    offer->countDown = 40;
    const Ref<RoleSuitInfo> role = EquipmentSystem::Instance().GetRoleSuitInfo(2);
    // The suit is dereferenced on the next line, so a missing one has to end the test here.
    ASSERT_TRUE(role);
    const int64_t points = role->roleGold->OwnCount();
    int sold = 0;
    SetDiamonds(500);
    Open(WinName::SubpageUI);
    Open(BuyEquipmentFormShopWindowUIArgs{
        PurchaseType::Diamond, 300, std::string("Talent"), SpecialType::talent, {}, {}, offer, Completion<>([&sold] {
            ++sold;
        })});
    Tap("BuyEquipmentFormShopWindowUI/Confirm");
    // The price of 300 is taken from 500 by the window itself; the callback only tells the shop.
    EXPECT_EQ(Player::player->diamond->OwnCount(), 200);
    EXPECT_EQ(role->roleGold->OwnCount(), points + 40);
    EXPECT_TRUE(RewardTipWindowUI::IsShown()) << "the points come with their tip";
    EXPECT_EQ(sold, 1) << "the shop hears of the sale";
}

TEST_F(PriceConfirmations, APlainQuestionRunsItsActionOnlyOnConfirmation) {
    int paid = 0;
    Open(WinName::SubpageUI);
    // The same arguments serve both openings, so the only difference between no payment and one is
    // the button tapped.
    const Args args{PurchaseType::PVPGold, std::string("Seal chest"), 30, Completion<>([&paid] { ++paid; })};
    Open(WinName::BuyWindowUI, args);
    EXPECT_TRUE(drive::ShowsText("BuyWindowUI/PVPGold", "30"));
    // Only the currency of the price may be shown.
    EXPECT_FALSE(drive::IsVisible("BuyWindowUI/Diamond"));
    Shot("plain-confirm");
    Tap("BuyWindowUI/Cancel");
    EXPECT_EQ(paid, 0);
    Open(WinName::BuyWindowUI, args);
    Tap("BuyWindowUI/Confirm");
    EXPECT_EQ(paid, 1);
}

}  // namespace
}  // namespace game
