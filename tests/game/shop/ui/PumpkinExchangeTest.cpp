/*
 * Exercises the card that trades pumpkins for goods, checking the chosen quantity against the
 * pumpkins owned, the price and the spending limit. A test places a card under the main canvas
 * with a hand-made goods row, changes the player's pumpkins and refreshes the card so that it sees
 * the new counts.
 */
#include "engine/scene/Assets.h"
#include "engine/ui/Canvas.h"
#include "game/data/profile/Currencies.h"
#include "game/data/profile/Player.h"
#include "game/data/profile/ProfileGoods.h"
#include "game/data/tables/RewardTables.h"
#include "game/shop/ui/HalloweenItem.h"
#include "game/ui/framework/UICommpont.h"
#include "support/Game.h"

namespace game {
namespace {

class PumpkinExchange : public support::GameTest {
protected:
    Ref<HalloweenItem> Place(int costNum, int goodsNum = 100) {
        const Ref<HalloweenItem> item =
            Instantiate(Assets::Load<Entity>("Shop/PumpkinExchange"), UICommpont::Instance()->UICanvas->entity)
                ->Get<HalloweenItem>();
        // Lets the new entity live through a frame before it is given its goods.
        support::RunFrames(1);
        // The row is kept in the fixture for later refreshes. A second Place replaces it, after
        // which it belongs to the newer card.
        row = New<HolidayGoodsData>();
        row->Holiday = "Halloween_2022";
        row->type = 1;
        row->goodsType = "gold";
        row->goodsNum = goodsNum;
        row->costNum = costNum;
        item->Refresh(row);
        return item;
    }

    static Pumpkin& Pumpkins() { return *Player::player->pumpkin; }

    Ref<HolidayGoodsData> row;
};

TEST_F(PumpkinExchange, TheQuantityStaysWithinWhatIsOwnedAndWhatMayBeSpent) {
    Pumpkins().GetObjDirect(10);
    const Ref<HalloweenItem> item = Place(1);
    // Five presses more than the ten pumpkins can pay for, so the last ones must have no effect.
    for (int press = 0; press < 15; ++press) item->OnClickAddBtn();
    EXPECT_EQ(item->exchangeNum, 10) << "ten pumpkins buy ten";

    // With 14 spent, one more reaches the limit: the quantity cannot rise above one, but that one
    // can still be exchanged.
    Pumpkins().costCount = 14;
    item->Refresh(row);
    EXPECT_FALSE(item->addBtn->IsInteractable());
    EXPECT_TRUE(item->exchangeBtn->IsInteractable()) << "one more may still be exchanged";

    const Ref<HalloweenItem> dear = Place(3);
    // The spent count is cleared first, or the limit would leave no room for an item costing
    // three.
    Pumpkins().costCount = 0;
    Pumpkins().count = 7;
    dear->Refresh(row);
    for (int press = 0; press < 5; ++press) dear->OnClickAddBtn();
    // Seven pumpkins at three each buy two, with one left over.
    EXPECT_EQ(dear->exchangeNum, 2);
}

TEST_F(PumpkinExchange, AnExchangeNeedsThePumpkinsAndPaysOnce) {
    const Ref<HalloweenItem> item = Place(5);
    const int64_t gold = Player::player->gold->OwnCount();
    item->OnClickExchangeBtn();
    EXPECT_EQ(Player::player->gold->OwnCount(), gold) << "no pumpkins, no exchange";
    EXPECT_EQ(Pumpkins().count, 0);

    Pumpkins().GetObjDirect(5);
    item->Refresh(row);
    item->OnClickExchangeBtn();
    EXPECT_EQ(Pumpkins().count, 0);
    EXPECT_EQ(Pumpkins().costCount, 5);
    EXPECT_GT(Player::player->gold->OwnCount(), gold);
    EXPECT_EQ(Player::player->data->pumpkinCostCount, 5) << "kept with the profile";
    // The five pumpkins went in the first exchange, so a repeated click must not add to the spent
    // count.
    item->OnClickExchangeBtn();
    EXPECT_EQ(Pumpkins().costCount, 5) << "nothing left to pay with";
}

}  // namespace
}  // namespace game
