/*
 * Places single shop cards straight on the main canvas, without the shop around them, and checks
 * what they show for a given state. Each card is initialised by hand and then asked again after
 * the state behind it changes, since the tests rely on that repeated call to bring the card up to
 * date.
 */
#include "apps/drive/Sight.h"
#include "engine/scene/Assets.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widget.h"
#include "game/data/enums/ShopEnums.h"
#include "game/data/profile/Player.h"
#include "game/data/tables/RewardTables.h"
#include "game/events/PrivilegeCardSystem.h"
#include "game/shop/SavingPotController.h"
#include "game/shop/ui/ShopCards.h"
#include "game/ui/framework/UICommpont.h"
#include "support/Game.h"

namespace game {
namespace {

class ShopCards : public support::GameTest {
protected:
    // The prefab must carry a component of the requested card type, as the result is used
    // unchecked.
    template <class Card>
    Ref<Card> Place(const std::string& prefab) {
        return Instantiate(Assets::Load<Entity>(prefab), UICommpont::Instance()->UICanvas->entity)->Get<Card>();
    }
};

TEST_F(ShopCards, APrivilegeCardAddsUpWhatItPays) {
    const Ref<PrivilegeCardItem> card = Place<PrivilegeCardItem>("Shop/PrivilegeCard");
    const Ref<PrivilegeCardData> week = New<PrivilegeCardData>();
    week->name = "card_week";
    week->nowDiamondReward = 300;
    week->dailyDiamondReward = 100;
    week->days = 7;
    week->dailyVigorReward = 10;
    card->InItItem(week);
    // 300 at once plus 100 a day for 7 days make 1000 diamonds; 10 vigor a day for 7 days make 70.
    EXPECT_EQ(card->totalDiamondText->GetText(), "1000");
    EXPECT_EQ(card->totalVigorText->GetText(), "70");

    week->nowDiamondReward = 0;
    // The card still holds the same row, so setting its texts again picks up the zero. The text's
    // parent is what gets hidden, so the whole line goes and not just the number.
    card->SetItemText();
    EXPECT_FALSE(card->nowDiamondRewardText->entity->Parent()->IsActiveSelf());
}

TEST_F(ShopCards, ThePotsCardSellsFromHalfFullAndHidesWhenEmpty) {
    SavingPotInfo& pot = *SavingPotController::Instance().goldPig;
    pot.IsUnlock = true;
    const Ref<GoldPigGoodItem> cell = Place<GoldPigGoodItem>("Shop/GoldPigCell");
    cell->OnChildStart();

    // Exactly half is the lowest fill expected to sell, which makes this the boundary case.
    pot.currentValue = pot.max() / 2;
    EXPECT_TRUE(cell->Show());
    EXPECT_TRUE(cell->buyButton->entity->IsActiveSelf());
    EXPECT_FALSE(cell->Tip->IsActiveSelf());
    EXPECT_EQ(cell->BgImage->color, Color::kWhite);

    const Ref<PrivilegeCardItem> card = Place<PrivilegeCardItem>("Shop/PrivilegeCard");
    card->InItItem(PrivilegeCardSystem::GetPrivilegeCardData(PrivilegeCardType::Week));
    // The two extra cards are there for the screenshot. They are moved 650 to either side so as
    // not to cover the pot's card, and destroyed afterwards.
    Ref<Entity>(card->entity).As<Widget>()->SetAnchoredX(-650);
    const Ref<VipCardItem> vip = Place<VipCardItem>("Shop/VipCard");
    vip->ItemInit();
    Ref<Entity>(vip->entity).As<Widget>()->SetAnchoredX(650);
    Shot("shop-cards");
    card->entity->Destroy();
    vip->entity->Destroy();

    pot.currentValue = 0;
    // Show still returns true for an empty pot while hiding the card, so its result does not tell
    // whether the card is visible.
    EXPECT_TRUE(cell->Show());
    EXPECT_FALSE(cell->entity->IsActiveSelf());
}

TEST_F(ShopCards, TheVipCardGoesOnceVipIsHad) {
    const Ref<VipCardItem> card = Place<VipCardItem>("Shop/VipCard");
    card->ItemInit();
    EXPECT_TRUE(card->entity->IsActiveSelf());
    // VIP is granted after the card is already visible, so the next ItemInit has to hide it again
    // and not merely leave it unshown.
    Player::player->VIPChange(true, VipMode::Week, false);
    card->ItemInit();
    EXPECT_FALSE(card->entity->IsActiveSelf());
}

}  // namespace
}  // namespace game
